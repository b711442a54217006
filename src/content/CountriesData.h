// A country of the content document: its flag code, currency symbol, learn pack, and its name
// and capital in every supported language.
#pragma once

#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

// A country's name and capital in one language.
struct LanguagePack {
    tw::json::Text langId;
    tw::json::Text name;
    tw::json::Text capital;
};
TW_JSON_FIELDS(LanguagePack, langId, name, capital)

struct CountriesData {
    tw::json::Text id;
    tw::json::Text countryCode;
    tw::json::Text currencyCode;
    tw::json::Text currrencySymbol;
    // Column i of every country holds the same language.
    std::vector<LanguagePack> language;
    tw::json::Text name;
    tw::json::Text learnPackName;
};
TW_JSON_FIELDS(CountriesData, id, countryCode, currencyCode, currrencySymbol, language, name,
               learnPackName)
