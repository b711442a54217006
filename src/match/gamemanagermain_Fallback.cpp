// The fallback end of a match, where a match that could not start ends as a level won, and
// the end operations bound to controls: the record of a won level with its score, hearts and
// lifeline reward, the failed end, the lucky-wheel offer of the counted coins, the ladder's
// result view before the end-of-match advert, and the in-scene restarts.
#include <utility>

#include "ads/AdsController.h"
#include "content/AllLists.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/ui/OptionalRefs.h"
#include "services/GameManager.h"
#include "widgets/Fader.h"

namespace {

using tw::ui::SetText;
using tw::ui::Show;

// Stored for a won level whatever hearts or score the player really had; the real values go to
// RecordLevelBests.
constexpr int kCompletedLives = 3;
constexpr int kCompletedScore = 500;
constexpr double kFailedWheelDelay = 4;
constexpr double kResultViewSeconds = 3;
constexpr double kAdNoticeSeconds = 2.5;
constexpr int kRewardedInterstitialCoins = 100;
constexpr int kDefaultBonusPanelEvery = 2;
// The levels that unlock one more expert, and the count they bring it to.
constexpr std::pair<int, int> kExpertLevels[] = {{0, 1}, {2, 2}, {5, 3}};

AdsController* Ads() {
    return AdsController::Instance.get();
}

void NoMoreAdsWhilePlaying() {
    if (GameManager* manager = GameManager::Instance.get())
        manager->adsWhilePlaying = false;
}

void DestroyBanner() {
    if (GameManager* manager = GameManager::Instance.get())
        manager->DestroyBanner();
}

std::string ScoreText(int score) {
    return "Score  " + std::to_string(score);
}

}  // namespace

// The order matters: GameSuccessful runs through ActivateLuckyWheel into ResumePanelNoClick, which
// reads showRatinPanel and coinsCounted. Both must be set before that call, or the wheel offer and
// the rating prompt would be decided on old values.
void gamemanagermain::AllquestionsSolved() {
    if (Fader* fade = screenFader.get())
        fade->OnLoad();
    showRatinPanel = true;
    gamewon = true;
    ShowLevelName();
    NoMoreAdsWhilePlaying();
    UnlockExperts();
    state_.coinsCounted = CoinsOfQuestionsShown();
    GameSuccessful();
    Show(hintsRewardPanel, true);
}

void gamemanagermain::UnlockExperts() {
    // A level adds at most one expert, and only below its cap. Level 2 with one expert unlocked
    // goes to two; playing it again finds two and adds none.
    for (auto [level, upTo] : kExpertLevels)
        if (state_.levelNumber == level && state_.expertsUnlocked < upTo) {
            matchlinks::StoreExpertsUnlocked(matchlinks::ExpertsUnlocked() + 1);
            // Read back from the profile so that the match's copy and the stored count agree for
            // the next cap test.
            state_.expertsUnlocked = matchlinks::ExpertsUnlocked();
        }
}

void gamemanagermain::GameSuccessful() {
    RecordLevelWon();
    ActivateLuckyWheel();
    for (size_t i = 0; i < successHearts.size(); ++i)
        if (tw::Image* heart = successHearts[i].get())
            heart->color =
                static_cast<int>(i) <= lifeavailable ? heartAvailableColor : heartReducedColor;
    // The reward is added to the stocks in the profile, then copied into state_.stocks. Without
    // that copy, the next UpdateLifeLineButtons would write the match's older counts over the
    // reward.
    matchlinks::LifelineStocks stocks = matchlinks::Lifelines();
    ++stocks.fiftyFiftyCount;
    ++stocks.shuffleCount;
    ++stocks.audienceVoteCount;
    ++stocks.expertSuggestCount;
    matchlinks::StoreLifelines(stocks);
    state_.stocks = stocks;
    matchlinks::SaveAndReadBackProfile();
    SetText(totalScoreText, ScoreText(matchlinks::TotalLevelScore()));
    UpdateUIAfterGameFinish();
}

// Reached both from the normal end and from GameSuccessful. levelRecorded_ makes the second call
// do nothing, so one win is recorded once.
void gamemanagermain::RecordLevelWon() {
    if (levelRecorded_)
        return;
    levelRecorded_ = true;
    matchlinks::SaveGameDetails(matchlinks::CurrentLevelId(), kCompletedLives, kCompletedScore);
    matchlinks::RecordLevelBests(state_.levelNumber, LevelScore(), lifeavailable);
    matchlinks::SaveProfile();
}

