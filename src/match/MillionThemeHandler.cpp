/*
 * Carries a match from one question to the next: a result is recorded, shown once after a delay,
 * and then moves the climb on or ends it. SetQuestionResult stores the result and fills the
 * badges; ShowRoundResult uses it up, raises the step on a right answer and starts the markers,
 * and the player's marker makes the ladder clickable again when it arrives. The tap then hides the
 * ladder and starts the clock. The step lives in the controller's MatchState and the order
 * matters: badges are chosen before it goes up, rung colours after.
 */
#include "match/MillionThemeHandler.h"

#include <algorithm>

#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Tween.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/OptionalRefs.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

namespace {

constexpr float kSetUpDelay = 0.2f;
constexpr float kCelebrationSeconds = 11;
constexpr float kRematchCheckDelay = 2.5f;
constexpr float kBeatenTutorialDelay = 1.4f;
constexpr float kChestIndicatorDelay = 2;
constexpr float kAdDelay = 1;
const tw::Vec2 kPlayerStart{-66, -639};
const tw::Vec2 kOpponentStart{66, -639};

using tw::ui::Show;

void FireStart(const tw::Ref<tw::GameObject>& obj) {
    if (auto* o = obj.get())
        if (auto* animator = o->GetComponent<tw::Animator>())
            animator->SetTrigger("Start");
}

}  // namespace

// Clears any result left waiting, so a late ShowRoundResult cannot count it in the new match. The
// rest of the reset runs in SetUp, which allows clicks after 0.2 seconds; with the step at 0,
// OnScreenClicked still ignores taps until the first right answer.
void MillionThemeHandler::InitializeVars() {
    Show(continuePanel, false);
    isThemeEnabled = false;
    isClickable = false;
    resultWaiting_ = false;
    moveSpeed = 0.5f;
    Show(millionThemePanel, true);
    StartCoroutine(SetUp());
}

tw::Routine MillionThemeHandler::SetUp() {
    isThemeEnabled = true;
    ResetPos();
    co_await tw::Wait(kSetUpDelay);
    isClickable = true;
}

// Puts the step back to 0 as well as the pictures, so calling this in mid-match throws the climb
// away. The first rung is coloured after the general reset because it is the one about to be
// played.
void MillionThemeHandler::ResetPos() {
    State().step = 0;
    ResetAllButtonColors();
    if (QuestionButton* first = currentLevelButtons[0].get())
        if (auto* background = first->ParentImage.get())
            background->color = colorBeforeGame;
    DisableFlagMillionaireAnimation();
    auto place = [](const tw::Ref<tw::GameObject>& marker, tw::Vec2 at) {
        // Only x and y are set; the marker keeps its own depth.
        if (auto* m = marker.get())
            m->transform.anchoredPosition = {at.x, at.y, m->transform.anchoredPosition.z};
    };
    place(currentPosImg, kPlayerStart);
    place(currentOpponentPosImg, kOpponentStart);
}

void MillionThemeHandler::ResetAllButtonColors() {
    for (auto& ref : currentLevelButtons)
        if (QuestionButton* rung = ref.get(); rung && rung->ParentImage)
            rung->ResetAlphaColor();
}

void MillionThemeHandler::ReduceButtonColor(int index) {
    if (index < 0 || index >= ladder::kRungs)
        return;
    if (QuestionButton* rung = currentLevelButtons[index].get(); rung && rung->ParentImage)
        rung->ReduceAlphaColor();
}

void MillionThemeHandler::MarkWon(int index) {
    if (index < 0 || index >= ladder::kRungs)
        return;
    if (QuestionButton* rung = currentLevelButtons[index].get(); rung && rung->ParentImage) {
        // The dimming is undone first and the won colour set last, so that the won colour is the
        // one that stays.
        rung->ResetAlphaColor();
        rung->ParentImage->color = wonColor;
    }
}

void MillionThemeHandler::OnScreenClicked() {
    if (isThemeEnabled && isClickable && State().step > 0)
        OnScreenClicked_Extended();
}

