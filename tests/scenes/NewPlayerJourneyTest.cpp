// A new player's first session, from an empty data folder: start-up, the tutorial match, the
// home screen, a level bought with gems, a higher stake, a paid level won, the next level
// taken from the results panel, and a reset. The opponent search and the match belong to
// other parts of the game that are not built yet; OpponentSearchStandIn and MatchStandIn do
// what those parts are specified to do at the points this journey passes through them.
#include <gtest/gtest.h>

#include "platform/automation/Script.h"
#include "platform/ui/EventSystem.h"
#include "progression/CarouselCommands.h"
#include "scenes/HomeWorld.h"

namespace {

// What the match does when the player climbs all fourteen rungs: the level is completed and
// its prizes are paid; then the results panel leads home or on to the next level.
struct MatchStandIn {
    HomeWorld& w;

    void WinAllRungs() {
        ProfileInfo& p = w.Profile();
        PGameManager& wallet = w.Wallet();
        const int level = wallet.currentLevelNumber;
        ++p.gamePlayedCount;
        p.ChangeTotalLevelsUnlocked(level + 1);
        p.ChangeScoreOfPlayer(level, 500);
        p.ChangeHeartOfLevel(level, 3);
        wallet.SaveGameDetails(1000 + level, 3, 500);
        wallet.AddCoinCaller(NextLevel::TotalRewardCoin, "win", false, false);
        wallet.AddRemoveGems(NextLevel::TotalGemReward, true, false);
        w.world.RunFor(2);  // the wallet counts the prizes in
    }
    void Home() {
        NextLevel::NextLevelIndex = 0;
        GameManager::Instance->nextLevel = "MainPage";
        w.Object("TransitionCanvas/levelLoader")->GetComponent<LevelLoader>()->LoadNextLevel();
    }
    // The results panel's next-level button: the fee, and the gems while the level is locked.
    bool NextLevelButton() {
        ProfileInfo& p = w.Profile();
        const int gems = NextLevel::IsNextLevelUnlocked ? 0 : NextLevel::NextLevelGemValue;
        if (p.playerGem < gems || p.playerCash < NextLevel::NextLevelCoinCost)
            return false;
        NextLevel::CurrentLevelCoinCost = NextLevel::NextLevelCoinCost;
        w.Wallet().DeductCoins(NextLevel::NextLevelCoinCost);
        w.Wallet().AddRemoveGems(gems, false, false);
        w.Wallet().SaveGame();
        ++NextLevel::CurrentLevelIndex;
        NextLevel::NextLevelIndex = 1;
        tw::SceneManager::LoadScene(1);
        return true;
    }
};

void Tap(HomeWorld& w, const std::string& path) {
    tw::GameObject* obj = w.Object(path);
    ASSERT_TRUE(obj && obj->activeInHierarchy()) << path;
    tw::EventSystem::Tap(obj);
    w.Frames(2);
}

// The saved record agrees with the live profile on what the journey changes.
void ExpectSaved(HomeWorld& w, const char* step) {
    const auto saved = w.Saved();
    ASSERT_TRUE(saved) << step;
    const ProfileInfo& p = w.Profile();
    EXPECT_EQ(saved->playerCash, p.playerCash) << step;
    EXPECT_EQ(saved->playerGem, p.playerGem) << step;
    EXPECT_EQ(saved->gamePLayedCount, p.gamePlayedCount) << step;
    EXPECT_EQ(saved->levelOptions, p.levelOptions) << step;
    EXPECT_EQ(saved->completed_achievements, p.completed_achievements) << step;
}

TEST(NewPlayerJourney, FromTheFirstStartThroughTwoLevelsToAReset) {
    RegisterCarouselCommands();
    HomeWorld w;
    MatchStandIn match{w};
    tw::ScriptRunner script(w.world);

    // Start-up: a new profile, and the first run goes straight into the tutorial level.
    ASSERT_TRUE(w.Launch(0));
    EXPECT_EQ(w.Profile().playerCash, 1000);
    EXPECT_EQ(w.Profile().playerGem, 10);
    ASSERT_EQ(w.Profile().levelOptions.size(), 12u);
    EXPECT_EQ(GameManager::Instance->current_level_name, "Washington, D.C");
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    EXPECT_EQ(w.Wallet().current_level_id, 1000);
    EXPECT_EQ(w.Profile().playerCash, 1000) << "the tutorial is free";

    // The tutorial match, won; back home.
    match.WinAllRungs();
    match.Home();
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(3);
    EXPECT_TRUE(w.Levels().Panel(0)->completion_indicator->activeSelf());
    EXPECT_TRUE(w.Achievements().FindEntry("0/2000")->completed);
    EXPECT_EQ(w.Profile().playerCash, 1000 + 500 + 100) << "tutorial prize and its challenge";
    EXPECT_EQ(w.Profile().playerGem, 11);
    EXPECT_EQ(w.Object("PopupCanvas/NamePrompt")->children().size(), 1u)
        << "the name question after the first finished match";
    Tap(w, "PopupCanvas/NamePrompt/AskUsername/Card/Later");
    ExpectSaved(w, "home after the tutorial");

    // Level 1 bought with gems.
    ASSERT_TRUE(script.Execute("swipe left").ok);
    EXPECT_EQ(w.Levels().current_level, 1);
    EXPECT_EQ(w.Levels().lockedPriceText->text, "x3");
    Tap(w, "Canvas/HomePanel/UnlockButton");
    EXPECT_EQ(w.Profile().playerGem, 8);
    EXPECT_TRUE(w.Levels().Record(1)->brought);
    EXPECT_EQ(w.Message(), "New level unlocked!");
    w.world.RunFor(2);
    ExpectSaved(w, "level 1 bought");

    // A higher stake, and the paid level played.
    Tap(w, "Canvas/HomePanel/Fee/StakeUp");
    w.Frames(1);
    EXPECT_EQ(w.Levels().priceText->text, "$800");
    EXPECT_EQ(w.Levels().instantiated_prizes[0]->amt_text->text, "$2000");
    const int before = w.Profile().playerCash;
    Tap(w, "Canvas/HomePanel/PlayButton");
    EXPECT_EQ(w.Profile().playerCash, before - 800);
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1001);
    EXPECT_EQ(NextLevel::TotalRewardCoin, 2000);

