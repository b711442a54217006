#include "scenes/GameAdRoutes.h"

#include <string>

#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "navigation/LevelLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progression/LevelButton.h"
#include "rewards/LuckySpin.h"
#include "rewards/MysteryBoxManager.h"

namespace {

// The components of the game: the match controller, the question engine, the level loader, the
// mystery boxes, the lucky wheel and the level buttons are called where they have the operation;
// a call that finds none to act on says so in the debug log.
class GameTargets : public AdRouteTargets {
public:
    bool HasMatchController(tw::GameObject* o) override { return Match(o); }
    int RewardedAdId(tw::GameObject* o) override {
        auto* m = Match(o);
        return m ? m->rewardedAdId : 0;
    }
    void ClearAdWatching(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->adwatching = false;
    }
    void IncreasePlayerHealth(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->IncreasePlayerHealth();
    }
    void RewardedLuckyWheel(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->RewardedLuckyWheel();
    }
    void LuckyWheelNoClick(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->LuckyWheelNoClick();
    }
    void TryAgainRewardEarned(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->secondChance().TryAgainRewardEarned();
    }
    void OnTryAgainNoThanks(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->secondChance().OnTryAgainNoThanks();
    }
    void GameOverPanelV1(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->GameOverPanelV1();
    }
    void AddLifelineUse(tw::GameObject* o, int rewardedAdId) override {
        if (auto* m = Match(o))
            m->AddLifelineUse(rewardedAdId);
    }
    void ResumeGameAfterPause(tw::GameObject* o) override {
        if (auto* m = Match(o))
            m->ResumeGameAfterPause();
    }
    void Add100Coin(tw::GameObject* o) override {
        if (auto* m = Match(o))
            if (auto* questions = m->GetComponent<gameplay>())
                questions->Add100Coin();
    }
    tw::Signal<bool>* AnswerClicked() override { return &gameplay::OnAnswerClicked; }
    void AfterAds(tw::GameObject* o) override {
        if (auto* boxes = o->GetComponent<MysteryBoxManager>())
            boxes->AfterAds();
        else
            Missing("AfterAds", o);
    }
    void GiveSkipReward(tw::GameObject* o) override {
        if (auto* boxes = o->GetComponent<MysteryBoxManager>())
            boxes->GiveSkipReward();
        else
            Missing("GiveSkipReward", o);
    }
    void DoubleClaim(tw::GameObject* o) override {
        if (auto* wheel = o->GetComponent<LuckySpin>())
            wheel->DoubleClaim();
        else
            Missing("DoubleClaim", o);
    }
    void Buy(tw::Component* c) override {
        if (auto* button = dynamic_cast<LevelButton*>(c))
            button->Buy();
        else
            Missing("LevelButton.Buy", c ? c->gameObject() : nullptr);
    }
    void LoadNextLevel(tw::GameObject* o) override {
        if (auto* loader = o->GetComponent<LevelLoader>())
            loader->LoadNextLevel();
        else
            Missing("LoadNextLevel", o);
    }

private:
    static gamemanagermain* Match(tw::GameObject* o) {
        return o ? o->GetComponent<gamemanagermain>() : nullptr;
    }
    static void Missing(const char* what, tw::GameObject* o) {
        tw::Debug::Log(std::string("Ad route: no component takes ") + what +
                       (o ? " on " + o->name : std::string()));
    }
};

}  // namespace

std::unique_ptr<AdRouteTargets> GameAdRoutes() {
    return std::make_unique<GameTargets>();
}
