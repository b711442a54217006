// Lays a row out as a right-to-left language reads it: while such a language is chosen, the
// object's children take their mirror places (left and right swapped about the middle), their
// labels' alignment turns, bars filled from left to right fill from the right (in the object
// and all below it), and the object itself may turn half round (an arrow that points back then
// points the other way).
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class RightToLeftMirror : public tw::Component {
public:
    bool turnItself = false;  // the object turns half round too

    // Lays the children out for the chosen language (also on every language change).
    void Apply();

protected:
    void Start() override;

private:
    struct Placed {
        tw::Ref<tw::GameObject> object;
        tw::Vec2 anchorMin, anchorMax, pivot;
        float x = 0;
        std::vector<std::pair<tw::Ref<tw::Text>, tw::TextAnchor>> labels;
    };
    std::vector<Placed> placed_;
    std::vector<std::pair<tw::Ref<tw::Image>, int>> bars_;  // with their own fill origin
    float rotation_ = 0;
    bool mirrored_ = false;
};
