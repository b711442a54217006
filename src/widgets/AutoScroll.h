// Moves a scroll bar back and forth on its own while enabled (a decorative scroll).
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Controls.h"

class AutoScroll : public tw::Component {
public:
    float scroll_speed = 0;  // scroll-bar lengths per second; 0 stands still
    tw::Ref<tw::Scrollbar> scroll_bar;

protected:
    void Update() override;
};
