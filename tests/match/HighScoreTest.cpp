// The best score of each slot and its file.
#include "match/HighScore.h"

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "support/TestWorld.h"

namespace {

int LineCount(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

}  // namespace

TEST(HighScore, AFreshInstallCreatesSixteenLinesOfZero) {
    TestWorld t;
    auto* hs = tw::NewObject("HighScoreManager")->AddComponent<HighScore>();
    auto text = tw::Files::Read(t.Path("HighScore.txt"));
    ASSERT_TRUE(text);
    EXPECT_EQ(LineCount(*text), 16);
    EXPECT_EQ(hs->CurrentHighScore, std::vector<std::string>(16, "0"));
}

TEST(HighScore, SlotsStoreOnlyBetterScoresAndSurviveARestart) {
    TestWorld t;
    auto* hs = tw::NewObject("HighScoreManager")->AddComponent<HighScore>();
    struct Step {
        int slot, score;
        bool better;
    };
    for (const Step& s :
         {Step{3, 6, true}, Step{3, 6, false}, Step{3, 5, false}, Step{3, 7, true},
          Step{0, 1, true}, Step{15, 2, true}, Step{16, 9, false}, Step{-1, 9, false}}) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(hs->CheckNewHighScore(s.slot, s.score), s.better);
        hs->UpdateScore(s.slot, s.score);
    }
    tw::Destroy(hs->gameObject());
    auto* again = tw::NewObject("HighScoreManager")->AddComponent<HighScore>();
    EXPECT_EQ(again->CurrentHighScore[3], "7");
    EXPECT_EQ(again->CurrentHighScore[0], "1");
    EXPECT_EQ(again->CurrentHighScore[15], "2");
    EXPECT_EQ(LineCount(*tw::Files::Read(t.Path("HighScore.txt"))), 16);
}

TEST(HighScore, ACorruptOrShortFileCountsAsNoScoreAndIsRepairedOnWrite) {
    TestWorld t;
    ASSERT_TRUE(tw::Files::WriteAtomic(t.Path("HighScore.txt"), "4\nabc\n"));
    auto* hs = tw::NewObject("HighScoreManager")->AddComponent<HighScore>();
    EXPECT_FALSE(hs->CheckNewHighScore(0, 4));
    EXPECT_TRUE(hs->CheckNewHighScore(1, 1));
    EXPECT_TRUE(hs->CheckNewHighScore(9, 1));
    hs->UpdateScore(9, 3);
    EXPECT_EQ(LineCount(*tw::Files::Read(t.Path("HighScore.txt"))), 16);
    EXPECT_EQ(hs->CurrentHighScore[0], "4");
    EXPECT_EQ(hs->CurrentHighScore[9], "3");
}
