// What holds the question clock (the tutorial panel, a pause, the dimming of a lifeline's
// panel, a full-screen advert) and the time-up that ends the question.
#include "ads/AdsController.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"

namespace {

constexpr float kTimeUpDelay = 2;

}  // namespace

bool gamemanagermain::TutorialPanelShown() const {
    return tutorialPanel && tutorialPanel->activeInHierarchy();
}

bool gamemanagermain::QuestionCovered() const {
    const AdsController* ads = AdsController::Instance.get();
    return TutorialPanelShown() || state_.paused ||
           (pausePanel && pausePanel->activeInHierarchy()) ||
           (dimmingBackground && dimmingBackground->activeInHierarchy()) ||
           (ads && ads->FullScreenAdOnScreen());
}

void gamemanagermain::TimeUpEvent() {
    if (gameplay* questions = gameplay_.get())
        questions->DisableAnswerButtons();
    if (MillionThemeHandler* ladder = ladder_.get())
        ladder->TakeRoundResult(AnswerResult::Wrong, kTimeUpDelay);
    if (auto* panel = tutorialPanel.get())
        panel->SetActive(false);
}
