#include "rewards/FixedReward.h"

#include "player/PGameManager.h"

namespace fixedreward {

void Pay(int coins, int gems) {
    PGameManager* wallet = PGameManager::instance.get();
    if (!wallet)
        return;
    if (coins > 0)
        wallet->AddCoinCaller(coins, "add", false, false);
    if (gems > 0)
        wallet->AddRemoveGems(gems, true, false);
}

}  // namespace fixedreward
