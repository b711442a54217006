#include "rewards/ClaimReward.h"

#include "player/PGameManager.h"

void ClaimReward::Start() {
    if (tw::Button* b = button.get()) {
        tw::Ref<ClaimReward> self(this);
        b->onClick.Connect(gameObject(), [self] {
            if (self)
                self->Clicked();
        });
    }
}

void ClaimReward::Clicked() {
    PGameManager* wallet = PGameManager::instance.get();
    if (!wallet)
        return;
    if (coins > 0)
        wallet->AddCoinCaller(coins, "add", false, false);
    if (gems > 0)
        wallet->AddRemoveGems(gems, true, false);
}
