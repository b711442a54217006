#include "content/ArabicFormatter.h"

#include "platform/text/RightToLeft.h"
#include "platform/text/Utf8.h"

bool ArabicFormatter::IsArabic(std::string_view s) {
    for (char32_t c : tw::DecodeUtf8(s))
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFC3F) || (c >= 0xFE70 && c <= 0xFEFC))
            return true;
    return false;
}

std::string ArabicFormatter::ReverseString(std::string_view s) {
    if (IsArabic(s))
        return tw::ToVisualOrder(s, tw::BaseDirection::RightToLeft);
    return tw::ReverseCharacters(s);
}

void ArabicFormatter::SetRtl() {
    if (!txt)
        txt = GetComponent<tw::Text>();
    if (tw::Text* label = txt.get())
        label->text = ReverseString(label->text);
}
