// Attaches an object to the narrower of two labels once they have their sizes (the object
// keeps its place relative to its new parent).
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class RectTrAlignToText : public tw::Component {
public:
    tw::Ref<tw::Text> text1, text2;
    tw::Ref<tw::GameObject> toUpdate;

    // Stops a pending alignment and aligns again a frame from now.
    void Adapt();

protected:
    void Start() override { Adapt(); }

private:
    tw::Routine Align();
};
