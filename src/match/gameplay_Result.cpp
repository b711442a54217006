// The duel around a match: the opponent's strength, the result of the climb with its panel,
// ribbons and chest, the outcome animation and the end buttons.
#include "content/AllLists.h"
#include "content/LanguageManager.h"
#include "match/ChestTier.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/time/DateTime.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "player/PlayerLevelManager.h"
#include "progression/NextLevel.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

// Sets the step the opponent reaches, which the result checks compare with the player's own step.
void gameplay::DrawOpponentStrength() {
    const Settings* settings =
        allLists_ && allLists_->_settings ? allLists_->_settings.get() : nullptr;
    // From two played games on, the range comes from the settings, with both ends included through
    // the + 1. Before that, or without settings, the opponent gets 4, 5 or 6.
    if (matchlinks::GamePlayedCount() >= 2 && settings)
        State().opponent =
            tw::Random::Range(settings->minQuestionToFail, settings->maxQuestionToFail + 1);
    else
        State().opponent = tw::Random::Range(4, 7);
}

// Compares the steps as they stand now and changes nothing, unlike the overload taking a number,
// which records the outcome and fills the panel.
VersusResult gameplay::CheckResult() const {
    return matchrules::Versus(State().step, State().opponent);
}

void gameplay::TurnOnRibbons(tw::GameObject* ribbon) {
    if (!ribbon)
        return;
    const ChestTier tier = ChestTierForStep(ReachedStep());
    // Both chest images get the sprite, whichever ribbon was passed in, so the caller need not say
    // which chest belongs to it.
    for (tw::Image* chest : {winRibbonChest.get(), tieRibbonChest.get()})
        if (chest)
            chest->sprite = tier == ChestTier::Gold     ? GoldChestSprite
                            : tier == ChestTier::Silver ? SilverChestSprite
                                                        : BronzeChestSprite;
    ribbon->SetActive(true);
    if (auto* animator = ribbon->GetComponent<tw::Animator>())
        animator->SetTrigger("Start");
}

void gameplay::TurnOffRibbons() {
    for (auto* ribbon : {winRibbon.get(), tieRibbon.get(), lostRibbon.get()})
        if (ribbon)
            ribbon->SetActive(false);
}

// The ribbons go off after the delay, not before it, so they stay visible until the chest
// indicator takes their place.
tw::Routine gameplay::ShowChestIndicatorAnimation(float delay) {
    co_await tw::Wait(delay);
    TurnOffRibbons();
    if (auto* indicator = ChestIndicatorContainer.get()) {
        indicator->SetActive(true);
        if (auto* animator = indicator->GetComponent<tw::Animator>())
            animator->SetTrigger("First");
    }
}

void gameplay::Add100CoinStart() {
    // A zero scale hides the panel while leaving it active, ready for Add100Coin to grow it.
    if (auto* panel = Plus100CoinPanel.get())
        panel->transform.localScale = {0, 0, 1};
}

namespace {

using tw::ui::SetText;
using tw::ui::Show;

constexpr double kWingCheckSeconds = 0.1;
constexpr double kWingShowSeconds = 2;
constexpr float kEndTextSeconds = 0.8f;
constexpr int kBoxOpenHours = 3;

bool LastLevel() {
    // MaxLevelIndex lies one past the last playable index: with a maximum of 1015, index 1014 is
    // the last level.
    return NextLevel::CurrentLevelIndex + 1 == NextLevel::MaxLevelIndex;
}

}  // namespace

int gameplay::ReachedStep() const {
    return State().step;
}

