#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/io/Storage.h"
#include "player/PlayerStatFormat.h"
#include "player/ProfileWorld.h"
#include "player/SaveManager.h"

namespace {

int SentCount(const std::string& name) {
    int n = 0;
    for (const auto& e : tw::Analytics::Sent())
        n += e.name == name;
    return n;
}

PlayerStat StoredProfile() {
    PlayerStat stat;
    stat.id = "InstallationId1";
    stat.userId = "uSeRiD123456";
    stat.playerName = "Marguerite";
    stat.countryFlag = "fr";
    stat.first_load = false;
    stat.playerLevel = 4;
    stat.playerCash = 5000;
    stat.playerGem = 42;
    stat.earnedCoins = 9000;
    stat.gamePLayedCount = 3;
    stat.totalLevelsUnlocked = 2;
    stat.currentScoreofLevel = {10, 20, 30};
    stat.current_Language = "fr-FR";
    stat.musicAudio = 0;
    stat.gameAudio = 1;
    stat.mysteryBoxCountData = 2;
    MysteryBox paris, rome;
    paris.boxLvl = "Paris";
    rome.boxLvl = "Rome";
    stat.mysteryBoxDataList = {paris, rome};
    stat.levelOptions = {{"Paris", 1000, 3, 200, 500, true, false}};
    return stat;
}

Installation WithSave(const PlayerStat& stat) {
    return {SerializePlayerStat(stat), std::nullopt};
}

}  // namespace

TEST(ProfileLifecycle, FirstStartWithNoFileMakesAndSetsUpANewProfile) {
    ProfileWorld w;
    tw::PlayerPrefs::SetInt("IsTutorialShown", 1);
    w.Launch();
    ProfileInfo& p = w.profile();

    EXPECT_TRUE(std::regex_match(ProfileInfo::id, std::regex("[A-Za-z0-9]{15}")))
        << ProfileInfo::id;
    EXPECT_TRUE(std::regex_match(p.userId, std::regex("[F-Za-z0-9]{12}"))) << p.userId;
    EXPECT_TRUE(std::regex_match(p.playerName, std::regex("Player[0-9]{5}"))) << p.playerName;
    EXPECT_EQ(w.game->playerName, p.playerName);
    EXPECT_EQ(p.countryFlag, "");
    EXPECT_EQ(w.game->playerProfileFlag, w.wallet->def_flag);
    EXPECT_EQ(w.game->playerProfileIcon, w.game->defaultProfileIcon);
    EXPECT_EQ(p.avatarData, std::vector<std::string>{"avatar_01"});

    EXPECT_EQ(p.playerCash, 1000);
    EXPECT_EQ(p.playerGem, 10);
    EXPECT_EQ(p.playerLevel, 1);
    EXPECT_EQ(p.prevLevel, 1);
    EXPECT_EQ(p.musicAudio, 1);
    EXPECT_EQ(p.gameAudio, 1);
    EXPECT_GE(p.playerRank, 18000);
    EXPECT_LE(p.playerRank, 19999);
    EXPECT_EQ(p.prevRank, p.playerRank);
    EXPECT_FALSE(p.first_load);
    EXPECT_TRUE(w.wallet->first_load) << "the running copy stays for the first tutorial";
    EXPECT_EQ(p.current_Language, "en-US");

    EXPECT_FALSE(tw::PlayerPrefs::HasKey("IsTutorialShown"));
    EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount"), 1);
    EXPECT_EQ(w.wallet->current_gameOpen_count, 1);
    EXPECT_EQ(SentCount("First Launch"), 1);

    auto stored = w.Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, ProfileInfo::id);
    EXPECT_EQ(stored->playerCash, 1000);
    EXPECT_FALSE(stored->first_load);
}

TEST(ProfileLifecycle, IdentifiersUseTheirWholeAlphabets) {
    TestWorld t;
    std::string installation, user;
    for (int i = 0; i < 200; ++i) {
        installation += ProfileInfo::GenerateId(0, 15);
        user += ProfileInfo::GenerateId(5, 12);
    }
    for (char c : std::string("AZaz09"))
        EXPECT_NE(installation.find(c), std::string::npos) << c;
    for (char c : std::string("FZaz09"))
        EXPECT_NE(user.find(c), std::string::npos) << c;
    EXPECT_EQ(user.find_first_of("ABCDE"), std::string::npos);
    tw::Random::Feed({0, 9, 4, 1, 7});
    EXPECT_EQ(ProfileInfo::GenerateIdName(), "09417");
}

