// The lifelines' effects on the question on screen: answers removed, the audience's shares,
// the paid hints.
#include <string>
#include <vector>

#include "match/AudienceShares.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

namespace {

constexpr float kRemovedAlpha = 0.2f;
constexpr float kFadeSeconds = 1;
constexpr double kBarDelay = 0.6;
// Counted from the end of kBarDelay and including the one-second rise, so a bar rests for about
// one second and its routine ends after roughly 2.6 seconds.
constexpr double kBarSeconds = 2;
constexpr int kHintsPerQuestion = 3;

std::string Percent(int share) {
    return std::to_string(share) + "%";
}

}  // namespace

// Removes up to two wrong options by walking the four buttons in a circle from a random start.
// With start 3 and right answer 0 it visits 3, 0 and 1, and removes 3 and 1. The result is true
// even if just one could be removed.
bool gameplay::FiftyFifty() {
    const int start = tw::Random::Range(0, 4);
    int removed = 0;
    for (int k = 0; k < 4 && removed < 2; ++k) {
        const int i = (start + k) % 4;
        tw::Button* button = FlagButtonMode3[i].get();
        // Options already disabled, for instance by a hint, are passed over without counting
        // towards the two.
        if (i == rightanswerbutton || !button || !button->interactable)
            continue;
        button->interactable = false;
        if (auto* group = buttoncanvasGroupMode3[i].get())
            tw::Tweens::Alpha(group->gameObject(), kRemovedAlpha, kFadeSeconds);
        ++removed;
    }
    return removed > 0;
}

void gameplay::AudienceVote() {
    // The drawn shares are placed by button using the right answer's index, so the arrangement on
    // screen must be final before the vote.
    const std::array<int, 4> byButton =
        audience::InButtonOrder(audience::Draw(), rightanswerbutton);
    for (int i = 0; i < 4; ++i) {
        if (tw::Slider* bar = voteBars[i].get())
            bar->SetValue(0);
        ShowOnLabel(voteText[i].get(), Percent(byButton[i]));
        // Each bar runs in its own routine, so this method returns while the bars are still
        // waiting to rise.
        StartCoroutine(AnimateVoteBar(i, byButton[i]));
    }
    if (gamemanagermain* gm = Controller())
        gm->AudienceVoteIndicator(byButton);
}

tw::Routine gameplay::AnimateVoteBar(int bar, int share) {
    co_await tw::Wait(kBarDelay);
    ShowOnLabel(voteText[bar].get(), Percent(share));
    const double start = tw::Time::time();
    for (;;) {
        const double elapsed = tw::Time::time() - start;
        // Capping at 1 holds the bar at its share during the rest. A share of 60 stands at 0.3
        // after half a second and at 0.6 from one second on.
        const float t = static_cast<float>(std::min(elapsed, 1.0));
        // The bar rises from empty to its share over the first second, then rests.
        if (tw::Slider* slider = voteBars[bar].get())
            slider->SetValue(share * 0.01f * t);
        if (elapsed >= kBarSeconds)
            break;
        co_await tw::NextFrame();
    }
    if (gamemanagermain* gm = Controller())
        gm->UpdateLifeLineButtons();
}

// Hint 0 answers the question through the same two calls as a press on the right button; hint 1
// disables one random wrong option. Other ids do nothing.
void gameplay::SolveWithHints(int hintid) {
    if (hintid == 0) {
        const int right = rightanswerbutton;
        AnswerClickedFirst(right);
        AnswerClicked(right);
        return;
    }
    // The counter goes back to zero when DeployQuestionForStatementMode shows the next question.
    if (hintid != 1 || hintsPerQuestionUsed >= kHintsPerQuestion)
        return;
    std::vector<int> enabled;
    for (int i = 0; i < 4; ++i)
        if (tw::Button* button = FlagButtonMode3[i].get();
            i != rightanswerbutton && button && button->interactable)
            enabled.push_back(i);
    if (enabled.empty())
        return;
    const int pick = enabled[tw::Random::Range(0, static_cast<int>(enabled.size()))];
    // No null test is needed here, since the list above took in just buttons that exist.
    FlagButtonMode3[pick]->interactable = false;
    if (auto* image = ButtonImageMode3[pick].get())
        image->color = disabledcolor;
    // Counted at the end, so a call that finds no option to remove uses up no hint.
    ++hintsPerQuestionUsed;
}
