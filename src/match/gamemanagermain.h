// The match controller of the game screen: initialises a match and retries a failed start
// (ending it through the fallback end when the retries run out), runs the opening countdown
// and each question's 20-second timer (held while a panel covers the match), offers the
// second chance after a wrong answer, shows the tutorial texts, plays the match's sounds and
// leaves for home by the back button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/MatchState.h"
#include "match/MatchTimer.h"
#include "match/SecondChanceOffer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class AllLists;
class Fader;
class GameManager;
class ImageHolder;
class MillionThemeHandler;
class gameplay;

class gamemanagermain : public tw::Component {
public:
    static constexpr int kTimerSegments = 20;

    // --- match state ------------------------------------------------------------------------
    int gamemode = 1;
    bool gamewon = false;
    bool showRatinPanel = false;
    int tryCount = 0;  // recovery attempts after a failed start
    int rewardedAdId = 0;
    int gamePlayedCount = 0;
    bool adwatching = false;

    int GameStartingTimeCount = 3;

    // --- scoring ----------------------------------------------------------------------------
    int lifeavailable = 0;
    int maxquestions = 14;
    int heartPoints = 0;
    int timePointsIncrementer = 0;
    int luckyRewardValue = 3;
    int coinsAvailable = 0;
    int indexToMovePlane = 0;
    int planeFrequency = 1;
    bool planeIsFlying = false;

    // --- the match's state and its views -----------------------------------------------------
    MatchState& state() { return state_; }
    const MatchState& state() const { return state_; }
    bool Win() const { return state_.won; }
    bool Pause() const { return state_.paused; }
    int totaltimeavailable() const { return state_.secondsLeft; }
    int TotalCoin() const { return state_.prize; }
    int coinsEarnedInGamePlay() const { return state_.coinsCounted; }
    int shuffleCounter() const { return state_.changesUsed; }

    // --- set in the scene -------------------------------------------------------------------
    tw::Ref<tw::GameObject> backbtn;
    tw::Ref<tw::GameObject> FirstMistake;
    tw::Ref<tw::GameObject> tryAgainPanel;
    tw::Ref<tw::GameObject> pausePanel;
    tw::Ref<tw::GameObject> tutorialPanel;
    tw::Ref<tw::Text> tutorialText;
    tw::Ref<tw::GameObject> countdownPanel;
    tw::Ref<tw::Text> countdownText;
    tw::Ref<tw::GameObject> tapToContinue;
    std::vector<tw::Ref<tw::GameObject>> timerObjects;  // 20 segments, index 0 to 19
    tw::Ref<tw::Text> timerText;
    tw::Ref<tw::GameObject> coinPanel;
    tw::Ref<tw::Text> coinText;
    tw::Ref<tw::GameObject> lifelinePanel;
    tw::Ref<tw::GameObject> modezerogameUI, modeonegameUI, modetwogameUI;
    tw::Ref<tw::GameObject> modeZeroMainPanel;
    tw::Ref<tw::Image> progressBar;
    tw::Ref<tw::Image> opponentImage, playerImage, ladderPlayerIcon, ladderOpponentIcon;
    // The players' names beside their pictures, on the question screen and on the ladder.
    std::vector<tw::Ref<tw::Text>> playerNameTexts, opponentNameTexts;
    std::vector<tw::Ref<tw::Animator>> hearts;
    tw::Ref<tw::GameObject> planeButton, planeParent, planeStartPoint;
    int planeCoins = 0;
    // The expert markers and audience labels of the lifelines, in the sets used while
    // gamemode reads 1 and 2.
    std::vector<tw::Ref<tw::GameObject>> SecondModeExpert, SecondModeAudience;
    std::vector<tw::Ref<tw::GameObject>> StatementModeExpert, StatementModeAudience;
    std::vector<tw::Ref<tw::Image>> SecondModeAudienceBG, StatementModeAudienceBG;
    tw::Color MaxChanceColor, NormalColor;
    tw::Ref<tw::Button> fiftyFiftyBtn, shuffleBtn, audienceVoteBtn, expertBtn;
    tw::Ref<tw::Text> fiftyAvailText, shuffleAvailtext, AudienceAvailText, expertAvailText;
    std::vector<std::string> ExpertName;
    std::vector<tw::SpritePtr> ExpertImages;
    tw::SpritePtr NotThisImage;
    tw::Ref<tw::GameObject> audienceVotePanel, expertAnswerPanel, chooseExpertPanel;
    tw::Ref<tw::Text> expertNameText, expertSentenceText, expertAnswerText;
    tw::Ref<tw::Image> expertImage;
    tw::Ref<tw::GameObject> lifelineAdsPanel, hintsPanel, dimmingBackground;
    // The end of the match: the results panel and its parts, the lucky-wheel offer, the
    // rating prompt, the shortage panels and the opponent search of a new match.
    tw::Ref<tw::GameObject> GameOverPanel, GameOverRewardBoxHolder, ResultText;
    tw::Ref<tw::GameObject> luckyWheelPanel, ratingPanel, insufficientGemPanel;
    tw::Ref<tw::Text> luckyWheelText, insufficientGemText;
    tw::Ref<tw::GameObject> opponentSearchPanel;
    // The fallback end: the panel of a level won there (the level's name, three hearts, the
    // total score, the lifeline reward), the resume panel, the match screen of game mode 1,
    // the screen fade, and the heading over the results panel's rewards. The buttons that
    // offer more lifelines for an advert hide when the match is over.
    tw::Ref<tw::GameObject> hintsRewardPanel, resumePanel, modeOneMainPanel;
    tw::Ref<tw::Text> levelNameLabel, totalScoreText, resultHeading;
    std::vector<tw::Ref<tw::Image>> successHearts;
    tw::Color heartAvailableColor, heartReducedColor;
    std::vector<tw::Ref<tw::GameObject>> lifelineAdButtons;
    tw::Ref<Fader> screenFader;
    // Index 1: button, 2: hints and wheel, 3: rematch declined, 4: rematch accepted.
    std::vector<tw::AudioClipPtr> clips;
    tw::AudioClipPtr musicClip, coinClip, winClip, loseClip, ladderCompleteClip;
    tw::Ref<tw::AudioSource> audioSource;

