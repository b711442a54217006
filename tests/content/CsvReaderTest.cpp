#include <gtest/gtest.h>

#include "content/CsvReader.h"
#include "content/JsonHelper.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "support/RunGame.h"
#include "support/TestWorld.h"

namespace {

// A sheet tool over an asset folder of its own: sheets go into its resources, and the output
// lands in its streaming-assets folder.
class SheetWorld : public TestWorld {
public:
    SheetWorld() : assets_(tw::Paths::AssetFolder()) {
        tw::Paths::SetAssetFolder(dataDir);
        reader = tw::NewObject("CsvReader")->AddComponent<CsvReader>();
    }
    ~SheetWorld() { tw::Paths::SetAssetFolder(assets_); }

    bool Import(const std::string& name, const std::string& text) {
        tw::Files::MakeDirectories(dataDir + "/resources");
        EXPECT_TRUE(tw::Files::WriteAtomic(dataDir + "/resources/" + name, text));
        return reader->LoadCsvFile(name);
    }
    std::string Output() const {
        return tw::Files::Read(dataDir + "/streaming/newItem.txt").value_or("");
    }

    CsvReader* reader = nullptr;

private:
    std::string assets_;
};

// `rows` rows of seven cells, each ended by a line feed, as a spreadsheet exports them.
std::string Rows(int rows, int first = 0) {
    std::string text;
    for (int r = first; r < first + rows; ++r) {
        std::string n = std::to_string(r);
        text += "Q" + n + ",a" + n + ",b" + n + ",c" + n + ",d" + n + ",b" + n + ",note\n";
    }
    return text;
}

// `n` cells joined by commas, without a final line feed.
std::string Cells(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? "," : "") + std::string("c") + std::to_string(i);
    return text;
}

TEST(CsvReader, EveryCompleteRowIsImportedAndARestIsReported) {
    struct Case {
        const char* what;
        std::string sheet;
        size_t rows;
        bool restReported;
    };
    const Case cases[] = {
        {"14 cells", Cells(14), 2, false},
        {"20 cells", Cells(20), 2, true},
        {"two rows and the final line feed", Rows(2), 2, false},
        {"one row", Cells(7), 1, false},
        {"six cells", Cells(6), 0, true},
    };
    for (const Case& c : cases) {
        SheetWorld w;
        ASSERT_TRUE(w.Import("sheet.csv", c.sheet)) << c.what;
        EXPECT_EQ(w.reader->PlayerDatas.size(), c.rows) << c.what;
        EXPECT_EQ(w.reader->foundItems.size(), 5 * c.rows) << c.what;
        EXPECT_EQ(tw::Debug::Contains("do not make a whole row"), c.restReported) << c.what;
    }
}

TEST(CsvReader, ARowBecomesAStatementWithItsOptionsAnswerAndDifficulty) {
    SheetWorld w;
    ASSERT_TRUE(w.Import("sheet.csv", Cells(14)));
    const Statements& row1 = w.reader->PlayerDatas[1];
    EXPECT_EQ(row1.statement, "c7");
    EXPECT_EQ(row1.A, "c8");
    EXPECT_EQ(row1.D, "c11");
    EXPECT_EQ(row1.correctAnswer, "c12");
    EXPECT_EQ(row1.difficulty, 0);
    EXPECT_EQ(w.reader->foundItems, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c7",
                                                              "c8", "c9", "c10", "c11"}));
}

TEST(CsvReader, DifficultyFollowsTheRowNumber) {
    SheetWorld w;
    const std::pair<int, int> cases[] = {{0, 0},   {41, 0},  {42, 1},  {82, 1},  {83, 2},
                                         {123, 2}, {124, 3}, {164, 3}, {165, 4}, {205, 4}};
    for (auto [row, difficulty] : cases)
        EXPECT_EQ(w.reader->CheckDifficultylevel(row), difficulty) << row;
    EXPECT_FALSE(tw::Debug::Contains("Error in dif row"));
    w.reader->RowNoToneglect = {3};
    EXPECT_FALSE(w.reader->CheckIsRowLegal(3));
    EXPECT_TRUE(w.reader->CheckIsRowLegal(4));

    ASSERT_TRUE(w.Import("long.csv", Rows(208)));
    ASSERT_EQ(w.reader->PlayerDatas.size(), 208u);
    EXPECT_EQ(w.reader->PlayerDatas[41].difficulty, 0);
    EXPECT_EQ(w.reader->PlayerDatas[42].difficulty, 1);
    EXPECT_EQ(w.reader->PlayerDatas[205].difficulty, 4);
    EXPECT_EQ(w.reader->PlayerDatas[206].difficulty, 0);
    EXPECT_EQ(w.reader->PlayerDatas[207].difficulty, 0);
    EXPECT_TRUE(tw::Debug::Contains("Error in dif row is 206"));
    EXPECT_TRUE(tw::Debug::Contains("Error in dif row is 207"));
    EXPECT_FALSE(tw::Debug::Contains("Error in dif row is 205"));
}

