// The prize ladder between questions: 14 rungs with their values, the player's and the
// opponent's markers, the result badges, the climb after a right answer and its end after a
// wrong one, the celebration of a completed ladder, the tap that starts the next question,
// the in-match tutorial texts and an interstitial request every third rung.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "match/LadderValues.h"
#include "match/MatchState.h"
#include "match/QuestionButton.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class gameplay;
class gamemanagermain;

class MillionThemeHandler : public tw::Component {
public:
    // Marker offsets from a rung, and the markers' start, in the ladder panel's units.
    static constexpr float kLadderUnit = 192;  // design pixels per unit
    static constexpr float kSideOffset = 0.35f;
    static constexpr float kDownOffset = 0.05f;
    static constexpr float kTopPrizeGap = 60;  // design pixels from the top prize to a marker

    // Views of the match's state: the right answers in this match (the rung of the next
    // question) and the result of the question just answered.
    int currentPos() const { return State().step; }
    AnswerResult PlayerRoundResult() const { return State().roundResult; }
    bool isThemeEnabled = false;
    bool isClickable = false;
    float moveSpeed = 0.5f;

    // --- set in the scene -------------------------------------------------------------------
    std::array<tw::Ref<QuestionButton>, ladder::kRungs> currentLevelButtons;
    tw::Ref<tw::GameObject> finalLevelBtn;
    tw::Ref<tw::GameObject> currentPosImg, currentOpponentPosImg;
    tw::Ref<tw::GameObject> millionThemePanel, continuePanel;
    tw::Color colorBeforeGame;
    tw::Color wonColor;  // the rim of a rung the player has won
    tw::Ref<tw::GameObject> PlayerCorMisObj, OpponentCorMisObj;
    tw::SpritePtr Correct, Mistake;
    float CorMis_DelayTime = 1.5f;
    tw::Ref<tw::GameObject> FMAnimationPanel;
    tw::Ref<tw::Animator> AnimationPanel;
    tw::Ref<gameplay> gameplayObj;
    tw::Ref<gamemanagermain> gameManagerObj;

    void InitializeVars();
    void ResetPos();
    // The tap on the continue panel.
    void OnScreenClicked();
    void OnScreenClicked_Extended();
    void SetQuestionResult(AnswerResult PlayerResult);
    // The question's result, from the answer, the time-up or a declined second chance: it is
    // recorded at once and the ladder shows it `showAfter` seconds later.
    void TakeRoundResult(AnswerResult PlayerResult, float showAfter);
    // The result of the question recorded by SetQuestionResult, once: the climb goes on or
    // ends. With no result waiting (the climb already ended, or none began) it only shows the
    // ladder, so the end of a match never runs twice.
    void ShowRoundResult();
    // Shows the ladder at the end of a match, with the opponent's marker and the results
    // panel filled, or hides it.
    void ShowMillionaireThemeAtLast(bool enableOrDisable);
    void ShowTutorial(bool defeated);
    tw::Routine ShowTutorialDelay(float DelayTime, bool defeated);
    void SetOnAnimComplete();
    void SetOnFinalRewardReached();
    void DisableMilliionaireTheme();

private:
    // The match's state, held by the controller on the same object.
    MatchState& State() const;
    // The object of rung `index`, clamped to the ladder.
    tw::GameObject* RungObject(int index) const;
    void UpgradePlayerPosition();
    void UpgradeOpponentPosition();
    void ReduceButtonColor(int index);
    // A rung the player has won stays bright, its rim in the won colour.
    void MarkWon(int index);
    void ResetAllButtonColors();
    void LoadCorrectOrMistakeSpriteAnimation();
    tw::Routine DisableCorrMissObjects(float DelayTime);
    void TurnOnRibbons(const std::string& Outcome);
    tw::Routine ShowRoundResultAfter(float DelayTime);
    tw::Routine GameOverRematch(float DelayTime);
    tw::Routine GameOver(float DelayTime);
    tw::Routine ShowAdAfterDelay();
    tw::Routine SetUp();
    void PlayFlagMillionaireAnimation();
    void DisableFlagMillionaireAnimation();
    // Design-space point beside a rung: `side` -1 for the player, +1 for the opponent, 0 on it.
    tw::Vec3 RungPoint(tw::GameObject* rung, int side) const;
    void MoveMarker(tw::GameObject* marker, tw::GameObject* rung, int side,
                    std::function<void()> done = nullptr);
    static void SetBadge(tw::GameObject* badge, const tw::SpritePtr& picture, bool right);

    bool resultWaiting_ = false;

    gameplay* Questions() const { return gameplayObj.get(); }
    gamemanagermain* Controller() const { return gameManagerObj.get(); }
};