TEST(ProfileLifecycle, OpensAreCountedAndFirstLaunchIsSentUntilAMatchIsPlayed) {
    Installation run;
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        ProfileWorld w(run);
        w.Launch();
        EXPECT_EQ(tw::PlayerPrefs::GetInt("GameOpenCount"), launch);
        EXPECT_EQ(w.wallet->current_gameOpen_count, launch);
        EXPECT_EQ(SentCount("First Launch"), launch == 3 ? 0 : 1);
        if (launch == 2) {
            w.profile().gamePlayedCount = 1;
            w.wallet->SaveGame();
        }
        run = w.Leave();
    }
}

TEST(ProfileLifecycle, AnUnreadableFileStartsANewProfileBesideIt) {
    std::string bytes(4096, '\0');
    tw::Random::InitState(7);
    for (char& b : bytes)
        b = static_cast<char>(tw::Random::Range(0, 256));
    const std::string good = SerializePlayerStat(StoredProfile());
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"random bytes", bytes},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileWorld w({c.file, std::nullopt});
        w.Launch();
        EXPECT_EQ(w.profile().playerCash, 1000);
        EXPECT_EQ(w.profile().playerLevel, 1);
        EXPECT_EQ(SentCount("First Launch"), 1);
        auto stored = w.Stored();
        ASSERT_TRUE(stored) << "the new profile is saved in its place";
        EXPECT_EQ(stored->userId, w.profile().userId);
        EXPECT_NE(tw::Storage::StateJson().find("version75.flags.undecodable-"), std::string::npos)
            << "the old file is kept beside it";
    }
}

TEST(ProfileLifecycle, ALaterStartRestoresTheStoredProfileInTwoPhases) {
    ProfileWorld w(WithSave(StoredProfile()));
    w.LoadPhaseOne();
    ProfileInfo& p = w.profile();
    EXPECT_EQ(ProfileInfo::id, "InstallationId1");
    EXPECT_EQ(p.playerName, "Marguerite");
    EXPECT_EQ(p.countryFlag, "fr");
    EXPECT_EQ(w.game->playerProfileFlag, w.pictures->wordImagesList[0]);
    EXPECT_EQ(p.gamePlayedCount, 3);
    EXPECT_EQ(p.currentScoreofLevel[2], 30);
    EXPECT_EQ(p.playerCash, 0) << "the wallet comes in phase 2";

    w.world.RunFor(1.1);
    EXPECT_EQ(p.playerCash, 5000);
    EXPECT_EQ(p.playerGem, 42);
    EXPECT_EQ(p.earnedCoins, 9000);
    EXPECT_EQ(p.playerLevel, 4);
    EXPECT_EQ(p.userId, "uSeRiD123456");
    EXPECT_EQ(p.musicAudio, 0);
    EXPECT_EQ(p.levelOptions.size(), 1u);
    ASSERT_EQ(p.mysteryBoxList.size(), 2u);
    EXPECT_EQ(p.mysteryBoxList[1].boxLvl, "Rome");
    EXPECT_FALSE(w.wallet->first_load);
    EXPECT_EQ(SentCount("First Launch"), 0);
}

TEST(ProfileLifecycle, SavesWaitUntilPhaseTwoHasFilledTheProfile) {
    PlayerStat stat = StoredProfile();
    stat.userId = "";  // phase 2 gives it a new one, which saves
    ProfileWorld w(WithSave(stat));
    w.LoadPhaseOne();
    EXPECT_FALSE(SaveManager::SavePlayerStat(&w.profile()));
    w.language->ChangeLang("fr-FR");  // saves as well
    EXPECT_EQ(w.Stored()->playerCash, 5000) << "the stored wallet is not overwritten";

    w.world.RunFor(1.1);
    auto stored = w.Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->playerCash, 5000);
    EXPECT_EQ(stored->playerLevel, 4);
    EXPECT_EQ(stored->userId.size(), 12u);
    EXPECT_EQ(stored->userId, w.profile().userId);
    EXPECT_EQ(stored->current_Language, "fr-FR") << "the player's own language comes back";
    EXPECT_TRUE(SaveManager::SavePlayerStat(&w.profile()));
}