// Without a question view the question number goes into the score as 0.
int gamemanagermain::LevelScore() const {
    return matchrules::LevelScore({state_.timePoints, state_.levelNumber, timePointsIncrementer,
                                   gameplay_ ? gameplay_->currentquestionno : 0, heartPoints,
                                   lifeavailable});
}

int gamemanagermain::CoinsOfQuestionsShown() const {
    const gameplay* questions = gameplay_.get();
    if (!questions)
        return 0;
    // currentquestionno counts from 1 and coinPoints from 0, so question 3 reads entry 2. Before
    // the first question, or past the end of the table, the result is 0, which the wheel offer and
    // the coin payments treat as nothing to give.
    const int index = questions->currentquestionno - 1;
    if (index < 0 || index >= static_cast<int>(questions->coinPoints.size()))
        return 0;
    return questions->coinPoints[index];
}

void gamemanagermain::ShowLevelName() {
    if (const gameplay* questions = gameplay_.get())
        SetText(levelNameLabel, questions->levelNameText);
}

void gamemanagermain::UpdateUIAfterGameFinish() {
    for (const auto& button : lifelineAdButtons)
        Show(button, false);
}

// Screen clean-up and the save do not wait for GameFailed, which holds back only the wheel
// decision.
void gamemanagermain::DecreasePLayerHealth() {
    StartCoroutine(GameFailed());
    NoMoreAdsWhilePlaying();
    ShowLevelName();
    matchlinks::SaveProfile();
    UpdateUIAfterGameFinish();
}

tw::Routine gamemanagermain::GameFailed() {
    // Done ahead of the wait, so the question cannot be answered during the four seconds before
    // the next panel.
    if (gameplay* questions = gameplay_.get())
        questions->DisableAnswerButtons();
    // Must be set before ActivateLuckyWheel, which leads to the test on the counted coins.
    state_.coinsCounted = CoinsOfQuestionsShown();
    co_await tw::Wait(kFailedWheelDelay);
    ActivateLuckyWheel();
}

// Goes directly to ShowAdOnGameOver, so a failed multiplayer match gets neither the wheel nor the
// rating prompt.
void gamemanagermain::MultiplayerFailed() {
    DestroyBanner();
    if (Fader* fade = screenFader.get())
        fade->OnLoad();
    Show(coinPanel, false);
    ShowAdOnGameOver();
    NoMoreAdsWhilePlaying();
    SetText(totalScoreText, ScoreText(matchlinks::MultiplayerScore()));
    UpdateUIAfterGameFinish();
}

// Clears the banner and the lifeline panel, then leaves the choice to ResumePanelNoClick, which
// may show the wheel, the rating prompt or the ad sequence.
void gamemanagermain::ActivateLuckyWheel() {
    DestroyBanner();
    Show(lifelinePanel, false);
    ResumePanelNoClick();
    matchlinks::StoreGamePlayedCount(gamePlayedCount);
}

// The wheel needs three things at once: a match count that is a multiple of the interval, a loaded
// rewarded ad and at least one counted coin. With an interval of 3 and 200 coins, match 6 can
// offer it; match 7 goes on to the rating prompt or the ad.
void gamemanagermain::ResumePanelNoClick() {
    Show(dimmingBackground, false);
    Show(resumePanel, false);
    Show(modezerogameUI, false);
    const Settings* settings =
        allLists_ && allLists_->_settings ? allLists_->_settings.get() : nullptr;
    // A setting of 0 is replaced by the default as well, which also keeps the remainder below from
    // dividing by zero.
    const int every = settings && settings->showBonusPanel != 0 ? settings->showBonusPanel
                                                                : kDefaultBonusPanelEvery;
    AdsController* ads = Ads();
    if (gamePlayedCount % every == 0 && ads && ads->IsRewardedAdLoaded() &&
        state_.coinsCounted >= 1) {
        // The wheel's buttons pay the prize: here the coins counted in the match.
        state_.prize = state_.coinsCounted;
        SetText(luckyWheelText, "+" + std::to_string(state_.prize));
        Show(luckyWheelPanel, true);
        Show(dimmingBackground, true);
        return;
    }
    // AllquestionsSolved sets this flag, so its ending leads to the rating prompt when the wheel
    // is not offered.
    if (showRatinPanel)
        ShowRatingPanel();
    else
        ShowAdOnGameOver();
}

