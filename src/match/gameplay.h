// The question engine of a match on the game screen: it prepares the match (level names, the
// ladder's values, the deck, the opponent's strength), shows one statement at a time with its
// time bar, takes the press on an option and judges it, and hands the result to the ladder.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentTypes.h"
#include "content/QuestionRecords.h"
#include "match/HighScore.h"
#include "match/LadderValues.h"
#include "match/MatchState.h"
#include "match/QuestionDeck.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Signal.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

class AllLists;
class ImageHolder;
class HighScore;
class MillionThemeHandler;
class gamemanagermain;

class gameplay : public tw::Component {
public:
    // Raised on every answer, with true when the tapped option is the right one.
    static tw::Signal<bool> OnAnswerClicked;

    // --- the deck ---------------------------------------------------------------------------
    deck::StatementList StatementQuestionList;  // entry k is asked on ladder step k
    std::shared_ptr<deck::StatementList> StatementAllResidueQuestion =
        std::make_shared<deck::StatementList>();
    // The replacement pool: once a deck is dealt, the same list as the residue.
    std::shared_ptr<deck::StatementList> StatementTempAllResidueQuestion =
        std::make_shared<deck::StatementList>();
    std::array<std::string, 4> countrynameholder;  // option texts of the question on screen
    int rightanswerbutton = 0;

    // --- the rounds -------------------------------------------------------------------------
    int gamemode = 2;
    int currentquestionno = 0;  // questions shown in this match
    int correctQuestions = 0;   // right answers over all matches, kept in the profile
    bool playerAnswered = false;
    int hintsPerQuestionUsed = 0;
    int playerlevel = 0;  // the match's score slot
    std::string levelName;
    std::string levelNameText;
    std::array<int, ladder::kRungs> dollarPoints{};
    std::array<int, ladder::kRungs> coinPoints{};
    float animationSpeed = 0.2f;

    // --- views of the match's state ---------------------------------------------------------
    // The opponent is right on every step below this.
    int enemyrightquestions() const { return State().opponent; }
    // The results panel's outcome: 0 win, 1 tie, 2 loss.
    int WinLossIndex() const { return static_cast<int>(State().outcome); }

    // --- set in the scene -------------------------------------------------------------------
    tw::Ref<tw::GameObject> GameMode1UI, GameMode2UI, GameMode3UI;
    tw::Ref<tw::Text> QuestionMode3;
    std::array<tw::Ref<tw::Button>, 4> FlagButtonMode3;
    std::array<tw::Ref<tw::Image>, 4> ButtonImageMode3;
    std::array<tw::Ref<tw::Text>, 4> FlagAnswerTextMode3;
    std::array<tw::Ref<tw::CanvasGroup>, 4> buttoncanvasGroupMode3;
    // Marks beside an option, so that a result never rests on colour alone.
    std::array<tw::Ref<tw::GameObject>, 4> answerTick, answerCross;
    std::vector<tw::Ref<tw::GameObject>> flagbutton;  // pulsed when pressed
    tw::Ref<tw::GameObject> millionaireLineSlider, LineSliderEndpoint;
    tw::Ref<tw::Text> DollarText3, CoinText3, levelnametoptext;
    tw::Ref<tw::ParticleSystem> particlea, particleb;
    std::string MyradPro = "default";  // the font of right-to-left labels
    tw::Color rightanswercolor, normaltextcolor, normalbuttoncolormode2, disabledcolor, WrongColor;
    // The right option's face: a green deep enough for its white text to read.
    tw::Color rightbuttoncolor{0, 1, 0, 1};
    tw::Ref<tw::GameObject> ReturnPanel;
    tw::Ref<tw::GameObject> ChestIndicatorContainer;
    tw::Ref<tw::GameObject> Plus100CoinPanel;
    tw::Ref<tw::GameObject> winRibbon, tieRibbon, lostRibbon;
    // --- the results panel (set in the scene) --------------------------------------------
    tw::SpritePtr GoldChestSprite, SilverChestSprite, BronzeChestSprite;
    tw::SpritePtr GoldChestSpriteLid, SilverChestSpriteLid, BronzeChestSpriteLid;
    tw::Ref<tw::Text> gameEndTxt, playerNameTxt, opponentNameTxt, coinRewardTxt, GemRewardText,
        boxRewardTxt;
    tw::Ref<tw::Image> playerImg, opponentImg, boxReward, boxRewardLid;
    tw::Ref<tw::GameObject> playerGlow, opponentGlow, coinRewards, FireWorks, RewardBoxDescription,
        RewardChildren;
    tw::Ref<tw::Image> winRibbonChest, tieRibbonChest;
    tw::Ref<tw::GameObject> YouWinAnimation, TieAnimation, YouLoseAnimation;
    tw::Ref<tw::GameObject> skipBtn, playBtn, playNextBtn, returnBtn;
    tw::Ref<tw::GameObject> ReMatchPanel, ReMatchWaitPanel, RematchDeniedPanel,
        ChallengeAcceptedPanel, ReMatchPanelFull;
    std::vector<tw::Ref<tw::GameObject>> RematchWaitTimer;  // one a second of the wait
    tw::Ref<tw::Text> RematchWaitTimerText;
    tw::Ref<tw::GameObject> HighScorePanel, HighScoreAnimator;
    tw::Ref<tw::Text> HighScoreText;  // the score the panel celebrates
    tw::Ref<tw::GameObject> adPanel, InsufficientCoinPanel;
    tw::Ref<HighScore> HS;

