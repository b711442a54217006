// The home screen's bottom tab bar: the selected tab's picture grows and rises, the others
// return to their resting size; the profile tab shows the player's avatar.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class HomeLowerBarBtns : public tw::Component {
public:
    tw::Vec2 defaultSize{170, 170};
    tw::Vec2 selectedSize{250, 250};
    tw::Vec2 selectedOffset{0, 40};
    tw::Ref<tw::Image> profileImageBottom;

    // The tab's first child at the selected size and offset; every other tab of the bar
    // (this object's children) at rest.
    void Selected(tw::GameObject* tab);
    void UnSelect(tw::GameObject* tab);

protected:
    void Start() override;
};
