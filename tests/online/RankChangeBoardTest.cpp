// The rank-change board after matches, against the real server: the climb it shows and the
// rank it keeps.
#include <gtest/gtest.h>

#include "online/CloudWorld.h"
#include "online/UpdateLeaderboardTest.h"

namespace {

// A returning player with 150 coins earned against the seeded record of 100: new rank 10.
UpdateLeaderboardTest& LaunchWithPreviousRank(CloudWorld& w, int prevRank, int counter = 10) {
    w.StoreProfile([&](PlayerStat& s) {
        s.playerName = "Ann";
        s.earnedCoins = s.playerCash = 150;
        s.prevRank = prevRank;
    });
    tw::PlayerPrefs::SetInt("GameOpenCount", 3);
    tw::PlayerPrefs::SetInt("LeaderBoardUpdateAnim", counter);
    tw::PlayerPrefs::Save();
    EXPECT_TRUE(w.Launch());
    w.world.RunFor(1.2);
    w.Settle();
    return *tw::FindObjectOfType<UpdateLeaderboardTest>();
}

TEST(RankChangeBoard, AnUnchangedRankShowsAClimbOfSixToFortyFivePlaces) {
    CloudWorld w;
    UpdateLeaderboardTest& board = LaunchWithPreviousRank(w, 10);
    ASSERT_TRUE(board.updating);
    EXPECT_TRUE(w.Active("PopupCanvas/RankChangeBoard"));
    EXPECT_EQ(board.new_rank, 10);
    EXPECT_GE(board.previous_rank - board.new_rank, 6);
    EXPECT_LE(board.previous_rank - board.new_rank, 45);
    EXPECT_TRUE(board.upgrade);
    EXPECT_EQ(tw::PlayerPrefs::GetInt("LeaderBoardUpdateAnim"), 1);
    ASSERT_FALSE(board.rank_collections.empty());
    EXPECT_EQ(board.rank_collections.front(), 10);

    w.world.RunFor(15);
    EXPECT_FALSE(board.updating);
    EXPECT_FALSE(w.Active("PopupCanvas/RankChangeBoard"));
    EXPECT_EQ(w.Profile().prevRank, 10);
    ASSERT_TRUE(w.Saved());
    EXPECT_EQ(w.Saved()->prevRank, 10);
}

TEST(RankChangeBoard, AChangeOfMoreThanTenPlacesIsShownInTenSteps) {
    CloudWorld w;
    UpdateLeaderboardTest& board = LaunchWithPreviousRank(w, 40);
    ASSERT_TRUE(board.updating);
    EXPECT_TRUE(board.overLoad);
    EXPECT_FLOAT_EQ(board.val, 3);
    EXPECT_EQ(board.rank_collections,
              (std::vector<int>{10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}));
    // Mid-climb the floating row shows a rank between the two.
    w.world.RunFor(2.4);
    tw::GameObject* copy = w.Object("PopupCanvas/RankChangeBoard/Card/FloatingPlayerRow");
    ASSERT_TRUE(copy && copy->activeInHierarchy());
    const int shown = std::stoi(copy->FindChild("Rank")->GetComponent<tw::Text>()->text);
    EXPECT_LT(shown, 40);
    EXPECT_GT(shown, 10);
}

TEST(RankChangeBoard, ItWaitsForEnoughMatchesAndForTheSearchToBeHidden) {
    CloudWorld w;
    UpdateLeaderboardTest& board = LaunchWithPreviousRank(w, 40, 3);
    EXPECT_FALSE(board.updating);
    EXPECT_EQ(tw::PlayerPrefs::GetInt("LeaderBoardUpdateAnim"), 3);
}

}  // namespace
