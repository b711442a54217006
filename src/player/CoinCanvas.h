// The wallet's counters on a screen: coins, gems and coins ever earned, in counter text. They
// follow the balances by themselves, whatever changed them.
#pragma once

#include <cstdint>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class CoinCanvas : public tw::Component {
public:
    tw::Ref<tw::Text> coin_text;
    tw::Ref<tw::Text> gem_text;
    tw::Ref<tw::Text> winning_text;

    // Shows the live profile's balances in the labels that are present.
    void UpdateText();

protected:
    void Start() override { UpdateText(); }
    void Update() override;

private:
    int64_t shownCash_ = -1, shownGems_ = -1, shownEarned_ = -1;
};
