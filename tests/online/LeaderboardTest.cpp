// The home leaderboard against the real server, opened through its tab: the rows, the
// player's place and the upkeep of the player's record in the cloud.
#include <gtest/gtest.h>

#include "online/CloudWorld.h"
#include "online/LeaderboardRows.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A member of a record read from the server, as JSON text ("" when absent).
std::string MemberOf(const std::string& record, std::string_view key) {
    // Text that does not parse leaves the result empty, so a comparison in a test fails with the
    // record printed instead of crashing here.
    tw::json::Document doc;
    std::string text;
    if (doc.Parse(record))
        doc.root().ForEachMember([&](std::string_view k, tw::json::Node v) {
            // Strings keep their quotes in the result, so a number and a string of digits stay
            // apart: 50 comes back as 50, while a stored "50" comes back with its quotes. Members
            // that are no strings are read as integers.
            if (k == key)
                text = v.IsString() ? "\"" + std::string(v.GetString()) + "\""
                                    : std::to_string(v.GetInt());
        });
    return text;
}

// The seeded server holds one record: "Tarnwick" with 100 coins.
struct Case {
    const char* name;
    // They go to earnedCoins and playerCash. The cases keep the two equal; the test of the removed
    // record further down sets them apart.
    int earned, cash;
    Rows rows;
    const char* ownRank;  // empty: the daily total
    bool recordAfter;
};

TEST(Leaderboard, ThePlayersPlaceAndRecordFollowTheirCoins) {
    const Case kCases[] = {
        {"above the only score", 150, 150, {{"1", "Ann"}, {"2", "Tarnwick"}}, "1", true},
        {"equal to the lowest score", 100, 100, {{"1", "Ann"}, {"2", "Tarnwick"}}, "1", true},
        {"below every score", 0, 0, {{"1", "Tarnwick"}}, "", false},
    };
    // Each case gets its own world and server, so a record written by one case cannot add a row to
    // the next.
    for (const Case& c : kCases) {
        CloudWorld w;
        w.StoreProfile([&](PlayerStat& s) {
            s.playerName = "Ann";
            s.earnedCoins = c.earned;
            s.playerCash = c.cash;
        });
        ASSERT_TRUE(w.Launch()) << c.name;
        w.OpenLeaderboard();
        EXPECT_EQ(w.Rows(), c.rows) << c.name;
        // Read after the board has opened and used only by the case whose player has no place in
        // the list.
        const std::string daily = std::to_string(GameManager::Instance->total_player_today);
        // Looks at the first character of ownRank: "1" is expected as it stands, while "" gives
        // way to the daily total.
        EXPECT_EQ(w.OwnRowRank(), *c.ownRank ? c.ownRank : daily) << c.name;
        EXPECT_EQ(w.Profile().playerRank, std::stoi(w.OwnRowRank())) << c.name;
        // The player does not count here: the board shows two rows in the first two cases, yet the
        // total is still the one record that was downloaded.
        EXPECT_EQ(w.Wallet().total_top_player, 1) << c.name;
        const std::string record = w.cloud.Read("UserData/users/" + w.Profile().userId);
        // The server answers an absent record with the text "null", not with an empty string.
        EXPECT_EQ(record != "null", c.recordAfter) << c.name << ": " << record;
        if (c.recordAfter) {
            EXPECT_NE(record.find("\"earnedCoins\":" + std::to_string(c.earned)), std::string::npos)
                << record;
        }
        // The next line dereferences the saved profile to check that the new rank reached the save
        // file and not just memory.
        EXPECT_TRUE(w.Saved()) << c.name;
        EXPECT_EQ(w.Saved()->playerRank, w.Profile().playerRank) << c.name;
    }
}