// Does the work of the tap without the checks of OnScreenClicked, so a direct caller must know
// that the ladder is ready.
void MillionThemeHandler::OnScreenClicked_Extended() {
    gamemanagermain* gm = Controller();
    gameplay* questions = Questions();
    if (gm)
        gm->AudiosForButtons(1);
    {
        // The level as the top label names it, in the level data's own words (the label shows
        // it in the player's language).
        std::string top = questions ? questions->levelName : std::string();
        std::string value;
        // The step can equal the number of rungs once the ladder is complete, which would read
        // past the prize values; the value is then sent empty. At step 3 the event carries
        // question number 4 and dollarPoints[3].
        if (questions && State().step >= 0 && State().step < ladder::kRungs)
            value = std::to_string(questions->dollarPoints[State().step]);
        analytics::Send("QuestionPlayed", top, std::to_string(State().step + 1), value);
    }
    ShowTutorial(false);
    Show(continuePanel, false);
    DisableMilliionaireTheme();
    if (gm)
        gm->timer().Start();
    if (questions) {
        // The bar began when the question was dealt, under the ladder or the countdown; it
        // starts again with the timer so that the two agree.
        questions->StartTimeBar();
        questions->DisplayQuestionRewardDetails(State().step);
    }
}

void MillionThemeHandler::DisableMilliionaireTheme() {
    Show(millionThemePanel, false);
    isThemeEnabled = false;
    isClickable = false;
}

// The controller link must be set before anything here touches the state, since this reads through
// it without a check, unlike the uses of Controller().
MatchState& MillionThemeHandler::State() const {
    return gameManagerObj->state();
}

// Must run before the step changes: the badges compare the step of the question just answered with
// the opponent's count. A second call before the result is shown replaces the first.
void MillionThemeHandler::SetQuestionResult(AnswerResult PlayerResult) {
    State().roundResult = PlayerResult;
    resultWaiting_ = true;
    LoadCorrectOrMistakeSpriteAnimation();
}

void MillionThemeHandler::TakeRoundResult(AnswerResult PlayerResult, float showAfter) {
    SetQuestionResult(PlayerResult);
    StartCoroutine(ShowRoundResultAfter(showAfter));
}

tw::Routine MillionThemeHandler::ShowRoundResultAfter(float DelayTime) {
    co_await tw::Wait(DelayTime);
    ShowRoundResult();
}

void MillionThemeHandler::LoadCorrectOrMistakeSpriteAnimation() {
    // The opponent is taken to answer right until its count is used up. With a count of 5, it is
    // right at steps 0 to 4 and wrong from step 5 on.
    const int opponent = State().opponent;
    SetBadge(OpponentCorMisObj.get(), State().step < opponent ? Correct : Mistake,
             State().step < opponent);
    SetBadge(PlayerCorMisObj.get(), State().roundResult == AnswerResult::Right ? Correct : Mistake,
             State().roundResult == AnswerResult::Right);
}

void MillionThemeHandler::SetBadge(tw::GameObject* badge, const tw::SpritePtr& picture,
                                   bool right) {
    if (!badge)
        return;
    if (auto* image = badge->GetComponent<tw::Image>())
        image->sprite = picture;
    // Without a picture the badge's label shows the mark.
    if (auto* label = badge->GetComponentInChildren<tw::Text>(true))
        label->text = picture ? "" : (right ? "\u2713" : "\u2717");
}

