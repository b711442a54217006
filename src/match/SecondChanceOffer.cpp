#include "match/SecondChanceOffer.h"

#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/ui/OptionalRefs.h"
#include "shell/GameManager.h"

namespace {

using tw::ui::Show;

constexpr float kDeclinedResultDelay = 2;

void SendEvent(const std::string& name, const std::string& type = "") {
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        return;
    if (type.empty())
        manager->SendEvent(name);
    else
        manager->SendEvent(name, type);
}

}  // namespace

void SecondChanceOffer::Offer(SecondChance chance, int button) {
    if (chance == SecondChance::Free)
        Show(owner_.FirstMistake, true);
    else if (chance == SecondChance::ForAdvert)
        TryAgainPanelActive(button);
    if (chance != SecondChance::None)
        state_.paused = true;
}

void SecondChanceOffer::TryAgainPanelActive(int button) {
    Show(owner_.tryAgainPanel, true);
    button_ = button;
    state_.paused = true;
}

void SecondChanceOffer::TryAgainWatch() {
    SendEvent("ButtonClicked", "TryAgainWatchVideo");
    matchlinks::PlayClickSound();
    Show(owner_.tryAgainPanel, false);
    if (GameManager* manager = GameManager::Instance.get()) {
        manager->isTryAgainReward = true;
        manager->ShowRewarded();
    }
}

void SecondChanceOffer::TryAgainRewardEarned() {
    state_.paused = false;
    SendEvent("Another chance");
    owner_.timer().Resume();
}

void SecondChanceOffer::OnTryAgainNoThanks() {
    SendEvent("ButtonClicked", "TryAgainWatchVideoNoThanks");
    matchlinks::PlayClickSound();
    Show(owner_.tryAgainPanel, false);
    if (gameplay* questions = owner_.GetComponent<gameplay>())
        questions->FinalAnswerWrong(button_);
    if (MillionThemeHandler* ladder = owner_.GetComponent<MillionThemeHandler>())
        ladder->TakeRoundResult(AnswerResult::Wrong, kDeclinedResultDelay);
}

void SecondChanceOffer::OnTryAgainButtonClicked() {
    owner_.AudiosForButtons(1);
    SendEvent("Another chance on first match");
    SendEvent("ButtonClicked", "ChancePanelOKClicked");
    Show(owner_.FirstMistake, false);
    state_.paused = false;
    owner_.timer().Resume();
}
