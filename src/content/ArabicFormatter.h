// Prepares a label's right-to-left text for a renderer that draws from left to right: text with
// right-to-left letters is shaped into its display forms and put in visual order (words in
// Latin letters and numbers inside it still read left to right); any other text, such as an
// English name or a number, is left as it was written.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class ArabicFormatter : public tw::Component {
public:
    tw::Ref<tw::Text> txt;

    // Replaces the label's text by ReverseString of it.
    void SetRtl();

    // Text with right-to-left letters shaped and turned into visual order; any other text
    // (including text already prepared, in presentation forms) unchanged.
    static std::string ReverseString(std::string_view s);
};
