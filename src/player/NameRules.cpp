#include "player/NameRules.h"

#include "platform/text/UnicodeCategory.h"

std::string CheckPlayerName(std::string_view name) {
    const std::u16string units = tw::ToUtf16(name);
    for (char16_t unit : units)
        if (tw::IsSymbolOrPunctuation(unit))
            return "Please, don't use any specical characters.";
    if (units.size() < 3)
        return "Username is too short!";
    return "";
}

std::string FitPlayerName(std::string_view name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (starts && ++characters > cloud::kMaxPlayerNameCharacters)
            return std::string(name.substr(0, i));
    }
    return std::string(name);
}
