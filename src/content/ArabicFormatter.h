// Prepares a label's right-to-left text for a renderer that draws from left to right: Arabic
// is shaped into its display forms and put in visual order, any other text is reversed.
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

    // Arabic text shaped and turned into visual order; other text with its characters
    // (whole code points) reversed.
    static std::string ReverseString(std::string_view s);
    // Holds a character of the Arabic blocks or of their presentation forms.
    static bool IsArabic(std::string_view s);
};
