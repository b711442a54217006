// The local ranking board opened from the leaderboard screen: the screen's players ranked by
// points, the first three on the podium, and the player's own row.
#include <gtest/gtest.h>

#include "content/AllLists.h"
#include "online/RankingDatas.h"
#include "scenes/HomeWorld.h"

namespace {

// Collects the points from the podium, places 1 to 3, and then from the list below it, so the
// result runs from the best place to the last.
std::vector<int> Scores(HomeWorld& w) {
    std::vector<int> scores;
    for (int i = 1; i <= 3; ++i)
        for (tw::GameObject* top :
             w.Object("PopupCanvas/LocalRanking/Card/Place" + std::to_string(i))->children())
            scores.push_back(std::stoi(top->GetComponent<RankingDatas>()->player_score->text));
    // Rows of an earlier opening can still be children while they wait for their destruction.
    // Counting them would make the result longer than the list of users.
    for (tw::GameObject* row : w.Object("PopupCanvas/LocalRanking/Card/List/Content")->children())
        if (!row->destroyRequested())
            scores.push_back(std::stoi(row->GetComponent<RankingDatas>()->player_score->text));
    return scores;
}

TEST(LocalRanking, PlayersAreRankedByTheChosenPointsAndThePlayerBelowThem) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) { s.singleTotalPoints = 42; });
    ASSERT_TRUE(w.Launch());
    Tap(w, "Canvas/TabBar/LeaderboardScreen");
    w.world.RunFor(1);
    const auto& users = tw::Find("AllList")->GetComponent<AllLists>()->_users1;
    // Three players fill the podium, so a fourth is needed for the list to have a row.
    ASSERT_GE(users.size(), 4u);
    for (const char* button : {"Single", "Multi"}) {
        Tap(w, std::string("Canvas/LeaderboardPanel/") + button);
        std::vector<int> scores = Scores(w);
        ASSERT_EQ(scores.size(), users.size()) << button;
        // Read backwards the points must rise, so they fall from first to last; equal points may
        // stand next to each other.
        EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << button;
        auto* own = w.Object("PopupCanvas/LocalRanking/Card/Ranking")->GetComponent<RankingDatas>();
        const int rank = std::stoi(own->player_rank->text);
        // The player's place lies 10 to 99 below the number of users: with 20 users it is between
        // 30 and 119.
        EXPECT_GE(rank, static_cast<int>(users.size()) + 10) << button;
        EXPECT_LE(rank, static_cast<int>(users.size()) + 99) << button;
        EXPECT_EQ(own->player_name->text, "Player12345");
        Tap(w, "PopupCanvas/LocalRanking/Card/Close");
    }
    // The row still holds what the last button, Multi, put there. The 42 single-player points of
    // the profile must not show up in it.
    EXPECT_EQ(w.Object("PopupCanvas/LocalRanking/Card/Ranking")
                  ->GetComponent<RankingDatas>()
                  ->player_score->text,
              "0");  // the multi-player points
}

}  // namespace