TEST(ProfileLifecycle, AProfileThatCannotBeWrittenIsStillSetUp) {
    ProfileWorld w;
    std::filesystem::create_directories(PlayerStatFilePath());
    w.Launch();
    EXPECT_EQ(w.profile().playerCash, 1000);
    EXPECT_EQ(w.profile().playerLevel, 1);
    EXPECT_TRUE(tw::Debug::Contains("Profile not saved"));
}

TEST(ProfileLifecycle, LevelsUnlockedGrowByOneUpToTen) {
    struct Case {
        int reached, currentLevel, expected;
    };
    const Case cases[] = {{3, 7, 4}, {3, 4, 4}, {3, 3, 3}, {3, 1, 3}, {9, 12, 10}, {10, 11, 10}};
    TestWorld t;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reached) + " then " + std::to_string(c.currentLevel));
        auto* p = tw::NewObject("Profile")->AddComponent<ProfileInfo>();
        p->totalLevelsUnlocked = p->totalLevelsUnlockedmode2 = c.reached;
        p->ChangeTotalLevelsUnlocked(c.currentLevel);
        p->ChangeTotalLevelsUnlockedMode2(c.currentLevel);
        EXPECT_EQ(p->totalLevelsUnlocked, c.expected);
        EXPECT_EQ(p->totalLevelsUnlockedmode2, c.expected);
    }
}

TEST(ProfileLifecycle, BestsOnlyGrowAndLevelsOffTheLadderAreIgnored) {
    TestWorld t;
    auto* p = tw::NewObject("Profile")->AddComponent<ProfileInfo>();
    p->ChangeScoreOfPlayer(2, 80);
    p->ChangeScoreOfPlayer(2, 50);
    p->ChangeHeartOfLevelMode2(11, 2);
    p->ChangeHeartOfLevelMode2(11, 3);
    p->ChangeMultiplayerScore(7);
    p->ChangeMultiplayerScore(5);
    p->ChangeScoreOfPlayer(12, 99);
    p->ChangeHeartOfLevel(-1, 99);
    EXPECT_EQ(p->currentScoreofLevel[2], 80);
    EXPECT_EQ(p->heartRemainingOfLevelmode2[11], 3);
    EXPECT_EQ(p->multiplayerscore, 7);
    EXPECT_TRUE(tw::Debug::Contains("ChangeScoreOfPlayer: no level 12"));
}

TEST(ProfileLifecycle, EntriesBeyondTheLevelsReachedAreWrittenAsZero) {
    TestWorld t;
    auto* p = tw::NewObject("Profile")->AddComponent<ProfileInfo>();
    p->heartRemainingOfLevel.fill(3);
    p->currentScoreofLevel.fill(80);
    p->heartRemainingOfLevelmode2.fill(2);
    p->currentScoreOfLevelmode2.fill(60);
    struct Case {
        int reached, reachedMode2, kept, keptMode2;
    };
    PlayerStat s;  // one record for every case, as saving keeps one
    for (const Case& c : {Case{2, 5, 3, 6}, Case{0, 40, 1, 12}, Case{-1, 4, 0, 5}}) {
        SCOPED_TRACE(std::to_string(c.reached) + "/" + std::to_string(c.reachedMode2));
        p->totalLevelsUnlocked = c.reached;
        p->totalLevelsUnlockedmode2 = c.reachedMode2;
        SaveManager::FillPlayerStat(*p, s);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(s.heartRemainingOfLevel[i], i < c.kept ? 3 : 0) << i;
            EXPECT_EQ(s.currentScoreofLevel[i], i < c.kept ? 80 : 0) << i;
            EXPECT_EQ(s.heartRemainingOfLevelmode2[i], i < c.keptMode2 ? 2 : 0) << i;
            EXPECT_EQ(s.currentScoreOfLevelmode2[i], i < c.keptMode2 ? 60 : 0) << i;
            EXPECT_EQ(s.totalscoreoflevel[i], 0);
        }
    }
}