    // Won, and on to the next level from the results panel: level 2 is locked, so its gems
    // are taken with its fee.
    match.WinAllRungs();
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    EXPECT_EQ(NextLevel::NextLevelGemValue, 6);
    EXPECT_EQ(NextLevel::NextLevelCoinCost, 800);
    ASSERT_TRUE(match.NextLevelButton());
    EXPECT_EQ(w.Profile().playerCash, cash - 800);
    EXPECT_EQ(w.Profile().playerGem, gems - 6);
    // The home screen opens level 2 and starts it at once.
    w.Frames(2);
    ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_TRUE(w.Levels().Record(2)->unlocked);
    EXPECT_EQ(NextLevel::CurrentLevelCoinCost, 800);
    EXPECT_EQ(GameManager::Instance->current_level_name, "London");
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    EXPECT_EQ(w.Wallet().currentLevelNumber, 2);
    ExpectSaved(w, "on to level 2");
    EXPECT_EQ(w.Profile().gamePlayedCount, 2);
    EXPECT_EQ(w.Saved()->levelOptions[1].left_lives, 3);

    // Home again, and the game reset from the settings.
    match.Home();
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(1);
    EXPECT_EQ(w.Levels().total_unlocked_levels, 3);
    EXPECT_TRUE(w.Active("PopupCanvas/AskCountry")) << "no flag yet, after two matches";
    Tap(w, "PopupCanvas/AskCountry/Ok");
    w.world.RunFor(0.5);
    Tap(w, "Canvas/TopBar/SettingsButton");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/Settings/Reset");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/ResetConfirm/Yes");
    w.world.RunFor(1);
    ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_EQ(w.Profile().playerCash, 1000);
    EXPECT_EQ(w.Profile().playerGem, 10);
    EXPECT_EQ(w.Levels().total_unlocked_levels, 1);
    EXPECT_TRUE(w.Profile().completed_achievements.empty());
    ExpectSaved(w, "after the reset");
    EXPECT_EQ(w.Saved()->gamePLayedCount, 2) << "the reset keeps the matches played";
}

}  // namespace
