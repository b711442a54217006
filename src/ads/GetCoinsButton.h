// The get-coins button: its click asks for a rewarded ad marked as a get-coins ad, and the ad's
// reward puts its coins in the wallet.
#pragma once

#include "platform/engine/Component.h"

class GetCoinsButton : public tw::Component {
public:
    int coins = 100;  // paid for a watched ad; set in the scene

    void OnClick();
    // The reward of a watched get-coins ad: the coins of the button on screen, with the
    // wallet's fly-out. Nothing when the button's screen has gone.
    static void PayReward();

protected:
    void Start() override;
};
