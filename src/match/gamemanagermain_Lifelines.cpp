// The match's side of the lifelines: their indicators and the stocks kept in the profile.
#include "match/MatchLinks.h"
#include "match/gamemanagermain.h"

namespace {

void HideParents(const std::vector<tw::Ref<tw::GameObject>>& markers) {
    for (auto& ref : markers)
        if (tw::GameObject* marker = ref.get())
            if (tw::GameObject* parent = marker->parent())
                parent->SetActive(false);
}

}  // namespace

void gamemanagermain::HideAllIndicator() {
    HideParents(SecondModeExpert);
    HideParents(SecondModeAudience);
    HideParents(StatementModeExpert);
    HideParents(StatementModeAudience);
}

void gamemanagermain::UpdateLifeLineButtons() {
    matchlinks::StoreLifelines(
        {fiftyFiftyCount, shuffleCount, audienceVoteCount, expertSuggestCount});
    matchlinks::SaveProfile();
}