TEST(Leaderboard, AnEmptyListNeverCreatesTheRecordAndAShortOneIsRankedOneToN) {
    {
        // With false the server starts without the seeded record, so what the test adds itself is
        // all there is.
        CloudWorld w(false);
        // 500 coins would be enough for a place on any of these boards, so the missing record
        // comes from the empty list and not from a low score.
        w.StoreProfile([](PlayerStat& s) { s.earnedCoins = s.playerCash = 500; });
        ASSERT_TRUE(w.Launch());
        w.OpenLeaderboard();
        EXPECT_TRUE(w.Rows().empty());
        EXPECT_EQ(w.cloud.Read("UserData/users"), "null");
    }
    {
        CloudWorld w(false);
        w.cloud.AddPlayer("a", "Amy", 300);
        w.cloud.AddPlayer("b", "Ben", 200);
        w.cloud.AddPlayer("c", "Cat", 100);
        w.StoreProfile([](PlayerStat& s) {
            s.playerName = "Ann";
            s.earnedCoins = s.playerCash = 250;
        });
        ASSERT_TRUE(w.Launch());
        w.OpenLeaderboard();
        // Entered between the first and the second: the two below move down one place.
        EXPECT_EQ(w.Rows(), (Rows{{"1", "Amy"}, {"2", "Ann"}, {"3", "Ben"}, {"4", "Cat"}}));
        EXPECT_EQ(w.OwnRowRank(), "2");
        // The three downloaded records, without the row entered for the player.
        EXPECT_EQ(w.Wallet().total_top_player, 3);
    }
}

TEST(Leaderboard, ARecordInTheDownloadIsUpdatedAndDrawnAsThePlayersOwnRow) {
    CloudWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerName = "Ann";
        s.earnedCoins = s.playerCash = 150;
    });
    ASSERT_TRUE(w.Launch());
    w.OpenLeaderboard();
    const std::string id = w.Profile().userId;
    // The rest needs this record: without it the second opening would create one instead of
    // updating it.
    ASSERT_NE(w.cloud.Read("UserData/users/" + id), "null");

    // Changed in memory only, and after the first record was written with 150 coins. The balance
    // stays at 150, so a record showing 180 must have been written by the second opening from the
    // earned coins.
    w.Profile().earnedCoins = 180;
    w.Profile().profileIcon = "m7";
    // Leaves the board first, so that opening it again downloads the list afresh, this time with
    // the player's record in it.
    Tap(w, "Canvas/TabBar/GoBack_Home");
    w.OpenLeaderboard();
    EXPECT_TRUE(w.Client().already_exists);
    EXPECT_EQ(w.Rows(), (Rows{{"1", "Ann"}, {"2", "Tarnwick"}}));
    // Ann leads with more coins than Tarnwick's 100, so the first child of the list is her own
    // row.
    tw::GameObject* first = w.Object("Canvas/LeaderboardPanel/Board/List/Content")->children()[0];
    auto* frame = first->GetComponent<tw::Image>();
    // Both the image and its sprite must be there before the name is read below.
    ASSERT_TRUE(frame && frame->sprite);
    EXPECT_EQ(frame->sprite->name, "button_green_normal");
    const std::string record = w.cloud.Read("UserData/users/" + id);
    std::string refusals;  // what the client logged of its writes, should one not land
    for (const std::string& line : tw::Debug::Lines())
        if (line.find("failed") != std::string::npos)
            refusals += line + "\n";
    EXPECT_NE(record.find("\"earnedCoins\":180"), std::string::npos) << record << refusals;
    EXPECT_NE(record.find("\"profileIcon\":\"m7\""), std::string::npos) << record << refusals;
}

TEST(Leaderboard, TheBoardsUpdateWritesAWholeRecordWhereTheRankCheckHadJustRemovedIt) {
    CloudWorld w;
    w.StoreProfile([](PlayerStat& s) {
        s.playerName = "Ann";
        s.earnedCoins = s.playerCash = 150;
    });
    ASSERT_TRUE(w.Launch());
    w.OpenLeaderboard();
    const std::string id = w.Profile().userId;
    ASSERT_NE(w.cloud.Read("UserData/users/" + id), "null");

    // The earned coins fall below the lowest score, the balance stays above it: the rank check
    // removes the record it found, then the board updates it as a record that exists.
    w.Profile().earnedCoins = 50;
    // The earned coins are now 50, under the 100 of Tarnwick, while the balance is still 150. This
    // mix sends the two steps different ways when the board reopens.
    Tap(w, "Canvas/TabBar/GoBack_Home");
    w.OpenLeaderboard();
    EXPECT_TRUE(w.Client().already_exists);
    EXPECT_FALSE(tw::Debug::Contains("Updating the player's record failed"));
    const std::string record = w.cloud.Read("UserData/users/" + id);
    // The members that did not change are checked as well: an update carrying only the new coins
    // would leave userId and playerName out, and MemberOf would return "" for them.
    EXPECT_EQ(MemberOf(record, "userId"), "\"" + id + "\"") << record;
    EXPECT_EQ(MemberOf(record, "playerName"), "\"Ann\"") << record;
    EXPECT_EQ(MemberOf(record, "profileIcon"), "\"" + w.Profile().profileIcon + "\"") << record;
    EXPECT_EQ(MemberOf(record, "earnedCoins"), "50") << record;
}

