// One rung of the prize ladder: its background, the display value, the coin picture and the
// coin prize, dimmed once the player has passed it.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class QuestionButton : public tw::Component {
public:
    tw::Ref<tw::Image> ParentImage;
    tw::Ref<tw::Text> DollarAmount;
    tw::Ref<tw::Image> CoinImage;
    tw::Ref<tw::Text> CoinAmount;

    // All four in white at 20 % opacity.
    void ReduceAlphaColor();
    // The background opaque white, the other three fully opaque in their own colours.
    void ResetAlphaColor();
};