    // --- opening ----------------------------------------------------------------------------
    // The start-up of the screen; runs again when a rematch is accepted.
    void StartUp();
    void Initializevariables();
    void InitializeGameStartingCounter();
    void UpdateProgressBar(int currentuestionnorec);

    // --- question timer ---------------------------------------------------------------------
    MatchTimer& timer() { return timer_; }
    const MatchTimer& timer() const { return timer_; }
    void TimeUpEvent();
    // The tutorial panel, Pause, the pause panel, the dimming of a panel or a full-screen
    // advert is over the question: its time stands still.
    bool QuestionCovered() const;

    // --- answers and second chances ---------------------------------------------------------
    // The player has beaten the opponent (or climbed the whole ladder): the phone vibrates.
    void MatchWon();
    void MatchLost();
    // Counts a right answer's coins into the match's coins (paid at the end).
    void IncreaseCoins();
    // The share of the question's time left, counted into the time points of a won level.
    void CountAnswerTime();
    SecondChanceOffer& secondChance() { return secondChance_; }
    // The reward of an advert with reward id 1: the match goes on.
    void IncreasePlayerHealth();

    // --- pausing and leaving ----------------------------------------------------------------
    // The pause panel, over the match until the player resumes or leaves; the back button and
    // the back arrow open it. Nothing while the match is being left or its results show.
    void PauseMatch();
    void ResumeMatch();
    void ReturnMenuBackBtn();

    // --- sound and small effects ------------------------------------------------------------
    // The bonus plane's tap: its coins counted into the wallet, the plane hidden.
    void CollectPlaneCoins(int coins);
    void PlayCoinAudio();
    void IncreaseCoinUI();
    void FinalCoinIncrease();
    void PlayAudio(const tw::AudioClipPtr& m_clip);
    void AudiosForButtons(int index);
    void VibratePhone(int ScriptIndex);
    void OpenTutorialPanel(const std::string& Tips);
    void SetTutorialText(const std::string& Tips);
    void CloseTutorialPanel(tw::GameObject* Panel);
    void HidePanel(tw::GameObject* panel);
    void MovePLane();

    // --- lifelines --------------------------------------------------------------------------
    void HideAllIndicator();
    void UpdateLifeLineButtons();
    void InitializeLifelineButtons();
    void FiftyFifty();
    void ShuffleQuestion();
    void AudienceVote();
    void ShowExperts();
    void VoteConfirmClicked();
    void ExpertNoConfirmClicked(tw::GameObject* panelToDisable);
    void ExpertChoosed(int expertChoosed);
    void ExpertVoteIndicator(const std::string& Option, bool Sure, const tw::SpritePtr& ExpertIcon);
    // The shares in button order, as labels in percent, the one clear favourite highlighted.
    void AudienceVoteIndicator(const std::array<int, 4>& OptionList);
    // The offer of one more use for a rewarded ad: 5 fifty-fifty, 6 change question,
    // 7 audience vote, 8 expert.
    void ShowDialogBoxForLifelineIncreaseAds(int adsId);
    void ShowAdsForLifeline();
    // The reward of that advert: one more use, its button usable on the question on screen.
    void AddLifelineUse(int adsId);
    void LifeLineShowAdsNoClicked();
    void PauseGameManually();
    void ResumeGameAfterPause();
    void OpenHintsPanel();
    // 0: solve for 100 coins; 1: remove one wrong answer for 40 coins.
    void HintsOptions(int hintid);
    void Test();