    // The audience vote's bars (0 to 1) and their labels, in button order.
    std::array<tw::Ref<tw::Slider>, 4> voteBars;
    std::array<tw::Ref<tw::Text>, 4> voteText;

    // --- preparing a match ------------------------------------------------------------------
    // The screen's start-up: finds its partners, prepares a match and shows the first
    // tutorial text on the first match. Runs again when a rematch is accepted.
    void StartUp();
    void Initializevars();
    void GenerateQuestion();

    // --- the deck ---------------------------------------------------------------------------
    void LoadQuestionsForStatementMode();
    void LoadQuestionsForStatementMode_1(int Level);
    // The change-question lifeline: a statement from the replacement pool replaces the one on
    // screen; the next question is still the deck's entry of the next step. False (nothing
    // changed, nothing used up) when no statement is left to replace it with; a change uses one
    // from the match's stock.
    bool NewShuffle();

    // --- the rounds -------------------------------------------------------------------------
    void DeployQuestionForStatementMode();
    void LoadQuestionAfterRound();
    void AnswerClickedFirst(int buttonnorec);
    void AnswerClicked(int buttonno);
    void FinalAnswerWrong(int buttonno);
    void DisplayQuestionRewardDetails(int index);
    // The time bar full again, at the start of a question.
    void StartTimeBar();
    // The time bar as the question timer has it: full at 20 seconds left, empty at 0.
    void ShowTimeBar(float secondsLeft);
    void EnableMode3UI();
    void DisableAnswerButtons();
    // A deck has been dealt, so a question can be shown.
    bool HasDeck() const { return !StatementQuestionList.empty(); }
    // The statement on screen (a deck entry or its replacement); none before the first.
    const Statements* StatementOnScreen() const { return onScreen_; }

    // --- lifelines --------------------------------------------------------------------------
    // Removes up to two enabled wrong answers, visiting the buttons cyclically from a random
    // one; true when any was removed (a use of the lifeline).
    bool FiftyFifty();
    // Shows the imaginary audience's shares on the bars and the controller's indicators.
    void AudienceVote();
    // 0: answers with the right option as a tap would; 1: removes one enabled wrong answer,
    // at most three times a question.
    void SolveWithHints(int hintid);

    // --- result and rematch -----------------------------------------------------------------
    // The climb so far against the opponent.
    VersusResult CheckResult() const;
    void TurnOnRibbons(tw::GameObject* ribbon);
    void TurnOffRibbons();
    tw::Routine ShowChestIndicatorAnimation(float delay);
    // After the climb: a match the player did not lose goes to the end sequence; a lost one
    // is offered a rematch.
    void OpenRematchPanel();
    void Add100CoinStart();
    // Fills the results panel for a player who reached this step.
    void CheckResult(int lastCorrectNum);
    // The mystery box of the reached step's tier, kept with the profile.
    void ChestEarned();
    tw::Routine WingAnimation();
    tw::Routine DelayAndShow(float timeDelay);
    void ShowChoices();
    void ChallengeOpponent();
    void RematchRejected();
    void ReturnToMenu();
    void HighScoreUpdate();
    void HighScoreClose();
    void Add100Coin();

protected:
    void Start() override;

private:
    gamemanagermain* Controller() const;
    // The match's state, held by the controller on the same object.
    MatchState& State() const;
    MillionThemeHandler* Ladder() const;
    void ShowOnLabel(tw::Text* label, const std::string& text) const;
    void ShowArrangement(const deck::Arrangement& arrangement);
    void ClearMarks();
    void ShowMark(int button, bool right);
    void FillLadderValues();
    tw::Routine AnimateVoteBar(int bar, int share);
    tw::Routine RematchWait(int seconds);
    tw::Routine RematchAccepted();
    int ReachedStep() const;
    tw::RoutineHandle RematchTimerCoroutine;
    void DrawOpponentStrength();

    mutable tw::Ref<gamemanagermain> gm_;
    tw::Ref<MillionThemeHandler> ladder_;
    tw::Ref<AllLists> allLists_;
    tw::Ref<ImageHolder> imageHolder_;
    ContentList<Statements> statements_;  // keeps the dealt records alive
    const Statements* onScreen_ = nullptr;
    deck::StatementList replacementsShown_;
};
