// A country of the content document: its flag code, currency symbol, learn pack, and its name
// and capital in every supported language.
#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

// A country's name and capital in one language.
struct LanguagePack {
    std::string langId;
    std::string name;
    std::string capital;
};
TW_JSON_FIELDS(LanguagePack, langId, name, capital)

struct CountriesData {
    std::string id;
    std::string countryCode;
    std::string currencyCode;
    std::string currrencySymbol;
    // Column i of every country holds the same language.
    std::vector<LanguagePack> language;
    std::string name;
    std::string learnPackName;
};
TW_JSON_FIELDS(CountriesData, id, countryCode, currencyCode, currrencySymbol, language, name,
               learnPackName)