TEST(ProfileLifecycle, AResetKeepsIdentityAndHistoryAndClearsTheRest) {
    PlayerStat stat = StoredProfile();
    stat.correctQuestions = 77;
    stat.multiplayerscore = 12;
    stat.gameplayRated = true;
    stat.expertPower = {1, 2, 3};
    stat.expertUnlocked = 2;
    stat.picture_uploaded = "/pictures/me.png";
    stat.prevProfile = {0x89, 'P', 'N', 'G'};
    stat.heartRemainingOfLevel.fill(2);
    stat.heartRemainingOfLevelmode2.fill(1);
    stat.currentScoreOfLevelmode2.fill(9);
    stat.fiftyFiftyCount = 5;
    stat.shuffleCount = 0;
    stat.completed_achievements = {"1/2/3"};
    ProfileWorld w(WithSave(stat));
    w.Launch();
    ProfileInfo& p = w.profile();
    const std::string userBefore = p.userId;
    const std::string nameBefore = p.playerName;
    tw::PlayerPrefs::SetInt("IsTutorialShown", 1);

    w.wallet->ResetGame();
    EXPECT_TRUE(tw::Debug::Contains("RESET GAME::Marguerite"));
    w.world.Tick();
    EXPECT_EQ(w.world.ActiveScene().name, "MainPage");

    // Kept.
    EXPECT_EQ(ProfileInfo::id, "InstallationId1");
    EXPECT_EQ(p.gamePlayedCount, 3);
    EXPECT_EQ(p.correctQuestions, 77);
    EXPECT_EQ(p.multiplayerscore, 12);
    EXPECT_TRUE(p.gameplayRated);
    EXPECT_EQ(p.expertPower, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(p.expertsUnlocked, 2);
    EXPECT_EQ(p.picture_uploaded, "/pictures/me.png");
    EXPECT_EQ(p.prevProfile.size(), 4u);
    EXPECT_FALSE(p.first_load);
    // New or cleared.
    EXPECT_NE(p.userId, userBefore);
    EXPECT_NE(p.playerName, nameBefore);
    EXPECT_EQ(p.countryFlag, "");
    EXPECT_EQ(w.game->playerProfileFlag, w.wallet->def_flag);
    EXPECT_EQ(p.avatarData, std::vector<std::string>{"avatar_01"});
    EXPECT_EQ(p.playerLevel, 1);
    EXPECT_EQ(p.playerCash, 1000);
    EXPECT_EQ(p.playerGem, 10);
    EXPECT_EQ(p.earnedCoins, 0);
    EXPECT_EQ(p.mysteryBoxCount, 0);
    EXPECT_TRUE(p.mysteryBoxList.empty());
    EXPECT_EQ(p.musicAudio, 1);
    EXPECT_EQ(p.totalLevelsUnlocked, 1);
    EXPECT_EQ(p.totalLevelsUnlockedmode2, 1);
    EXPECT_TRUE(p.levelOptions.empty());
    EXPECT_TRUE(p.completed_achievements.empty());
    for (const auto* entries : {&p.heartRemainingOfLevel, &p.currentScoreofLevel,
                                &p.heartRemainingOfLevelmode2, &p.currentScoreOfLevelmode2})
        EXPECT_EQ(*entries, (std::array<int32_t, 12>{}));
    EXPECT_EQ(p.fiftyFiftyCount, 1);
    EXPECT_EQ(p.audienceVoteCount, 1);
    EXPECT_EQ(p.expertSuggestCount, 1);
    EXPECT_EQ(p.shuffleCount, 1);
    EXPECT_FALSE(tw::PlayerPrefs::HasKey("IsTutorialShown"));

    auto stored = w.Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, SaveManager::MakePlayerStat(p));
    EXPECT_EQ(*w.profiles->_PlayerStat, *stored);
}

// The file still holds the old profile when the reset's save is not written (here because
// loading has not finished); reading it back would undo the reset.
TEST(ProfileLifecycle, AResetWhoseSaveIsNotWrittenKeepsTheResetProfile) {
    ProfileWorld w(WithSave(StoredProfile()));
    w.LoadPhaseOne();
    w.profile().playerCash = 5000;
    w.wallet->ResetGame();
    EXPECT_EQ(w.profile().playerCash, 1000);
    EXPECT_EQ(w.profile().playerLevel, 1);
    EXPECT_EQ(w.Stored()->playerCash, 5000);
}
