// One flip card of the learn screen: the flag with the country's name and capital on its
// front, the flag with the currency symbol on its back, and the part that turns.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LearnFlagData : public tw::Component {
public:
    tw::Ref<tw::Text> countryName;  // rich text
    tw::Ref<tw::Text> capital;      // rich text
    tw::Ref<tw::Text> currency;
    tw::Ref<tw::Image> frontflag;
    tw::Ref<tw::Image> backFlag;
    bool isFrontFacing = true;
    tw::Ref<tw::GameObject> _Card;  // turns about its horizontal axis
    tw::Ref<tw::GameObject> _CardFront;
    tw::Ref<tw::GameObject> _CardBack;

    // Shows one face and hides the other.
    void ShowFace(bool front);
};
