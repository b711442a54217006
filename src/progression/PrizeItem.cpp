#include "progression/PrizeItem.h"

#include "player/PGameManager.h"

void PrizeItem::Initialize(int added_bet) {
    actual_reward_amt = added_bet * amt;
    if (tw::Text* label = amt_text.get()) {
        std::string text = currency_string + std::to_string(actual_reward_amt);
        // The level map asks every frame; the label only changes with the amount.
        if (label->text != text)
            label->text = std::move(text);
    }
}

void PrizeItem::ProvideReward() {
    PGameManager* wallet = PGameManager::instance.get();
    if (!wallet)
        return;
    if (type == PrizeType::Coin)
        wallet->AddCoinCaller(actual_reward_amt, "add", true, true);
    else if (type == PrizeType::Gem)
        wallet->AddRemoveGems(actual_reward_amt, true, true);
}
