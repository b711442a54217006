// The rematch after a lost match: the offer, the wait for the opponent's answer, the accepted
// challenge that restarts the match against the same opponent, and the way out.
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Random.h"
#include "platform/ui/OptionalRefs.h"
#include "services/AnalyticsEvents.h"

namespace {

using tw::ui::SetText;
using tw::ui::Show;

// Both bounds are meant inclusively, hence the + 1 in ChallengeOpponent: the wait is 10 to 14
// seconds.
constexpr int kShortestWait = 10;
constexpr int kLongestWait = 14;
constexpr double kAcceptedSeconds = 1;
constexpr double kFullPanelSeconds = 2;

}  // namespace

// Offers a rematch after a loss; a win or a tie goes straight on to the game-over loading panel.
// The panels and the timer text are reset so that nothing of an earlier offer shows.
void gameplay::OpenRematchPanel() {
    gamemanagermain* gm = Controller();
    if (CheckResult() != VersusResult::Loss) {
        if (gm)
            gm->ShowGamoverLoadingPanel();
        return;
    }
    Show(ReMatchPanel, true);
    Show(ReMatchWaitPanel, false);
    Show(RematchDeniedPanel, false);
    SetText(RematchWaitTimerText, "0");
}

void gameplay::ChallengeOpponent() {
    analytics::Send("ButtonClicked", "RematchOK");
    Show(ReMatchPanel, false);
    Show(ReMatchWaitPanel, true);
    Show(RematchDeniedPanel, false);
    if (gamemanagermain* gm = Controller())
        gm->AudiosForButtons(1);
    // Indicators lit by a previous countdown are hidden, because RematchWait just switches them
    // on.
    for (auto& step : RematchWaitTimer)
        Show(step, false);
    const int wait = tw::Random::Range(kShortestWait, kLongestWait + 1);
    // The old countdown is stopped before a new one starts; otherwise two could run side by side
    // and each would start the match again.
    StopCoroutine(RematchTimerCoroutine);
    RematchTimerCoroutine = StartCoroutine(RematchWait(wait));
}

// Counts up once a second, lighting one indicator and updating the number, then starts
// RematchAccepted as a separate routine. Stopping RematchTimerCoroutine therefore cancels the wait
// but not an acceptance already under way.
tw::Routine gameplay::RematchWait(int seconds) {
    for (int waited = 1; waited <= seconds; ++waited) {
        co_await tw::Wait(1);
        // Seconds count from 1 and indicators from 0. If the wait is longer than the row of
        // indicators, the number goes on counting alone.
        if (static_cast<size_t>(waited - 1) < RematchWaitTimer.size())
            Show(RematchWaitTimer[waited - 1], true);
        SetText(RematchWaitTimerText, std::to_string(waited));
    }
    // The simulated opponent always takes up a challenge.
    StartCoroutine(RematchAccepted());
}

tw::Routine gameplay::RematchAccepted() {
    Show(ReMatchPanel, false);
    Show(ReMatchWaitPanel, false);
    Show(RematchDeniedPanel, false);
    gamemanagermain* gm = Controller();
    if (gm)
        gm->AudiosForButtons(4);
    analytics::Send("Rematch Accepted");
    Show(ChallengeAcceptedPanel, true);
    TurnOffRibbons();
    co_await tw::Wait(kAcceptedSeconds);
    Show(ReMatchPanelFull, true);
    Show(ChallengeAcceptedPanel, false);
    co_await tw::Wait(kFullPanelSeconds);
    // The controller is fetched again because three seconds of waiting have passed since the first
    // lookup. The full panel stays up until both StartUp calls have run, so it covers the reset.
    if (gamemanagermain* controller = Controller())
        controller->StartUp();
    StartUp();
    Show(ReMatchPanelFull, false);
}

void gameplay::ReturnToMenu() {
    analytics::Send("ButtonClicked", "RematchNoButton");
    Show(ReMatchPanel, false);
    Show(ReMatchWaitPanel, false);
    Show(RematchDeniedPanel, false);
    // Without this, a countdown still running would end in RematchAccepted and restart the match
    // after the player had declined.
    StopCoroutine(RematchTimerCoroutine);
    gamemanagermain* gm = Controller();
    if (gm) {
        gm->AudiosForButtons(1);
        gm->ShowGamoverLoadingPanel();
    }
}

// The counterpart of RematchAccepted: it leaves the denied panel as the one visible of the three
// and starts no new match.
void gameplay::RematchRejected() {
    analytics::Send("Rematch Rejected");
    if (gamemanagermain* gm = Controller())
        gm->AudiosForButtons(3);
    Show(ReMatchPanel, false);
    Show(ReMatchWaitPanel, false);
    Show(RematchDeniedPanel, true);
}
