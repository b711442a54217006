// The duel around a match as far as the match needs it: the opponent's strength, the result
// of the climb, the ribbons, and the hand-over to the end sequence.
#include "content/AllLists.h"
#include "match/MatchLinks.h"
#include "match/MillionThemeHandler.h"
#include "match/gamemanagermain.h"
#include "match/gameplay.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"

void gameplay::DrawOpponentStrength() {
    const Settings* settings =
        allLists_ && allLists_->_settings ? allLists_->_settings.get() : nullptr;
    if (matchlinks::GamePlayedCount() >= 2 && settings)
        enemyrightquestions =
            tw::Random::Range(settings->minQuestionToFail, settings->maxQuestionToFail + 1);
    else
        enemyrightquestions = tw::Random::Range(4, 7);
}

int gameplay::CheckResult() const {
    const int reached = ladder_ ? ladder_->currentPos : 0;
    if (reached > enemyrightquestions)
        return 1;
    if (reached == enemyrightquestions)
        return 3;
    return 2;
}

void gameplay::TurnOnRibbons(tw::GameObject* ribbon) {
    if (!ribbon)
        return;
    ribbon->SetActive(true);
    if (auto* animator = ribbon->GetComponent<tw::Animator>())
        animator->SetTrigger("Start");
}

void gameplay::TurnOffRibbons() {
    for (auto* ribbon : {winRibbon.get(), tieRibbon.get(), lostRibbon.get()})
        if (ribbon)
            ribbon->SetActive(false);
}

tw::Routine gameplay::ShowChestIndicatorAnimation(float delay) {
    co_await tw::Wait(delay);
    TurnOffRibbons();
    if (auto* indicator = ChestIndicatorContainer.get()) {
        indicator->SetActive(true);
        if (auto* animator = indicator->GetComponent<tw::Animator>())
            animator->SetTrigger("First");
    }
}

void gameplay::OpenRematchPanel() {
    if (gamemanagermain* gm = Controller())
        gm->ShowGamoverLoadingPanel();
}

void gameplay::Add100CoinStart() {
    if (auto* panel = Plus100CoinPanel.get())
        panel->transform.localScale = {0, 0, 1};
}
