// The question records of the content document: four-option country categories per level,
// text statements (in English, and per language in the other interface languages), and word
// blocks.
#pragma once

#include <vector>

#include "platform/json/Fields.h"
#include "platform/json/Text.h"

// Which of four countries is the right one (each a CountriesData name).
struct TilesModeCategoryData {
    int id = 0;
    tw::json::Text correctAnswer;
    std::vector<tw::json::Text> countries;
};
TW_JSON_FIELDS(TilesModeCategoryData, id, correctAnswer, countries)

// The categories of one level; element k of the list serves level k.
struct TilesMode {
    std::vector<TilesModeCategoryData> data;
    tw::json::Text packageName;
};
TW_JSON_FIELDS(TilesMode, data, packageName)

// A text question with four options; correctAnswer equals the text of the right one.
struct Statements {
    int difficulty = 0;  // -1 for the introductory level, else 0 to 4
    tw::json::Text correctAnswer;
    tw::json::Text A;
    tw::json::Text B;
    tw::json::Text C;
    tw::json::Text D;
    tw::json::Text statement;
};
TW_JSON_FIELDS(Statements, difficulty, correctAnswer, A, B, C, D, statement)

// The statements of one interface language other than English, which keeps its own in the
// questions' "statements".
struct LanguageStatements {
    tw::json::Text langId;  // a SupportedLanguages name
    std::vector<Statements> statements;
};
TW_JSON_FIELDS(LanguageStatements, langId, statements)

struct WordBlocksModeCategoryData {
    int id = 0;
    tw::json::Text country;
    tw::json::Text letters;
};
TW_JSON_FIELDS(WordBlocksModeCategoryData, id, country, letters)

struct WordBlocksMode {
    std::vector<WordBlocksModeCategoryData> data;
    tw::json::Text packageName;
};
TW_JSON_FIELDS(WordBlocksMode, data, packageName)
