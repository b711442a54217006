#include "content/CsvReader.h"

#include <algorithm>
#include <filesystem>

#include "content/AllLists.h"
#include "content/JsonHelper.h"
#include "content/ReadWriteStringFile.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

tw::Ref<CsvReader> CsvReader::Instance;

namespace {

constexpr const char* kOutputFile = "newItem.txt";

// The last row of each difficulty class: 0 to 41, 42 to 82, ... 165 to 205.
constexpr int kClassEnds[] = {41, 82, 123, 164, 205};

// The quoted cell that starts at `at`, unquoted, with `at` moved past its closing quote;
// nothing when the quote is never closed.
std::optional<std::string> QuotedCell(const std::string& text, size_t& at) {
    std::string cell;
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            cell += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            ++i;
        } else {
            at = i + 1;
            return cell;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadSheet(const std::string& fileName) {
    if (auto text = tw::Resources::LoadText(fileName))
        return text;
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileName, ec))
        return tw::Files::Read(fileName);
    return std::nullopt;
}

}  // namespace

void CsvReader::Awake() {
    Instance = this;
}

std::vector<std::string> CsvReader::SplitCells(const std::string& text) const {
    auto separator = [this](char c) {
        return std::find(charactersToSeparate.begin(), charactersToSeparate.end(), c) !=
               charactersToSeparate.end();
    };
    std::vector<std::string> cells;
    std::string cell;
    size_t i = 0;
    bool cellStart = true;
    while (i < text.size()) {
        if (cellStart && text[i] == '"') {
            size_t after = i;
            if (auto quoted = QuotedCell(text, after)) {
                cell = std::move(*quoted);
                i = after;
                cellStart = false;
                continue;
            }
        }
        cellStart = false;
        if (separator(text[i])) {
            cells.push_back(std::move(cell));
            cell.clear();
            cellStart = true;
        } else {
            cell += text[i];
        }
        ++i;
    }
    cells.push_back(std::move(cell));
    return cells;
}

int CsvReader::CheckDifficultylevel(int currentRow) const {
    for (int difficulty = 0; difficulty < 5; ++difficulty)
        if (currentRow <= kClassEnds[difficulty])
            return difficulty;
    tw::Debug::LogError("Error in dif row is " + std::to_string(currentRow));
    return 0;
}

bool CsvReader::CheckIsRowLegal(int currentRow) const {
    return std::find(RowNoToneglect.begin(), RowNoToneglect.end(), currentRow) ==
           RowNoToneglect.end();
}

bool CsvReader::LoadCsvFile(const std::string& fileName) {
    std::optional<std::string> text = ReadSheet(fileName);
    if (!text) {
        tw::Debug::LogError("No sheet " + fileName);
        return false;
    }
    tw::Debug::Log(*text);
    return ConvertCsvToObject(*text);
}

// Every complete row of seven cells is imported. A rest of cells after the last complete row
// is ignored; it is reported unless it is only the empty cell after a final line feed.
bool CsvReader::ConvertCsvToObject(const std::string& contentToSeparate) {
    const std::vector<std::string> cells = SplitCells(contentToSeparate);
    const size_t columns = static_cast<size_t>(std::max(noOfColumn, 6));
    const size_t rows = cells.size() / columns;
    for (size_t r = 0; r < rows; ++r) {
        const std::string* row = &cells[r * columns];
        Statements s;
        s.statement = row[0];
        s.A = row[1];
        s.B = row[2];
        s.C = row[3];
        s.D = row[4];
        s.correctAnswer = row[5];
        s.difficulty = CheckDifficultylevel(static_cast<int>(r));
        PlayerDatas.push_back(s);
        for (int c = 0; c < 5; ++c)
            foundItems.push_back(row[c]);
    }
    const size_t rest = cells.size() - rows * columns;
    const bool restHasText =
        std::any_of(cells.end() - static_cast<std::ptrdiff_t>(rest), cells.end(),
                    [](const std::string& c) { return !c.empty() && c != "\r"; });
    if (restHasText)
        tw::Debug::LogWarning("The last " + std::to_string(rest) +
                              " cells do not make a whole row and are not imported");

    AllLists* catalogue = tw::FindObjectOfType<AllLists>();
    const size_t known =
        catalogue && catalogue->_statementsMode ? catalogue->_statementsMode->size() : 0;
    tw::Debug::Log("Statements in the catalogue: " + std::to_string(known) +
                   ", made from sheets: " + std::to_string(PlayerDatas.size()));

    const std::string document = JsonHelper::ToJson(PlayerDatas, true);
    if (!ReadWriteStringFile::WriteStringFile(tw::Paths::StreamingAssets(), kOutputFile, document))
        return false;
    tw::Debug::Log("Statements written to " + tw::Paths::StreamingAssets() + "/" + kOutputFile);
    return true;
}