// Decides the outcome, stores it in the match state and fills the result panel. It has to run
// before WingAnimation, which picks its animation and sound from the stored outcome.
void gameplay::CheckResult(int lastCorrectNum) {
    const int n = lastCorrectNum;
    gamemanagermain* gm = Controller();
    const int totalCoin = State().prize;
    const MatchOutcome outcome = matchrules::Outcome(n, State().opponent, LastLevel());
    State().outcome = outcome;
    // Both glows are switched off first so that each branch below turns on just the ones it needs:
    // the player's, both, or the opponent's.
    Show(playerGlow, false);
    Show(opponentGlow, false);
    if (GameManager* manager = GameManager::Instance.get()) {
        SetText(playerNameTxt, manager->playerName);
        SetText(opponentNameTxt, manager->opponentName);
        if (tw::Image* image = playerImg.get())
            image->sprite = manager->playerProfileIcon;
        if (tw::Image* image = opponentImg.get())
            image->sprite = manager->opponentIcon;
    }
    Show(coinRewards, true);
    // Gems are shown for a completed climb of 14 steps; the loss branch later overwrites this text
    // with the level's total.
    SetText(GemRewardText, n == 14 ? std::to_string(NextLevel::TotalGemReward) : "0");
    // The rewards row shows what the match pays; after a loss, what winning the level would.
    tw::Ref<tw::Text> heading = gm ? gm->resultHeading : tw::Ref<tw::Text>();
    // Set back on every result, because the loss branch replaces this heading and the text would
    // otherwise carry over to the next match.
    SetText(heading, "Your reward");

    if (outcome == MatchOutcome::Win) {
        Show(playerGlow, true);
        SetText(gameEndTxt, LanguageManager::DisplayText("strYouWin", "YOU WIN"));
        SetText(boxRewardTxt, "x1");
        if (n >= 1)
            SetText(coinRewardTxt, std::to_string(totalCoin));
        // Picks the chest pictures and also hands the box to the player, so it must run once per
        // win.
        ChestEarned();
        Show(FireWorks, false);
    } else if (outcome == MatchOutcome::Tie) {
        Show(playerGlow, true);
        Show(opponentGlow, true);
        SetText(gameEndTxt, LanguageManager::DisplayText("strTieGame", "TIE GAME"));
        // A tie is not paid (the prize is a win's), so none is shown.
        SetText(coinRewardTxt, "0");
        SetText(boxRewardTxt, "x1");
        Show(FireWorks, false);
    } else {
        Show(opponentGlow, true);
        SetText(gameEndTxt, LanguageManager::DisplayText("strYouLose", "YOU LOSE"));
        if (tw::Image* box = boxReward.get())
            box->gameObject()->SetActive(true);
        SetText(heading, "Win the level to earn the prizes above");
        SetText(coinRewardTxt, std::to_string(NextLevel::TotalRewardCoin));
        SetText(GemRewardText, std::to_string(NextLevel::TotalGemReward));
        SetText(boxRewardTxt, "x1");
        Show(FireWorks, false);
    }
}

// Works from the step in the match state, not from the number given to CheckResult, so the state
// must still be that of the finished match. One tier decides the picture, the lid and the stored
// box, which keeps them in agreement.
void gameplay::ChestEarned() {
    const ChestTier tier = ChestTierForStep(ReachedStep());
    const bool gold = tier == ChestTier::Gold, silver = tier == ChestTier::Silver;
    if (tw::Image* box = boxReward.get())
        box->sprite = gold ? GoldChestSprite : silver ? SilverChestSprite : BronzeChestSprite;
    if (tw::Image* lid = boxRewardLid.get())
        lid->sprite = gold     ? GoldChestSpriteLid
                      : silver ? SilverChestSpriteLid
                               : BronzeChestSpriteLid;
    MysteryBox box;
    // The box carries the tier as a plain integer, so reordering the values of ChestTier would
    // change what this number means to its readers.
    box.ChestType = static_cast<int>(tier);
    box.boxLvl = levelName;
    box.openTimeInHours = kBoxOpenHours;
    box.receiveTime = tw::DateTime::Now().ToString();
    if (PGameManager* play = PGameManager::instance.get())
        play->UpdateMysteryBox(box);
}

