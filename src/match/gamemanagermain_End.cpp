// The end of a match: the high-score check, the record of a won level, the coin prize with the
// lucky-wheel offer that triples it for a rewarded ad, the rating prompt, the end-of-match ad
// and the results panel.
#include "ads/AdsController.h"
#include "match/HighScore.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "player/PlayerLevelManager.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"

namespace {

using tw::ui::Show;

constexpr double kEndDelay = 2;
constexpr double kWheelAdDelay = 1.5;

AdsController* Ads() {
    return AdsController::Instance.get();
}

bool InterstitialReady() {
    AdsController* ads = Ads();
    return ads && ads->IsInterstitialLoaded();
}

bool RewardedReady() {
    AdsController* ads = Ads();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace

void gamemanagermain::ShowGamoverLoadingPanel() {
    // Recorded before the record panel can hold the sequence up: a level won stays won even
    // when the game is left there.
    if (Win)
        RecordLevelWon();
    gameplay* questions = gameplay_.get();
    MillionThemeHandler* ladder = ladder_.get();
    HighScore* hs = questions ? questions->HS.get() : nullptr;
    if (hs && ladder && hs->CheckNewHighScore(questions->playerlevel, ladder->currentPos)) {
        questions->HighScoreUpdate();
        return;
    }
    GameOverLoadingPanel();
}

void gamemanagermain::GameOverLoadingPanel() {
    matchlinks::PlayMenuMusic();
    if (GameManager* manager = GameManager::Instance.get())
        manager->DestroyBanner();
    gameplay* questions = gameplay_.get();
    if (questions)
        Show(InterstitialReady() ? questions->adPanel : questions->ReturnPanel, true);
    ++gamePlayedCount;
    matchlinks::StoreGamePlayedCount(gamePlayedCount);
    matchlinks::SaveProfile();
    MillionThemeHandler* ladder = ladder_.get();
    if (ladder && questions && ladder->currentPos >= 2 && questions->CheckResult() != 2)
        TotalCoin = questions->coinPoints[ladder->currentPos - 1];
    StartCoroutine(RewardDecisionLater());
}

tw::Routine gamemanagermain::RewardDecisionLater() {
    co_await tw::Wait(kEndDelay);
    CheckRewardWheel();
}

void gamemanagermain::CheckRewardWheel() {
    if (Win) {
        if (RewardedReady()) {
            if (tw::Text* label = luckyWheelText.get())
                label->text = "+" + std::to_string(TotalCoin);
            Show(luckyWheelPanel, true);
            Show(dimmingBackground, true);
            return;
        }
        AddCoin();
        GameOverPanelV1();
        return;
    }
    const int rateUs = tw::PlayerPrefs::GetInt("RateUs", 0);
    if (gamePlayedCount % 2 == 0 && rateUs <= 1) {
        Show(ratingPanel, true);
        Show(dimmingBackground, true);
        return;
    }
    if (GameManager::Instance && InterstitialReady()) {
        ShowEndOfMatchAd();
        return;
    }
    GameOverPanelV1();
}

void gamemanagermain::ShowEndOfMatchAd() {
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        return;
    // With no advert to show, the ads controller goes on to the next scene: home, never this
    // match again.
    manager->nextLevel = "MainPage";
    manager->adsWhilePlaying = false;
    manager->isGameOverAd = true;
    manager->adsShownAfterGameOver = true;
    manager->ShowInterstitial();
}

void gamemanagermain::AddCoin() {
    if (prizePaid_)
        return;
    prizePaid_ = true;
    matchlinks::AddCoinsNoAnim(TotalCoin);
}

void gamemanagermain::WatchRewardAdLuckyWheel() {
    if (GameManager* manager = GameManager::Instance.get())
        manager->SendEvent("ButtonClicked", "DoubleCoinButton");
    AudiosForButtons(2);
    Show(luckyWheelPanel, false);
    rewardedAdId = 2;
    if (GameManager* manager = GameManager::Instance.get())
        manager->isLuckyWheelAd = true;
    StartCoroutine(LuckyWheelAdLater());
}

tw::Routine gamemanagermain::LuckyWheelAdLater() {
    co_await tw::Wait(kWheelAdDelay);
    if (GameManager* manager = GameManager::Instance.get())
        manager->ShowRewarded();
}

void gamemanagermain::RewardedLuckyWheel() {
    Show(luckyWheelPanel, false);
    Show(dimmingBackground, false);
    if (!prizePaid_)
        TotalCoin *= luckyRewardValue;
    AddCoin();
    GameOverPanelV1();
}

void gamemanagermain::LuckyWheelNoClick() {
    AudiosForButtons(2);
    Show(dimmingBackground, false);
    Show(luckyWheelPanel, false);
    AddCoin();
    GameOverPanelV1();
}

void gamemanagermain::GameOverPanelV1() {
    if (resultsOpened_)
        return;
    resultsOpened_ = true;
    if (PlayerLevelManager* level = tw::FindObjectOfType<PlayerLevelManager>())
        level->UpdateUICall();
    if (GameManager* manager = GameManager::Instance.get())
        manager->SendEvent("ViewOpen", "Gameover");
    gameplay* questions = gameplay_.get();
    if (questions) {
        Show(questions->adPanel, false);
        Show(questions->ReturnPanel, false);
    }
    FinalGemIncrease();
    if (questions)
        questions->StartCoroutine(questions->DelayAndShow(0));
    if (PGameManager* play = PGameManager::instance.get())
        play->SaveGame();
    VibratePhone(0);
    if (questions) {
        questions->CheckResult(ladder_ ? ladder_->currentPos : 0);
        questions->StartCoroutine(questions->WingAnimation());
    }
    Show(coinPanel, true);
    Show(GameOverPanel, true);
}

void gamemanagermain::FinalGemIncrease() {
    if (ladder_ && ladder_->currentPos == 14) {
        matchlinks::AddGems(NextLevel::TotalGemReward);
        matchlinks::SaveProfile();
    }
}