TEST(CsvReader, AQuotedCellKeepsItsCommasLineFeedsAndQuotes) {
    SheetWorld w;
    ASSERT_TRUE(w.Import("quoted.csv",
                         "\"Which city is the capital of France, in Europe?\",Lyon,Paris,"
                         "\"Nice, \"\"the\"\" riviera\",\"Lille\nNord\",Paris,\n"
                         "Plain \"quote\" inside,a,b,c,d,a,\"unclosed\n"));
    ASSERT_EQ(w.reader->PlayerDatas.size(), 2u);
    const Statements& s = w.reader->PlayerDatas[0];
    EXPECT_EQ(s.statement, "Which city is the capital of France, in Europe?");
    EXPECT_EQ(s.A, "Lyon");
    EXPECT_EQ(s.B, "Paris");
    EXPECT_EQ(s.C, "Nice, \"the\" riviera");
    EXPECT_EQ(s.D, "Lille\nNord");
    EXPECT_EQ(s.correctAnswer, "Paris");
    // A quote inside a cell, or one never closed, is text as it stands.
    EXPECT_EQ(w.reader->PlayerDatas[1].statement, "Plain \"quote\" inside");
    EXPECT_EQ(w.reader->PlayerDatas[1].correctAnswer, "a");
}

TEST(CsvReader, TwoImportsAppendTwoDocumentsTheSecondHoldingBoth) {
    SheetWorld w;
    ASSERT_TRUE(w.Import("first.csv", Rows(2)));
    const std::string afterFirst = w.Output();
    ASSERT_TRUE(w.Import("second.csv", Rows(1, 2)));
    const std::string both = w.Output();
    ASSERT_EQ(both.substr(0, afterFirst.size()), afterFirst);
    const std::string second = both.substr(afterFirst.size());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), '\n');

    auto first = JsonHelper::FromJsonWrapped<Statements>(afterFirst);
    auto records = JsonHelper::FromJsonWrapped<Statements>(second);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].statement, "Q2");
    EXPECT_EQ(records[2].correctAnswer, "b2");
    EXPECT_NE(afterFirst.find("\n    "), std::string::npos) << "indented";
}

TEST(CsvReader, AMissingSheetIsNotImported) {
    SheetWorld w;
    EXPECT_FALSE(w.reader->LoadCsvFile("absent.csv"));
    EXPECT_TRUE(w.reader->PlayerDatas.empty());
    EXPECT_EQ(w.Output(), "");
}

TEST(CsvReader, TheCommandImportsSheetFilesInTurn) {
    TestWorld w;
    tw::Files::WriteAtomic(w.Path("a.csv"), Rows(2));
    tw::Files::WriteAtomic(w.Path("b.csv"), Rows(1, 2));
    test::Run run = test::RunGame("import-sheet " + w.Path("a.csv") + " " + w.Path("b.csv"),
                                  "TARNWICK_ASSETS=" + w.dataDir);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("a.csv: 2 statements"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("b.csv: 1 statement\n"), std::string::npos) << run.out;
    const std::string out = tw::Files::Read(w.Path("streaming/newItem.txt")).value_or("");
    const size_t second = out.find("}\n{");
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_EQ(JsonHelper::FromJsonWrapped<Statements>(out.substr(second + 2)).size(), 3u);

    test::Run missing =
        test::RunGame("import-sheet " + w.Path("none.csv"), "TARNWICK_ASSETS=" + w.dataDir);
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.out.find("sheet not imported"), std::string::npos) << missing.out;
}

}  // namespace
