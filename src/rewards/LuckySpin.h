// The lucky wheel of the home screen: a spin costs a price that rises with every spin made;
// the wheel speeds up for a random time, slows to a stop, and a probe from the pointer reads
// the segment beneath it, whose prize the player then claims.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LuckySpin : public tw::Component {
public:
    int coin_required = 100;
    int spin_cost = 0;
    tw::Ref<tw::GameObject> spinBoard;
    tw::Ref<tw::GameObject> picker_spwan_point;
    float ray_length = 2;
    float spinSpeed = 0;
    float max_spinSpeed = 3;
    tw::Vec2 spinTime_Range{2, 5};
    float spin_time = 0;
    float deacceleration_speed = 5;
    bool start_spinning = false, started_spinning = false, select_reward = false;
    bool newHit = false, prevHit = false;
    tw::Ref<tw::GameObject> newHit_GO, prevHit_GO;
    int itemType = 0;
    int reward_value = 0;
    tw::Ref<tw::Text> coin_required_text;
    tw::Ref<tw::GameObject> reward_pop_screen;
    tw::Ref<tw::Text> reward_amount_text;
    tw::Ref<tw::Image> reward_item_image;

    void Spin();
    // Pays the prize read from the wheel: coins for a coin segment, gems for a gem segment.
    void Claim();
    // The same, twice over (after a rewarded advert).
    void DoubleClaim();
    // Offers the rewarded advert that pays the prize twice; "No ads available." without one.
    void WatchForDouble();

protected:
    void Update() override;

private:
    void Pay(int times);
    void PriceAndStart();
    void SpinStep(float dt);
    void Probe();
};
