// One question of a match: showing it with its time bar, the press on an option and its
// judgement.
#include <algorithm>

#include "ads/AdsController.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Tween.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/OptionalRefs.h"
#include "services/GameManager.h"

namespace {

// ShowTimeBar divides the seconds left by this value, so a question timer of another length would
// put the marker in the wrong place.
constexpr float kQuestionSeconds = 20;
constexpr float kResultDelay = 2;
const tw::Color kRed{1, 0, 0, 1};

bool RewardedAdLoaded() {
    AdsController* ads = AdsController::Instance.get();
    return ads && ads->IsRewardedAdLoaded();
}

using tw::ui::Show;

}  // namespace

// Writes a text in the direction of the interface language; right-to-left text is converted and
// gets its own font. A null label is ignored, so callers can pass a reference's pointer without
// testing it.
void gameplay::ShowOnLabel(tw::Text* label, const std::string& text) const {
    if (!label)
        return;
    GameManager* manager = GameManager::Instance.get();
    if (manager && manager->isRtl) {
        label->text = matchlinks::RightToLeft(text);
        label->font = MyradPro;
    } else {
        label->text = text;
    }
}

void gameplay::ClearMarks() {
    for (int i = 0; i < 4; ++i) {
        Show(answerTick[i], false);
        Show(answerCross[i], false);
    }
}

void gameplay::ShowMark(int button, bool right) {
    // Indices outside the four options are ignored, which lets FinalAnswerWrong pass on a number
    // that is not a button.
    if (button < 0 || button > 3)
        return;
    Show(right ? answerTick[button] : answerCross[button], true);
}

void gameplay::EnableMode3UI() {
    Show(GameMode3UI, true);
    Show(GameMode1UI, false);
    Show(GameMode2UI, false);
}

void gameplay::StartTimeBar() {
    if (tw::GameObject* marker = millionaireLineSlider.get())
        marker->transform.anchoredPosition = {};
}

// Places the marker from the time left alone, without building on its previous position, so
// skipped or uneven updates add no drift.
void gameplay::ShowTimeBar(float secondsLeft) {
    tw::GameObject* marker = millionaireLineSlider.get();
    tw::GameObject* end = LineSliderEndpoint.get();
    if (!marker || !end)
        return;
    // From its start (where StartTimeBar puts it) straight towards the end point.
    marker->transform.anchoredPosition = {};
    // The start is read after the marker has been put back to its origin; reading it earlier would
    // measure from wherever the last update left it.
    const tw::Vec3 from = tw::Layout::WorldPosition(marker);
    const tw::Vec3 to = tw::Layout::WorldPosition(end);
    // With 15 of 20 seconds left, this is 0.25, a quarter of the way. Clamping keeps the marker
    // between the two ends when the time is above 20 or below 0.
    const float gone = std::clamp(1 - secondsLeft / kQuestionSeconds, 0.f, 1.f);
    tw::Layout::SetWorldPosition(marker, from + (to - from) * gone);
}

// Prepares a fresh round and shows the deck entry at the player's current step. The counters and
// the timer are reset even when the deck is empty; the question and options are then left as they
// were.
void gameplay::DeployQuestionForStatementMode() {
    gamemanagermain* gm = Controller();
    if (gm) {
        gm->timer().ShowAllSegments();
        gm->adwatching = false;
    }
    hintsPerQuestionUsed = 0;
    playerAnswered = false;
    ++currentquestionno;

    if (gm)
        gm->timer().Refill();
    StartTimeBar();
    if (gm)
        if (auto* panel = gm->modeZeroMainPanel.get()) {
            // Switching the panel off and on activates it afresh even if it was already showing.
            panel->SetActive(false);
            panel->SetActive(true);
        }

    if (StatementQuestionList.empty())
        return;
    // A negative step is raised to 0 before the cast, because an unsigned index would turn -1 into
    // a huge number.
    size_t step = static_cast<size_t>(std::max(State().step, 0));
    // A step past the deck (a restart after the fourteenth answer) asks the first entry.
    if (step >= StatementQuestionList.size())
        step = 0;
    const Statements* statement = StatementQuestionList[step];
    onScreen_ = statement;
    // Judging an answer tints the question text, so it goes back to white for the new one.
    if (auto* question = QuestionMode3.get())
        question->color = tw::Color::White();
    ShowOnLabel(QuestionMode3.get(), statement->statement);

    ClearMarks();
    for (int i = 0; i < 4; ++i) {
        // Options faded by a lifeline or a second chance return to full opacity over 0.2 seconds.
        if (auto* group = buttoncanvasGroupMode3[i].get())
            tw::Tweens::Alpha(group->gameObject(), 1, 0.2f);
        if (auto* button = FlagButtonMode3[i].get())
            button->interactable = true;
        if (auto* image = ButtonImageMode3[i].get())
            image->color = normalbuttoncolormode2;
    }
    ShowArrangement(deck::ArrangeOptions(*statement));
}

void gameplay::LoadQuestionAfterRound() {
    // The mode is held in three places, here, in the controller and behind matchlinks, and they
    // are set together so that they agree.
    gamemode = 2;
    if (gamemanagermain* gm = Controller())
        gm->gamemode = 2;
    matchlinks::SetGameMode(2);
    DeployQuestionForStatementMode();
    EnableMode3UI();
}