// In mode 1 with a rewarded interstitial loaded, the result view is skipped. Otherwise the ladder
// and ribbons are shown first and EndOfMatchAdLater brings the ad.
void gamemanagermain::ShowAdOnGameOver() {
    AdsController* ads = Ads();
    if (gamemode == 1 && ads && ads->IsRewardedInterstitialLoaded()) {
        ShowEndOfMatchAd();
        return;
    }
    if (MillionThemeHandler* ladder = ladder_.get())
        ladder->ShowRoundResult();
    if (gameplay* questions = gameplay_.get()) {
        const VersusResult r = questions->CheckResult();
        // Any result other than a loss or a win gets the tie ribbon. The heading has just two
        // forms, so a tie shares the winner's text.
        questions->TurnOnRibbons(r == VersusResult::Loss  ? questions->lostRibbon.get()
                                 : r == VersusResult::Win ? questions->winRibbon.get()
                                                          : questions->tieRibbon.get());
        SetText(resultHeading, r == VersusResult::Loss ? "COMPLETE THIS LEVEL TO EARN THE FOLLOWING"
                                                       : "YOU FINISHED WITH");
    }
    StartCoroutine(EndOfMatchAdLater());
}

// The result stays alone for 3 seconds and the ad notice for another 2.5, so the ad is requested
// about 5.5 seconds after the start. The notice is hidden first, so that it does not remain under
// or after the ad.
tw::Routine gamemanagermain::EndOfMatchAdLater() {
    co_await tw::Wait(kResultViewSeconds);
    MessageBeforeAd();
    co_await tw::Wait(kAdNoticeSeconds);
    if (gameplay* questions = gameplay_.get())
        Show(questions->adPanel, false);
    ShowEndOfMatchAd();
}

void gamemanagermain::ShowAdPanel() {
    if (gameplay* questions = gameplay_.get())
        Show(questions->adPanel, true);
}

void gamemanagermain::MessageBeforeAd() {
    ShowAdPanel();
}

void gamemanagermain::ShowGameOverPanelExtended_1() {
    MillionThemeHandler* ladder = ladder_.get();
    if (gamemode != 1) {
        if (ladder)
            ladder->ShowMillionaireThemeAtLast(true);
        // Paid before the coin panel is shown below, so the panel opens on the new total. Mode 1
        // skips this payment.
        IncreaseTotalCoinsBeforeGameOver();
    }
    Show(lifelinePanel, false);
    if (gamemode == 1)
        Show(modeOneMainPanel, false);
    else if (ladder)
        ladder->ShowMillionaireThemeAtLast(false);
    // Keeps a later GameOverPanelV1 from opening the results a second time.
    resultsOpened_ = true;
    Show(coinPanel, true);
    Show(GameOverPanel, true);
    VibratePhone(0);
    if (gameplay* questions = gameplay_.get())
        questions->StartCoroutine(questions->DelayAndShow(1));
}

// Credits the wallet first and then reads it back, so the counter shows the stored total rather
// than a sum worked out here. A count below 1 changes nothing.
void gamemanagermain::IncreaseTotalCoinsBeforeGameOver() {
    if (state_.coinsCounted < 1)
        return;
    matchlinks::AddCoinsNoAnim(state_.coinsCounted);
    coinsAvailable = matchlinks::WalletCoins();
    ShowCoins();
}

// The counted coins only decide whether there is an award; its size is fixed. A count of 1 and a
// count of 5000 both give 100, and 0 gives nothing.
void gamemanagermain::AwardCoinsOnRewardedInterstitial() {
    if (state_.coinsCounted < 1)
        return;
    matchlinks::CoinFlyOut();
    matchlinks::AddCash(kRewardedInterstitialCoins);
    coinsAvailable = matchlinks::WalletCoins();
    ShowCoins();
}

// The match's variables are initialized before those of the question view, and the question is
// generated last, because it must be built on the fresh values.
void gamemanagermain::Replay() {
    Show(coinPanel, true);
    Initializevariables();
    if (gameplay* questions = gameplay_.get()) {
        questions->Initializevars();
        questions->GenerateQuestion();
    }
}

// The next number is stored and saved even when no replay follows: from level 4 the profile gets
// 5. The restart also needs playerlevel to be at most 10 and below the unlocked total, so 10 with
// 11 unlocked restarts, while 11 does not.
void gamemanagermain::NextLevelLoad() {
    matchlinks::SetCurrentLevelNumber(state_.levelNumber + 1);
    matchlinks::SaveProfile();
    Show(coinPanel, true);
    const gameplay* questions = gameplay_.get();
    if (questions && questions->playerlevel <= 10 &&
        questions->playerlevel < matchlinks::TotalLevelsUnlocked())
        Replay();
}

void gamemanagermain::MultiPLayerReplay() {
    Show(opponentSearchPanel, true);
}
