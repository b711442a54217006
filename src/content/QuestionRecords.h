// The question records of the content document: four-option country categories per level,
// text statements, and word blocks.
#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

// Which of four countries is the right one (each a CountriesData name).
struct TilesModeCategoryData {
    int id = 0;
    std::string correctAnswer;
    std::vector<std::string> countries;
};
TW_JSON_FIELDS(TilesModeCategoryData, id, correctAnswer, countries)

// The categories of one level; element k of the list serves level k.
struct TilesMode {
    std::vector<TilesModeCategoryData> data;
    std::string packageName;
};
TW_JSON_FIELDS(TilesMode, data, packageName)

// A text question with four options; correctAnswer equals the text of the right one.
struct Statements {
    int difficulty = 0;  // -1 for the introductory level, else 0 to 4
    std::string correctAnswer;
    std::string A;
    std::string B;
    std::string C;
    std::string D;
    std::string statement;
};
TW_JSON_FIELDS(Statements, difficulty, correctAnswer, A, B, C, D, statement)

struct WordBlocksModeCategoryData {
    int id = 0;
    std::string country;
    std::string letters;
};
TW_JSON_FIELDS(WordBlocksModeCategoryData, id, country, letters)

struct WordBlocksMode {
    std::vector<WordBlocksModeCategoryData> data;
    std::string packageName;
};
TW_JSON_FIELDS(WordBlocksMode, data, packageName)
