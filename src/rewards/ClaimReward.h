// A claim button paying fixed coins and gems.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"

class ClaimReward : public tw::Component {
public:
    tw::Ref<tw::Button> button;
    int coins = 0;
    int gems = 0;

    void Clicked();

protected:
    void Start() override;
};
