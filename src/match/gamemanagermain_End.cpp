// The end of a match: the high-score check, the record of a won level, the coin prize with the
// lucky-wheel offer that triples it for a rewarded ad, the rating prompt, the end-of-match ad
// and the results panel.
#include "ads/AdsController.h"
#include "match/HighScore.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "player/PlayerLevelManager.h"
#include "progression/NextLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

namespace {

using tw::ui::Show;

// Both delays are in seconds: the first holds the loading view before the reward decision, the
// second separates the wheel's button from its ad.
constexpr double kEndDelay = 2;
constexpr double kWheelAdDelay = 1.5;

AdsController* Ads() {
    return AdsController::Instance.get();
}

// A missing ads controller counts as no ad loaded, so callers take their path without an ad
// instead of having to test for it.
bool InterstitialReady() {
    AdsController* ads = Ads();
    return ads && ads->IsInterstitialLoaded();
}

bool RewardedReady() {
    AdsController* ads = Ads();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace

// Entry to the end sequence. A new high score hands over to HighScoreUpdate and returns, so
// GameOverLoadingPanel is then not reached from here; in other cases it follows at once. Without a
// question view or a HighScore object the check is skipped and the match still ends.
void gamemanagermain::ShowGamoverLoadingPanel() {
    // Recorded before the record panel can hold the sequence up: a level won stays won even
    // when the game is left there.
    if (state_.won)
        RecordLevelWon();
    gameplay* questions = gameplay_.get();
    HighScore* hs = questions ? questions->HS.get() : nullptr;
    if (hs && hs->CheckNewHighScore(questions->playerlevel, state_.step)) {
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
    // The panel depends on whether an interstitial is loaded at this moment. GameOverPanelV1 later
    // hides both, so it need not know which one was chosen.
    if (questions)
        Show(InterstitialReady() ? questions->adPanel : questions->ReturnPanel, true);
    // Counted before the reward decision is scheduled, because CheckRewardWheel tests whether this
    // number is even and must see the finished match included.
    ++gamePlayedCount;
    matchlinks::StoreGamePlayedCount(gamePlayedCount);
    matchlinks::SaveProfile();
    // LadderPrize may give no value; state_.prize then keeps what it held before.
    if (questions)
        if (auto prize = matchrules::LadderPrize(state_.step,
                                                 matchrules::Versus(state_.step, state_.opponent),
                                                 questions->coinPoints))
            state_.prize = *prize;
    StartCoroutine(RewardDecisionLater());
}

tw::Routine gamemanagermain::RewardDecisionLater() {
    co_await tw::Wait(kEndDelay);
    CheckRewardWheel();
}

// Picks what follows the loading view. A won match gets the wheel if a rewarded ad is loaded, or
// else the prize and the results at once. A match not won goes to the rating prompt, the
// end-of-match ad or the results, in that order of preference, and no prize is paid on that path.
void gamemanagermain::CheckRewardWheel() {
    if (state_.won) {
        if (RewardedReady()) {
            if (tw::Text* label = luckyWheelText.get())
                label->text = "+" + std::to_string(state_.prize);
            Show(luckyWheelPanel, true);
            Show(dimmingBackground, true);
            return;
        }
        AddCoin();
        GameOverPanelV1();
        return;
    }
    const int rateUs = tw::PlayerPrefs::GetInt("RateUs", 0);
    // With RateUs at 0 or 1, every second match may ask for a rating: a count of 4 shows the
    // panel, a count of 5 moves on to the ad check. A RateUs above 1 ends the prompts.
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

// The fields are set before ShowInterstitial because the scene change may follow from that call
// and needs nextLevel by then.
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

// The direct payment, the wheel's reward and the wheel's refusal all pay through here. prizePaid
// lets the first of them through and turns later calls into no-ops, so a prize cannot be credited
// twice.
void gamemanagermain::AddCoin() {
    if (state_.prizePaid)
        return;
    state_.prizePaid = true;
    matchlinks::AddCoinsNoAnim(state_.prize);
}

// Hides the wheel at once, so its buttons cannot be pressed again during the delay. The dimming
// stays on until RewardedLuckyWheel clears it.
void gamemanagermain::WatchRewardAdLuckyWheel() {
    analytics::Send("ButtonClicked", "DoubleCoinButton");
    AudiosForButtons(2);
    Show(luckyWheelPanel, false);
    rewardedAdId = 2;
    StartCoroutine(LuckyWheelAdLater());
}

tw::Routine gamemanagermain::LuckyWheelAdLater() {
    co_await tw::Wait(kWheelAdDelay);
    if (GameManager* manager = GameManager::Instance.get())
        manager->ShowRewarded(ad::LuckyWheelAd{});
}

void gamemanagermain::RewardedLuckyWheel() {
    Show(luckyWheelPanel, false);
    Show(dimmingBackground, false);
    // The prize is multiplied only while it is still unpaid, and before AddCoin reads it. With a
    // factor of 3, a prize of 500 is paid as 1500; a repeated call neither multiplies it again nor
    // pays it.
    if (!state_.prizePaid)
        state_.prize *= luckyRewardValue;
    AddCoin();
    GameOverPanelV1();
}

// Refusing the ad still pays the prize, just without the factor.
void gamemanagermain::LuckyWheelNoClick() {
    AudiosForButtons(2);
    Show(dimmingBackground, false);
    Show(luckyWheelPanel, false);
    AddCoin();
    GameOverPanelV1();
}

// Several paths lead here, so resultsOpened_ lets the results open once and keeps the gems, the
// save and the animations from running twice. ShowGameOverPanelExtended_1 sets the same flag, so
// results opened there block this method too.
void gamemanagermain::GameOverPanelV1() {
    if (resultsOpened_)
        return;
    resultsOpened_ = true;
    if (PlayerLevelManager* level = tw::FindObjectOfType<PlayerLevelManager>())
        level->UpdateUICall();
    analytics::Send("ViewOpen", "Gameover");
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
        questions->CheckResult(state_.step);
        questions->StartCoroutine(questions->WingAnimation());
    }
    Show(coinPanel, true);
    Show(GameOverPanel, true);
}

void gamemanagermain::FinalGemIncrease() {
    // Gems are given only for a ladder climbed to its last rung; one step short gives none. The
    // caller's resultsOpened_ check is what prevents a second award, as there is no guard here.
    if (state_.step == ladder::kRungs) {
        matchlinks::AddGems(NextLevel::TotalGemReward);
        matchlinks::SaveProfile();
    }
}
