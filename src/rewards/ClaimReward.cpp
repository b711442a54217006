#include "rewards/ClaimReward.h"

#include "rewards/FixedReward.h"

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
    fixedreward::Pay(coins, gems);
}
