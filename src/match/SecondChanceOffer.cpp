#include "match/SecondChanceOffer.h"

#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/ui/OptionalRefs.h"
#include "services/AnalyticsEvents.h"
#include "services/GameManager.h"

namespace {

using tw::ui::Show;

constexpr float kDeclinedResultDelay = 2;

}  // namespace

void SecondChanceOffer::Offer(SecondChance chance, int button) {
    if (chance == SecondChance::Free)
        Show(owner_.FirstMistake, true);
    else if (chance == SecondChance::ForAdvert)
        TryAgainPanelActive(button);
    if (chance != SecondChance::None)
        state_.paused = true;
}

void SecondChanceOffer::TryAgainPanelActive(int button) {
    Show(owner_.tryAgainPanel, true);
    button_ = button;
    state_.paused = true;
}

void SecondChanceOffer::TryAgainWatch() {
    analytics::Send("ButtonClicked", "TryAgainWatchVideo");
    matchlinks::PlayClickSound();
    Show(owner_.tryAgainPanel, false);
    if (GameManager* manager = GameManager::Instance.get())
        manager->ShowRewarded(ad::TryAgainReward{});
}

void SecondChanceOffer::TryAgainRewardEarned() {
    state_.paused = false;
    analytics::Send("Another chance");
    owner_.timer().Resume();
}

void SecondChanceOffer::OnTryAgainNoThanks() {
    analytics::Send("ButtonClicked", "TryAgainWatchVideoNoThanks");
    matchlinks::PlayClickSound();
    Show(owner_.tryAgainPanel, false);
    if (gameplay* questions = owner_.GetComponent<gameplay>())
        questions->FinalAnswerWrong(button_);
    if (MillionThemeHandler* ladder = owner_.GetComponent<MillionThemeHandler>())
        ladder->TakeRoundResult(AnswerResult::Wrong, kDeclinedResultDelay);
}

void SecondChanceOffer::OnTryAgainButtonClicked() {
    owner_.AudiosForButtons(1);
    analytics::Send("Another chance on first match");
    analytics::Send("ButtonClicked", "ChancePanelOKClicked");
    Show(owner_.FirstMistake, false);
    state_.paused = false;
    owner_.timer().Resume();
}
