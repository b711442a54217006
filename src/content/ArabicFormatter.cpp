#include "content/ArabicFormatter.h"

#include "platform/text/RightToLeft.h"

std::string ArabicFormatter::ReverseString(std::string_view s) {
    if (tw::HasRightToLeftLetters(s))
        return tw::ToVisualOrder(s, tw::BaseDirection::RightToLeft);
    return std::string(s);
}

void ArabicFormatter::SetRtl() {
    if (!txt)
        txt = GetComponent<tw::Text>();
    if (tw::Text* label = txt.get())
        label->text = ReverseString(label->text);
}