// Gives the feedback for a press: sound, answer time and a short squeeze of the button. It judges
// nothing; AnswerClicked does that.
void gameplay::AnswerClickedFirst(int buttonnorec) {
    if (gamemanagermain* gm = Controller()) {
        gm->AudiosForButtons(1);
        gm->CountAnswerTime();
    }
    if (buttonnorec < 0 || static_cast<size_t>(buttonnorec) >= flagbutton.size())
        return;
    tw::GameObject* button = flagbutton[buttonnorec].get();
    if (!button)
        return;
    // The callback runs after this method has returned, so it captures a reference it can test and
    // a copy of the speed.
    tw::Ref<tw::GameObject> pressed = button;
    float speed = animationSpeed;
    tw::Tweens::Scale(button, {0.9f, 0.95f, 1}, speed).setOnComplete([pressed, speed] {
        if (pressed)
            tw::Tweens::Scale(pressed.get(), {1, 1, 1}, speed);
    });
}

// Judges the pressed option and takes one of three paths: right, wrong with a second chance, or
// finally wrong. The first two index the button arrays directly, so they need buttonno to be 0 to
// 3.
void gameplay::AnswerClicked(int buttonno) {
    gamemanagermain* gm = Controller();
    MillionThemeHandler* rungs = Ladder();
    // The clock stops before judging, so it does not run on while the result is shown.
    if (gm)
        gm->timer().Stop();
    playerAnswered = true;

    const matchrules::Judgement judged = matchrules::JudgeAnswer(
        State(), buttonno, rightanswerbutton, tw::PlayerPrefs::GetInt("IsTutorialShown") == 0,
        RewardedAdLoaded());
    OnAnswerClicked.Invoke(judged.right);

    if (judged.right) {
        matchlinks::UpdateXp(1);
        ++correctQuestions;
        if (gm)
            gm->adwatching = true;
        if (auto* p = particlea.get())
            p->Play();
        if (auto* p = particleb.get())
            p->Play();
        if (auto* question = QuestionMode3.get())
            question->color = rightanswercolor;
        if (auto* image = ButtonImageMode3[buttonno].get())
            image->color = rightanswercolor;
        if (auto* label = FlagAnswerTextMode3[buttonno].get())
            label->color = tw::Color::White();
        if (gm)
            gm->IncreaseCoins();
        // All four buttons are locked so that the question cannot be answered twice; the right one
        // keeps a highlight and the others turn to the disabled colour.
        for (int i = 0; i < 4; ++i) {
            if (auto* button = FlagButtonMode3[i].get()) {
                button->interactable = false;
                if (auto* image = button->targetGraphic.get())
                    image->color = i == buttonno ? rightbuttoncolor : disabledcolor;
            }
        }
        ShowMark(buttonno, true);
    } else if (judged.chance != SecondChance::None) {
        if (gm)
            gm->secondChance().Offer(judged.chance, buttonno);
        // Just the pressed option is taken out. The others stay playable and the right one is not
        // revealed, since the player may still try again.
        if (auto* button = FlagButtonMode3[buttonno].get())
            button->interactable = false;
        if (auto* group = buttoncanvasGroupMode3[buttonno].get())
            tw::Tweens::Alpha(group->gameObject(), 0.2f, 1);
        ShowMark(buttonno, false);
    } else {
        FinalAnswerWrong(buttonno);
    }

    if (gm) {
        gm->HideAllIndicator();
        // The step is read after the judgement; the way out appears once the player has at least
        // matched the opponent.
        if (State().step >= State().opponent)
            Show(gm->backbtn, true);
    }
    // Stored before the return below, so the count is kept even when there is no ladder to
    // animate.
    matchlinks::StoreCorrectQuestions(correctQuestions);
    if (!rungs)
        return;
    // A second chance holds the ladder until it is taken or declined.
    if (judged.chance != SecondChance::None)
        rungs->SetQuestionResult(judged.result);
    else
        rungs->TakeRoundResult(judged.result, kResultDelay);
}

// Ends the question as lost: locks all options, reveals the right one and marks the pressed one. A
// number that matches no button still reveals the right answer.
void gameplay::FinalAnswerWrong(int buttonno) {
    for (int i = 0; i < 4; ++i) {
        tw::Button* button = FlagButtonMode3[i].get();
        if (!button)
            continue;
        button->interactable = false;
        auto* image = button->targetGraphic.get();
        if (image && i == rightanswerbutton)
            image->color = rightbuttoncolor;
        if (image && i == buttonno)
            image->color = WrongColor;
    }
    if (auto* question = QuestionMode3.get())
        question->color = kRed;
    ShowMark(rightanswerbutton, true);
    // Skipped when both indices are the same, so one button does not carry a tick and a cross
    // together.
    if (buttonno != rightanswerbutton)
        ShowMark(buttonno, false);
}

void gameplay::DisplayQuestionRewardDetails(int index) {
    // The index counts rungs from 0, and the check keeps it inside the dollar and coin tables read
    // below.
    if (index < 0 || index >= ladder::kRungs)
        return;
    if (auto* label = DollarText3.get())
        label->text = ladder::DollarText(dollarPoints[index]);
    if (auto* label = CoinText3.get())
        label->text = std::to_string(coinPoints[index]);
}

// Locks the options without touching colours, opacity or marks, so the question stays on screen as
// it was.
void gameplay::DisableAnswerButtons() {
    for (auto& ref : FlagButtonMode3)
        if (tw::Button* button = ref.get(); button && button->interactable)
            button->interactable = false;
}
