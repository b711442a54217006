// The row records of the statement sheet tool, declared beside it for sheets of other
// layouts; the import itself makes Statements records.
#pragma once

#include <vector>

#include "content/QuestionRecords.h"
#include "platform/json/Record.h"

struct CSVObject {};

struct PlayerData : CSVObject {
    int difficulty = 0;
    tw::json::Text correctAnswer;
    tw::json::Text A;
    tw::json::Text B;
    tw::json::Text C;
    tw::json::Text D;
    tw::json::Text statement;
};
TW_JSON_FIELDS(PlayerData, difficulty, correctAnswer, A, B, C, D, statement)

struct StatementQuestions {
    std::vector<Statements> statementCombinedQuestions;
};
TW_JSON_FIELDS(StatementQuestions, statementCombinedQuestions)
