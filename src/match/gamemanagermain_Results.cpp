// The results panel's buttons with their costs, the shortage panels, the rating prompt and the
// coin count-up.
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "progression/NextLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"
#include "services/InAppReviewManager.h"
#include "services/SoundManager.h"

namespace {

using tw::ui::Show;

constexpr int kRatingReward = 1000;
constexpr const char* kRatedAchievement = "0/4";
constexpr double kRatingRewardDelay = 1;
constexpr double kShortagePanelHide = 0.25;
constexpr int kCountUpSteps = 6;

// Does nothing when the reference is empty or its object has no Animator, so a panel without an
// animation can still be passed in.
void Trigger(const tw::Ref<tw::GameObject>& obj, const std::string& trigger) {
    if (tw::GameObject* o = obj.get())
        if (auto* animator = o->GetComponent<tw::Animator>())
            animator->SetTrigger(trigger);
}

}  // namespace

// Runs the results panel's four buttons, told apart by id: 0 goes home, 1 plays the same level
// again, 2 moves to the next level and 3 opens the choices. The click sound comes first, so it is
// heard even when the press is then refused for lack of coins or gems, or the id is unknown.
void gamemanagermain::OnGameOverPanelButtonsClick(int buttonId) {
    matchlinks::PlayClickSound();
    gameplay* questions = gameplay_.get();
    switch (buttonId) {
        case 0:
            if (questions)
                Show(questions->ReturnPanel, true);
            Returnmenu();
            NextLevel::NextLevelIndex = 0;
            analytics::Send("ButtonClicked", "GameoverReturnHome");
            return;
        case 1:
            // Here the charge is also the test: on false the results panel stays open with the
            // shortage panel shown, and no opponent search starts.
            if (!matchlinks::TakeCoins(NextLevel::CurrentLevelCoinCost)) {
                if (questions)
                    Show(questions->InsufficientCoinPanel, true);
                return;
            }
            Show(GameOverPanel, false);
            if (MillionThemeHandler* ladder = ladder_.get())
                ladder->ResetPos();
            Show(opponentSearchPanel, true);
            if (questions)
                questions->TurnOffRibbons();
            analytics::Send("ButtonClicked", "PlayAgain");
            return;
        case 2: {
            // On the last level there is nowhere to go: with a MaxLevelIndex of 14 and a current
            // index of 14, 15 > 14 returns before any price is read.
            if (NextLevel::CurrentLevelIndex + 1 > NextLevel::MaxLevelIndex)
                return;
            const int coins = NextLevel::NextLevelCoinCost;
            if (NextLevel::IsNextLevelUnlocked) {
                if (matchlinks::WalletCoins() < coins) {
                    if (questions)
                        Show(questions->InsufficientCoinPanel, true);
                    return;
                }
                // The new level's price becomes the current one, so a later "play again" in that
                // level charges this amount.
                NextLevel::CurrentLevelCoinCost = coins;
                matchlinks::TakeCoins(coins);
            } else {
                const int gems = NextLevel::NextLevelGemValue;
                if (matchlinks::WalletGems() < gems) {
                    OnInsufficientGem(gems);
                    return;
                }
                // Both balances are tested before either is touched, so a player with enough gems
                // but too few coins is turned away with the gems still in the wallet.
                if (matchlinks::WalletCoins() < coins) {
                    if (questions)
                        Show(questions->InsufficientCoinPanel, true);
                    return;
                }
                matchlinks::TakeGems(gems);
                matchlinks::TakeCoins(coins);
                matchlinks::SaveProfile();
            }
            // The index moves only once the price is paid; each refusal above returns with the
            // player still on the old level. NextLevelIndex is 1 on this path, where going home
            // writes 0.
            ++NextLevel::CurrentLevelIndex;
            NextLevel::NextLevelIndex = 1;
            if (GameManager* manager = GameManager::Instance.get())
                manager->DestroyBanner();
            tw::SceneManager::LoadScene(1);
            return;
        }
        case 3:
            if (questions)
                questions->ShowChoices();
            return;
        default:
            return;
    }
}

// Without a GameManager the screen stays as it is. LoadNewLevel takes no argument, so the
// destination has to be in nextLevel before the call.
void gamemanagermain::Returnmenu() {
    GameManager* manager = GameManager::Instance.get();
    if (!manager)
        return;
    manager->nextLevel = "MainPage";
    manager->adsWhilePlaying = false;
    manager->DestroyBanner();
    manager->LoadNewLevel();
}

// The amount shown is read from NextLevelGemValue, the same value the next-level button has just
// compared with the wallet.
void gamemanagermain::OnInsufficientGem(int) {
    Show(insufficientGemPanel, true);
    Trigger(insufficientGemPanel, "Start");
    if (tw::Text* text = insufficientGemText.get())
        text->text = "Required Gems \n" + std::to_string(NextLevel::NextLevelGemValue);
}

