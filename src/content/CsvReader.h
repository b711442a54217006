// The statement sheet tool: turns a sheet of statement questions exported as comma-separated
// text into Statements records and appends them, as one JSON document, to "newItem.txt" in
// the streaming-assets folder, ready to be pasted into the content document.
#pragma once

#include <string>
#include <vector>

#include "content/QuestionRecords.h"
#include "platform/engine/World.h"

class CsvReader : public tw::Component {
public:
    static tw::Ref<CsvReader> Instance;

    int noOfColumn = 7;
    std::vector<char> charactersToSeparate = {',', '\n'};
    std::vector<Statements> PlayerDatas;  // every row imported while the tool lives
    std::vector<std::string> foundItems;  // statement and option texts of those rows
    // Scene settings the import does not use.
    std::vector<int> RowNoToneglect;
    int difficultyChangingRow = 0;

    // Imports the sheet `fileName`: a built-in text resource of that name, or a sheet file at
    // that path. False when there is no such sheet or the output cannot be written.
    bool LoadCsvFile(const std::string& fileName);
    // The difficulty class of a sheet row: 41 or 42 rows per class, sorted from class 0.
    int CheckDifficultylevel(int currentRow) const;
    bool CheckIsRowLegal(int currentRow) const;

    // The cells of a sheet: every separator ends a cell, except inside a cell that starts
    // with a double quote, which runs to its closing quote ("" stands for one quote) as
    // spreadsheets export a cell holding a comma.
    std::vector<std::string> SplitCells(const std::string& text) const;

protected:
    void Awake() override;

private:
    bool ConvertCsvToObject(const std::string& contentToSeparate);
};
