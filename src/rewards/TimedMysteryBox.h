// The free timed box of the home screen: when its countdown is over it glows, and a press
// draws its coins, gems and lifelines from the editor's ranges, reveals and pays them, and the
// next period begins.
#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

class TimerReward;
class MysteryBoxManager;

class TimedMysteryBox : public tw::Component {
public:
    tw::Ref<TimerReward> timer;
    tw::Ref<MysteryBoxManager> mbm;
    tw::Ref<tw::GameObject> glow;
    tw::Ref<tw::GameObject> boxAnimation;  // the box itself, shaken as it opens
    std::array<tw::Vec2Int, 3> amounts{};  // coins, gems, lifelines: x to y - 1

    void ReceiveReward();
    void Done(bool active);
};
