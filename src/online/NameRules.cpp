/*
 * Refuses a player name for a symbol or punctuation mark first, then for fewer than three UTF-16
 * units; an empty result means it passes.
 */
#include "online/NameRules.h"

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