void MillionThemeHandler::ShowRoundResult() {
    if (!resultWaiting_) {
        Show(millionThemePanel, true);
        return;
    }
    // Cleared before the result is acted on, so that a second delayed call finds nothing waiting
    // and cannot raise the step or end the match again.
    resultWaiting_ = false;
    isThemeEnabled = true;
    isClickable = false;
    gamemanagermain* gm = Controller();
    gameplay* questions = Questions();
    if (State().roundResult == AnswerResult::Right) {
        ++State().step;
        // With 14 rungs, the fourteenth right answer makes the step 14 and ends the climb here.
        // There is no next rung to move to, so UpgradePlayerPosition is left out.
        if (State().step > ladder::kRungs - 1) {
            // UpgradePlayerPosition reports the win when the player passes the opponent, but it
            // does not run on the last rung. With an opponent count of 13 the pass happens right
            // here, so the win must be reported here too.
            if (gm)
                gm->MatchWon();
            PlayFlagMillionaireAnimation();
            analytics::Send("MillionWon", questions ? questions->levelName : std::string());
            if (gm)
                gm->PlayAudio(gm->ladderCompleteClip);
            StartCoroutine(GameOver(kCelebrationSeconds));
        } else {
            UpgradePlayerPosition();
            if (questions)
                questions->LoadQuestionAfterRound();
            // The step has already gone up, so the request comes after right answers 3, 6, 9 and
            // 12.
            if (State().step % 3 == 0)
                StartCoroutine(ShowAdAfterDelay());
        }
    } else {
        UpgradeOpponentPosition();
    }

    // A right answer marks the rung just won; a wrong one dims the rung that was missed.
    if (State().roundResult == AnswerResult::Right)
        MarkWon(State().step - 1);
    else
        ReduceButtonColor(State().step);
    const int opponent = State().opponent;
    Show(PlayerCorMisObj, true);
    // The opponent's badge is shown up to and including its first miss. With a count of 5, a right
    // answer that makes the step 6 still shows the miss; at step 7 the badge stays away.
    if (opponent + 1 >= State().step)
        Show(OpponentCorMisObj, true);
    FireStart(PlayerCorMisObj);
    FireStart(OpponentCorMisObj);
    StartCoroutine(DisableCorrMissObjects(CorMis_DelayTime));
    Show(millionThemePanel, true);
}

tw::Routine MillionThemeHandler::DisableCorrMissObjects(float DelayTime) {
    co_await tw::Wait(DelayTime);
    Show(PlayerCorMisObj, false);
    Show(OpponentCorMisObj, false);
}

// An ordinary rung puts the marker 0.35 x 192 = 67.2 design pixels to the side and takes 9.6 off
// its y. At the top prize the gap is measured from its edge instead, as half its width plus 60.
// Side 0 gives the rung's own point.
tw::Vec3 MillionThemeHandler::RungPoint(tw::GameObject* rung, int side) const {
    tw::Vec3 at = tw::Layout::WorldPosition(rung);
    // Beside the top prize rather than over its words.
    if (side != 0 && rung == finalLevelBtn.get()) {
        at.x += side * (tw::Layout::WorldRect(rung).w / 2 + kTopPrizeGap);
        return at;
    }
    if (side != 0) {
        at.x += side * kSideOffset * kLadderUnit;
        at.y -= kDownOffset * kLadderUnit;
    }
    return at;
}

// The target takes the marker's present depth, so the move is flat. If the marker or the rung is
// missing, nothing moves and `done` is not called.
void MillionThemeHandler::MoveMarker(tw::GameObject* marker, tw::GameObject* rung, int side,
                                     std::function<void()> done) {
    if (!marker || !rung)
        return;
    tw::Vec3 to = RungPoint(rung, side);
    to.z = tw::Layout::WorldPosition(marker).z;
    auto tween = tw::Tweens::Move(marker, to, moveSpeed);
    if (done)
        tween.setOnComplete(std::move(done));
}

tw::GameObject* MillionThemeHandler::RungObject(int index) const {
    QuestionButton* rung = currentLevelButtons[std::clamp(index, 0, ladder::kRungs - 1)].get();
    return rung ? rung->gameObject() : nullptr;
}