    // --- end of the match -------------------------------------------------------------------
    void ShowGamoverLoadingPanel();
    void GameOverLoadingPanel();
    void CheckRewardWheel();
    // Pays the match's coin prize; once a match, however the lucky wheel ends.
    void AddCoin();
    void WatchRewardAdLuckyWheel();
    void RewardedLuckyWheel();
    void LuckyWheelNoClick();
    // Opens the results panel; once a match.
    void GameOverPanelV1();
    void FinalGemIncrease();
    // 0 home, 1 play again, 2 next level, 3 the choices.
    void OnGameOverPanelButtonsClick(int buttonId);
    void OnInsufficientGem(int requiredgem);
    void OnOKClicked();
    void OnOKClickedInsufficientCoin();
    void Returnmenu();
    // The rating prompt.
    void ShowRatingPanel();
    void OpenPlayStore();
    void OnRateUsClicked();
    void OnRateUsLater();
    void OnRateUsNoThanks();
    void RatingPanelCrossClicked();
    tw::Routine coinAnim(int valueToAdd);

    // --- the fallback end -------------------------------------------------------------------
    // A match that could not start ends here, as a level won; the other operations are bound
    // to controls.
    void AllquestionsSolved();
    void UnlockExperts();
    void GameSuccessful();
    void UpdateUIAfterGameFinish();
    void DecreasePLayerHealth();
    tw::Routine GameFailed();
    void MultiplayerFailed();
    void ActivateLuckyWheel();
    void ResumePanelNoClick();
    // The ladder's result view with its ribbon, then the end-of-match advert 5.5 s later; in
    // game mode 1 with a rewarded interstitial loaded, the advert at once.
    void ShowAdOnGameOver();
    // Both show the notice that an advert follows.
    void ShowAdPanel();
    void MessageBeforeAd();
    void ShowGameOverPanelExtended_1();
    void IncreaseTotalCoinsBeforeGameOver();
    void AwardCoinsOnRewardedInterstitial();
    // In-scene restarts.
    void Replay();
    void NextLevelLoad();
    void MultiPLayerReplay();

protected:
    void Start() override;
    void Update() override;

private:
    // Finds the partners and initialises; false when a part of the match is missing.
    bool TryStart();
    // Every part a match needs is there: the question engine with a deck, the catalogue with
    // its settings and scoring constants, the picture catalogue.
    bool Started() const;
    bool ReadPoints();
    bool TutorialPanelShown() const;
    void ShowCoins();
    // The two players' pictures and names, the same on the question screen and the ladder.
    void ShowPlayers(GameManager* manager);
    tw::Routine GameStartingCounter();
    tw::Routine Recover();
    tw::Routine RefreshBanner();
    tw::Routine RefreshLifelinesLater();
    tw::Routine RewardDecisionLater();
    tw::Routine LuckyWheelAdLater();
    tw::Routine RatingReward();
    tw::Routine HideLater(tw::Ref<tw::GameObject> panel, double seconds);
    void OpenResults(const std::string& rateUs);
    // The end-of-match advert; the ads controller opens the results panel when it closes.
    void ShowEndOfMatchAd();
    tw::Routine EndOfMatchAdLater();
    // A won level: its record completed, the ladder's reach, its best score and hearts;
    // saved. Once a match.
    void RecordLevelWon();
    // (time points x 0.5 + level x increment) x questions shown + heart points x (lives + 1).
    int LevelScore() const;
    // The ladder's coins of the last question shown; 0 before the first.
    int CoinsOfQuestionsShown() const;
    void ShowLevelName();

    tw::Ref<gameplay> gameplay_;
    tw::Ref<MillionThemeHandler> ladder_;
    tw::Ref<AllLists> allLists_;
    tw::Ref<ImageHolder> imageHolder_;
    tw::RoutineHandle countdownRoutine_;
    bool pointsRead_ = false;
    MatchState state_;
    MatchTimer timer_{*this, state_};
    SecondChanceOffer secondChance_{*this, state_};
    bool resultsOpened_ = false;
    bool levelRecorded_ = false;
};
