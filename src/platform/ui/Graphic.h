// Drawn interface elements: the common base (colour, hit testing) and the picture and text
// label components.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace tw {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether a press on this element is caught by it (and so by the controls above it).
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left or bottom (or top for radial), 1: the other side
    float fillAmount = 1;
    bool preserveAspect = false;
    // 9-slice borders in picture pixels (left, bottom, right, top) for sliced drawing.
    float border[4] = {0, 0, 0, 0};
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    std::string font = "default";
    int fontSize = 44;
    bool bold = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Shrink to fit the rectangle, down to `minFontSize`.
    bool bestFit = false;
    int minFontSize = 32;
    float lineSpacing = 1;

    Text() { raycastTarget = false; }
};

}  // namespace tw
