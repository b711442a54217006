// A prize shown on a level's panel (coins or gems): its base amount, the amount after the
// stake multiplier with its label, and the grant of that amount.
#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "player/PrizeType.h"

class PrizeItem : public tw::Component {
public:
    PrizeType type = PrizeType::Coin;  // coins or gems
    int amt = 0;                       // base amount
    std::string currency_string = "$";
    int actual_reward_amt = 0;  // amt times the multiplier of the last Initialize
    tw::Ref<tw::Text> amt_text;

    // The amount becomes added_bet x amt and the label shows the currency prefix with it.
    void Initialize(int added_bet);
    // Adds actual_reward_amt coins or gems to the wallet, counted in with sound and fly-out;
    // any other prize kind grants nothing.
    void ProvideReward();
};