// The panel has to stay active while its "Exit" animation runs, so it is hidden by a coroutine
// 0.25 seconds later and not at once.
void gamemanagermain::OnOKClicked() {
    AudiosForButtons(1);
    analytics::Send("ButtonClicked", "InSufficient Gem Ok Clicked");
    Trigger(insufficientGemPanel, "Exit");
    StartCoroutine(HideLater(insufficientGemPanel, kShortagePanelHide));
}

// The panel is taken by value because the coroutine outlives the call: its frame needs its own
// copy of the reference after the wait.
tw::Routine gamemanagermain::HideLater(tw::Ref<tw::GameObject> panel, double seconds) {
    co_await tw::Wait(seconds);
    Show(panel, false);
}

void gamemanagermain::OnOKClickedInsufficientCoin() {
    if (gameplay* questions = gameplay_.get())
        Show(questions->InsufficientCoinPanel, false);
}

// A player who has already rated goes straight on to the advert. Otherwise the prompt opens over
// the dimmed background, and mode 1 also brings up its own UI, which RatingPanelCrossClicked hides
// again.
void gamemanagermain::ShowRatingPanel() {
    if (matchlinks::GameplayRated()) {
        ShowAdOnGameOver();
        return;
    }
    Show(ratingPanel, true);
    Show(dimmingBackground, true);
    if (gamemode == 1)
        Show(modeonegameUI, true);
}

// The reward coroutine is started first but pays only after its one-second wait, so the review
// request, the results panel and the rated flag all come before the coins. The flag is set before
// the save so that the saved profile carries it, and it is what makes ShowRatingPanel skip the
// prompt from then on.
void gamemanagermain::OpenPlayStore() {
    StartCoroutine(RatingReward());
    OnRateUsClicked();
    Show(ratingPanel, false);
    Show(dimmingBackground, false);
    matchlinks::SetGameplayRated();
    matchlinks::SaveProfile();
}

tw::Routine gamemanagermain::RatingReward() {
    co_await tw::Wait(kRatingRewardDelay);
    matchlinks::ReportAchievement(kRatedAchievement);
    Show(coinPanel, true);
    matchlinks::AddCash(kRatingReward);
    // Read back from the wallet after the payment, so that the field agrees with the stored
    // balance.
    coinsAvailable = matchlinks::WalletCoins();
}

void gamemanagermain::OnRateUsClicked() {
    analytics::Send("ButtonClicked", "RateUsClicked");
    InAppReviewManager::RateAppOnHolder();
    OpenResults("3");
}

void gamemanagermain::OnRateUsLater() {
    OpenResults("1");
}

void gamemanagermain::OnRateUsNoThanks() {
    OpenResults("2");
}

// Common end of the three rating answers: stores 1 for later, 2 for no thanks or 3 for rated, then
// closes the prompt and opens the results. The string must be a number, since std::stoi throws on
// anything else.
void gamemanagermain::OpenResults(const std::string& rateUs) {
    tw::PlayerPrefs::SetInt("RateUs", std::stoi(rateUs));
    Show(ratingPanel, false);
    Show(dimmingBackground, false);
    GameOverPanelV1();
}

// Closing by the cross is not an answer: "RateUs" and the rated flag keep their values, and the
// advert follows in place of OpenResults.
void gamemanagermain::RatingPanelCrossClicked() {
    ShowAdOnGameOver();
    Show(ratingPanel, false);
    Show(dimmingBackground, false);
    if (gamemode == 1) {
        Show(modeonegameUI, false);
        Show(coinPanel, false);
    }
}

// Pays the amount in six equal steps, 0.1 seconds apart, after a one-second wait. The division
// drops the remainder: for 100 each step adds 16, which makes 96, and the last payment adds the
// other 4. An amount below 6 gives steps of 0 and arrives whole at the end. The target is worked
// out before the first wait, while the wallet holds none of the amount yet.
tw::Routine gamemanagermain::coinAnim(int valueToAdd) {
    const int target = matchlinks::WalletCoins() + valueToAdd;
    co_await tw::Wait(1);
    for (int i = 0; i < kCountUpSteps; ++i) {
        matchlinks::AddCash(valueToAdd / kCountUpSteps);
        coinsAvailable = matchlinks::WalletCoins();
        if (tw::Text* label = coinText.get())
            label->text = matchlinks::CounterText(coinsAvailable);
        if (SoundManager* sound = SoundManager::Instance.get())
            sound->PlaySound(SoundEffects::addCoin);
        co_await tw::Wait(0.1);
    }
    // The steps' remainder, so that the count-up lands on the whole amount.
    matchlinks::AddCash(target - matchlinks::WalletCoins());
    coinsAvailable = target;
    if (tw::Text* label = coinText.get())
        label->text = matchlinks::CounterText(target);
}