// Runs after the step has gone up, so `p` is the rung of the next question. While the opponent's
// count is at least `p`, its marker climbs beside the player's.
void MillionThemeHandler::UpgradePlayerPosition() {
    const int p = State().step;
    const int opponent = State().opponent;
    gamemanagermain* gm = Controller();

    if (QuestionButton* rung = currentLevelButtons[p].get())
        if (auto* background = rung->ParentImage.get())
            background->color = colorBeforeGame;
    if (opponent >= p)
        MoveMarker(currentOpponentPosImg.get(), RungObject(p), +1);
    // Equality, not a greater-than test, keeps this to the one step on which the player passes the
    // opponent. With a count of 5 it happens at step 6, and the opponent's marker drops to index
    // 4, the rung of its fifth right answer. The max covers a count of 0.
    if (p == opponent + 1) {
        MoveMarker(currentOpponentPosImg.get(), RungObject(std::max(p - 2, 0)), +1);
        StartCoroutine(ShowTutorialDelay(kBeatenTutorialDelay, true));
        TurnOnRibbons("Win");
        if (gm) {
            gm->MatchWon();
            gm->PlayAudio(gm->winClip);
        }
        if (gameplay* questions = Questions())
            questions->StartCoroutine(questions->ShowChestIndicatorAnimation(kChestIndicatorDelay));
    }
    // The callbacks hold a reference that they test before use, since the component may be gone by
    // the time the move ends.
    tw::Ref<MillionThemeHandler> self = this;
    if (p == ladder::kRungs - 1)
        MoveMarker(currentPosImg.get(), finalLevelBtn.get(), -1, [self] {
            if (self)
                self->SetOnFinalRewardReached();
        });
    else
        MoveMarker(currentPosImg.get(), RungObject(p), -1, [self] {
            if (self)
                self->SetOnAnimComplete();
        });
}

void MillionThemeHandler::ShowMillionaireThemeAtLast(bool enableOrDisable) {
    Show(millionThemePanel, enableOrDisable);
    if (!enableOrDisable)
        return;
    gameplay* questions = Questions();
    const gamemanagermain* gm = Controller();
    // The opponent's marker stays where it is only when the match was won with at least one right
    // answer. The results are filled in below in either case.
    if (!(gm && gm->gamewon && State().step != 0)) {
        tw::GameObject* marker = currentOpponentPosImg.get();
        const int c = State().step;
        const int e = State().opponent;
        if (c == 0) {
            MoveMarker(marker, RungObject(1), 0);
        } else if (c == ladder::kRungs - 1) {
            MoveMarker(marker, RungObject(c - 1), 0);
        } else {
            tw::Ref<MillionThemeHandler> self = this;
            tw::Ref<tw::GameObject> moved = marker;
            // The marker goes to the rung below the step first, then to its final place. At step
            // 4, a count of 3 takes it to index 3 and then 2, while a count of 7 takes it to 3 and
            // then 5. The target is fixed now, so later changes to the state do not move it.
            const int then = e <= c ? std::max(e - 1, 0) : c + 1;
            MoveMarker(marker, RungObject(c - 1), 0, [self, moved, then] {
                if (self)
                    self->MoveMarker(moved.get(), self->RungObject(then), 0);
            });
        }
    }
    if (questions)
        questions->CheckResult(State().step);
}

// Ends the climb after a wrong answer and moves both markers. The step was not raised, so the
// player goes back to the last rung won, or to the lowest if none was. An opponent further ahead
// is shown one rung above the step, whatever its lead: step 4 against 7 puts it at index 5.
void MillionThemeHandler::UpgradeOpponentPosition() {
    const int c = State().step;
    const int e = State().opponent;
    MoveMarker(currentPosImg.get(), RungObject(std::max(c - 1, 0)), -1);
    if (c == ladder::kRungs - 1 || e <= c)
        MoveMarker(currentOpponentPosImg.get(), RungObject(std::max(e - 1, 0)), +1);
    else
        MoveMarker(currentOpponentPosImg.get(), RungObject(c + 1), +1);

    // The answer was wrong, but the match is decided by the counts: step 6 against 5 is still a
    // win. A tie plays the winning clip and does not report a loss.
    const std::string outcome = c == e ? "Tie" : c > e ? "Win" : "Lose";
    gamemanagermain* gm = Controller();
    if (outcome == "Lose" && gm)
        gm->MatchLost();
    TurnOnRibbons(outcome);
    if (gm)
        gm->PlayAudio(outcome == "Lose" ? gm->loseClip : gm->winClip);
    StartCoroutine(GameOverRematch(kRematchCheckDelay));
}

