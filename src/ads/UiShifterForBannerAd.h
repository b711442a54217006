// One element that a banner layout shifter moves, with the share of the banner's height.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct UiShifterForBannerAd {
    tw::Ref<tw::GameObject> elementToShift;
    float factorToHeightOfBanner = 1;
};