// Plays the outcome in three stages: wait for the level animation to end, show the win, tie or
// loss animation with the reward texts hidden, then bring the texts back.
tw::Routine gameplay::WingAnimation() {
    for (;;) {
        // The manager is looked up again on every pass because it may have gone during the wait. A
        // missing one ends the loop, so the result is not held up.
        PlayerLevelManager* level = tw::FindObjectOfType<PlayerLevelManager>();
        if (!level || !level->IsAnimationPlaying)
            break;
        co_await tw::Wait(kWingCheckSeconds);
    }
    gamemanagermain* gm = Controller();
    Show(RewardBoxDescription, false);
    if (gm) {
        Show(gm->GameOverRewardBoxHolder, false);
        Show(gm->ResultText, false);
    }
    if (tw::Text* text = gameEndTxt.get())
        text->gameObject()->SetActive(false);
    if (GameManager* manager = GameManager::Instance.get())
        manager->DestroyBanner();

    const MatchOutcome outcome = State().outcome;
    // Anything other than a win or a tie is shown as a loss. The sound below follows the same
    // order of tests.
    const tw::Ref<tw::GameObject>& animation = outcome == MatchOutcome::Win   ? YouWinAnimation
                                               : outcome == MatchOutcome::Tie ? TieAnimation
                                                                              : YouLoseAnimation;
    if (tw::GameObject* shown = animation.get()) {
        shown->SetActive(true);
        if (auto* animator = shown->GetComponent<tw::Animator>())
            animator->SetTrigger("Start");
    }
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySoundByName(outcome == MatchOutcome::Win   ? "Win Audio"
                               : outcome == MatchOutcome::Tie ? "Draw Audio"
                                                              : "Lose Audio");

    co_await tw::Wait(kWingShowSeconds);
    Show(RewardBoxDescription, true);
    if (gm) {
        // The reward box and the result text exclude each other: a win shows the box, a tie or a
        // loss the text.
        Show(gm->GameOverRewardBoxHolder, outcome == MatchOutcome::Win);
        Show(gm->ResultText, outcome != MatchOutcome::Win);
    }
    if (tw::Text* text = gameEndTxt.get()) {
        text->gameObject()->SetActive(true);
        // Starting from zero scale lets the end text grow to full size over 0.8 seconds instead of
        // appearing at once.
        text->gameObject()->transform.localScale = {0, 0, 1};
        tw::Tweens::Scale(text->gameObject(), {1, 1, 1}, kEndTextSeconds);
    }
    if (gm && gm->GameOverRewardBoxHolder)
        if (auto* animator = gm->GameOverRewardBoxHolder->GetComponent<tw::Animator>())
            animator->SetTrigger("Start");
}

tw::Routine gameplay::DelayAndShow(float timeDelay) {
    co_await tw::Wait(timeDelay);
    ShowChoices();
}

// Replaces the skip button with the end choices. Exactly one of the two play buttons is asked for:
// the next level after 14 steps unless this is the last level, otherwise the replay.
void gameplay::ShowChoices() {
    Show(skipBtn, false);
    const bool next = ReachedStep() >= 14 && !LastLevel();
    Show(playNextBtn, next);
    Show(playBtn, !next);
    Show(returnBtn, true);
}

// Shows the reached step against the ladder's length and reports the score. The label uses the
// step itself while UpdateScore receives one more: at step 9 the text starts with 9 and the score
// passed is 10.
void gameplay::HighScoreUpdate() {
    const int reached = ReachedStep();
    SetText(HighScoreText,
            std::to_string(reached) + " of " + std::to_string(ladder::kRungs) + " questions right");
    Show(HighScorePanel, true);
    if (tw::GameObject* anim = HighScoreAnimator.get()) {
        anim->SetActive(true);
        if (auto* animator = anim->GetComponent<tw::Animator>())
            animator->SetTrigger("Start");
    }
    if (HighScore* hs = HS.get())
        hs->UpdateScore(playerlevel, ReachedStep() + 1);
}

// Closing the high score also moves the flow on to the game-over loading panel, so it is more than
// a hide.
void gameplay::HighScoreClose() {
    Show(HighScorePanel, false);
    Show(HighScoreAnimator, false);
    if (gamemanagermain* gm = Controller())
        gm->GameOverLoadingPanel();
}

void gameplay::Add100Coin() {
    if (tw::GameObject* panel = Plus100CoinPanel.get()) {
        // The shrink is set up when the growth finishes, after this method has returned. The
        // captured reference is tested then, since the panel may be gone by that time.
        tw::Ref<tw::GameObject> target = panel;
        tw::Tweens::Scale(panel, {1, 1, 1}, 0.8f).setOnComplete([target] {
            if (target)
                tw::Tweens::Scale(target.get(), {0, 0, 1}, 1).setDelay(1).setEase(tw::Ease::InBack);
        });
    }
    // The coins are credited outside the animation, so they are paid at once and even when there
    // is no panel.
    matchlinks::AddCash(100);
}