TEST(Leaderboard, ANameOfAnyLengthFromTheSaveFileStillGetsItsRecordWritten) {
    const std::string e = "\u00e9";  // two bytes, one character
    std::string e32, e33;
    // Gives 32 characters in 64 bytes. A cut after 32 bytes would keep only 16 of them, which the
    // case with e33 would show.
    for (int i = 0; i < 32; ++i)
        e32 += e;
    e33 = e32 + e;
    struct NameCase {
        const char* name;
        std::string saved, recorded;  // recorded empty: a fresh "Player" name
    };
    const NameCase kCases[] = {
        {"a short name is kept", "Ann", "Ann"},
        {"32 characters are kept", std::string(32, 'a'), std::string(32, 'a')},
        {"40 letters keep their first 32", std::string(40, 'b'), std::string(32, 'b')},
        {"characters, not bytes, are counted", e33, e32},
        {"an empty name is replaced", "", ""},
    };
    for (const NameCase& c : kCases) {
        CloudWorld w;
        w.StoreProfile([&](PlayerStat& s) {
            s.playerName = c.saved;
            s.earnedCoins = s.playerCash = 150;
        });
        ASSERT_TRUE(w.Launch()) << c.name;
        w.OpenLeaderboard();
        // Taken from the running profile and not from the case, since the launch may have
        // shortened or replaced it: 40 letters b are 32 by now.
        const std::string name = w.Profile().playerName;
        // rfind with position 0 looks only at the start of the name, so 0 means that it begins
        // with "Player" and anything else that it does not. What follows the word is left open.
        if (c.recorded.empty())
            EXPECT_EQ(name.rfind("Player", 0), 0u) << c.name << ": " << name;
        else
            EXPECT_EQ(name, c.recorded) << c.name;
        const std::string record = w.cloud.Read("UserData/users/" + w.Profile().userId);
        // The record must carry the same name as the profile, in the shortened or replaced form
        // too.
        EXPECT_EQ(MemberOf(record, "playerName"), "\"" + name + "\"") << c.name << ": " << record;
        w.Frames(2);
        ASSERT_TRUE(w.Saved()) << c.name;
        EXPECT_EQ(w.Saved()->playerName, name) << c.name;
    }
}

TEST(Leaderboard, AfterAResetTheNewPlayerIdIsClaimedAndItsRecordWritten) {
    CloudWorld w;
    w.StoreProfile([](PlayerStat& s) { s.earnedCoins = s.playerCash = 150; });
    ASSERT_TRUE(w.Launch());
    w.OpenLeaderboard();
    // A copy, because the reset changes the id in the profile and the old one is needed for the
    // comparison.
    const std::string before = w.Profile().userId;
    ASSERT_NE(w.cloud.Read("UserData/users/" + before), "null");
    Tap(w, "Canvas/TabBar/GoBack_Home");
    w.world.RunFor(1);
    ResetThroughSettings(w);
    const std::string after = w.Profile().userId;
    // With an unchanged id the last check would find the record written before the reset and prove
    // nothing.
    ASSERT_NE(after, before);
    w.Profile().earnedCoins = 120;  // the reset keeps nothing earned; still above the lowest
    w.OpenLeaderboard();
    // The claim must have moved to the new id, since the record is written under that id.
    EXPECT_EQ(tw::PlayerPrefs::GetString("CloudSecretOwner"), after);
    EXPECT_NE(w.cloud.Read("UserData/users/" + after), "null");
}

TEST(Leaderboard, WithoutNetworkTheBoardKeepsLoadingAndNothingIsAsked) {
    CloudWorld w;
    // Only the game loses its connection. The server of this world still runs, so the last line
    // can ask it directly whether a record arrived.
    w.Connect("");
    w.StoreProfile();
    ASSERT_TRUE(w.Launch());
    w.OpenLeaderboard();
    EXPECT_TRUE(w.Active("Canvas/LeaderboardPanel/Board/Loading"));
    EXPECT_TRUE(w.Rows().empty());
    EXPECT_TRUE(w.Client().lbDataList.empty());
    EXPECT_EQ(w.cloud.Read("UserData/users/" + w.Profile().userId), "null");
}

}  // namespace
