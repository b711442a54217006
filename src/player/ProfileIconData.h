// One avatar tile of the profile screen: the parts the screen sets (picture, price, coin
// badge, the normal, selected and discount frames) and whether the avatar is owned.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class ProfileIconData : public tw::Component {
public:
    tw::Ref<tw::Image> profileIcon;
    tw::Ref<tw::Text> price;
    tw::Ref<tw::GameObject> coin;
    tw::Ref<tw::Image> NormalGraphics, SelectedGraphics, discountGraphics;
    bool isVisible = false;  // an owned avatar
};
