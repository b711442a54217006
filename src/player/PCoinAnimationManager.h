// A burst of coins: copies of a coin template leave a spawn point one every 0.1 s, sit under
// the coin holder and fly to the end point; each arrival removes the oldest coin still out.
#pragma once

#include <deque>

#include "platform/engine/World.h"

class PCoinAnimationManager : public tw::Component {
public:
    tw::ObjectTemplate coinTemplate;
    int particle_number = 10;
    float anim_Speed = 0.8f;  // seconds of one coin's flight
    tw::Ref<tw::GameObject> coin_holder;
    tw::Ref<tw::GameObject> endPoint;

    void BrustCoins(tw::GameObject* spwan_Point);

private:
    tw::Routine Burst(tw::Vec3 from);
    void CoinArrived();

    std::deque<tw::Ref<tw::GameObject>> spawned_;
};