// Text other than "Win" or "Tie" turns on the lost ribbon, so a misspelt outcome shows a loss.
void MillionThemeHandler::TurnOnRibbons(const std::string& Outcome) {
    gameplay* questions = Questions();
    if (!questions)
        return;
    if (Outcome == "Win")
        questions->TurnOnRibbons(questions->winRibbon.get());
    else if (Outcome == "Tie")
        questions->TurnOnRibbons(questions->tieRibbon.get());
    else
        questions->TurnOnRibbons(questions->lostRibbon.get());
}

tw::Routine MillionThemeHandler::GameOverRematch(float DelayTime) {
    co_await tw::Wait(DelayTime);
    if (gameplay* questions = Questions())
        questions->OpenRematchPanel();
}

tw::Routine MillionThemeHandler::GameOver(float DelayTime) {
    co_await tw::Wait(DelayTime);
    // The celebration is hidden before the loading panel is asked for, so it does not stay up over
    // what follows.
    DisableFlagMillionaireAnimation();
    if (gamemanagermain* gm = Controller())
        gm->ShowGamoverLoadingPanel();
}

tw::Routine MillionThemeHandler::ShowAdAfterDelay() {
    co_await tw::Wait(kAdDelay);
    if (GameManager* manager = GameManager::Instance.get()) {
        // Set before the request, so that the flag is already on while ShowInterstitial runs.
        manager->adsWhilePlaying = true;
        manager->ShowInterstitial();
    }
}

void MillionThemeHandler::PlayFlagMillionaireAnimation() {
    Show(FMAnimationPanel, true);
    if (auto* animator = AnimationPanel.get())
        animator->SetTrigger("Start");
}

void MillionThemeHandler::DisableFlagMillionaireAnimation() {
    Show(FMAnimationPanel, false);
}

// Gives back the click that ShowRoundResult took away, so the next question cannot be started
// while the player's marker is still moving.
void MillionThemeHandler::SetOnAnimComplete() {
    isClickable = true;
    if (State().step > 0)
        Show(continuePanel, true);
}

void MillionThemeHandler::SetOnFinalRewardReached() {
    SetOnAnimComplete();
}

// Each text has its own saved flag and is opened once. The flag is written before the panel is
// opened, so the text counts as shown even when there is no controller to open it. The first
// belongs to step 1, the second to beating the opponent.
void MillionThemeHandler::ShowTutorial(bool defeated) {
    gamemanagermain* gm = Controller();
    if (State().step == 1 && tw::PlayerPrefs::GetInt("IsTutorialShown1") == 0) {
        tw::PlayerPrefs::SetInt("IsTutorialShown1", 1);
        analytics::Send("Tutorial Start");
        if (gm)
            gm->OpenTutorialPanel(
                "If you are having trouble answering, you can use a lifeline for assistance.");
    }
    if (defeated && tw::PlayerPrefs::GetInt("IsTutorialShown2") == 0) {
        tw::PlayerPrefs::SetInt("IsTutorialShown2", 1);
        tw::PlayerPrefs::SetInt("IsTutorialShown", 1);
        if (gm)
            gm->OpenTutorialPanel(
                "Great! You've beaten your opponent. Complete the level to earn level rewards.");
    }
}

tw::Routine MillionThemeHandler::ShowTutorialDelay(float DelayTime, bool defeated) {
    // The step is read after this wait, so ShowTutorial judges the step as it stands then, not as
    // it was when the delay began.
    co_await tw::Wait(DelayTime);
    ShowTutorial(defeated);
}
