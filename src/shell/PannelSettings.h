// Brings one of a set of sliding panels to the front, replaying its opening slide.
#pragma once

#include <vector>

#include "platform/engine/World.h"

class PannelSettings : public tw::Component {
public:
    std::vector<tw::Ref<tw::GameObject>> pannels;

    // Unless panel i already shows in front of its siblings: resets its slide, shows it and
    // makes it the last child (drawn on top).
    void BringFront(int i);
};
