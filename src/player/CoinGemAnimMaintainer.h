// The coin and gem fly-out: pieces made from a template leave this object one after another
// and fly to the marker of the counter they fill, where they vanish. The amount only sizes
// the effect; the wallet counts the real amount in.
#pragma once

#include "platform/engine/World.h"

class CoinGemAnimMaintainer : public tw::Component {
public:
    tw::ObjectTemplate coinTemplate, gemTemplate;
    tw::Ref<tw::GameObject> coinTarget, gemTarget;  // markers on the two counters
    float flightTime = 0.6f;                        // seconds from here to the marker
    float spacing = 0.03f;                          // seconds between two pieces
    int maxPieces = 20;

    // Chooses the pieces and the marker of the next PlayAnim.
    void SetupCoinAnim();
    void SetupGemAnim();
    // Sends min(amount, maxPieces) pieces; nothing without a template or a marker.
    void PlayAnim(int amount);

private:
    const tw::ObjectTemplate* template_ = nullptr;
    tw::Ref<tw::GameObject> target_;
};
