// A new player's first session, from an empty data folder: start-up, the tutorial match, the
// home screen, a level bought with gems, a higher stake, a paid level won, the next level
// taken from the results panel, and a reset. Everything is played through the automation
// script as a finger would.
#include <gtest/gtest.h>

#include "match/MatchAutomation.h"
#include "match/gameplay.h"
#include "platform/automation/Script.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Files.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerLevelManager.h"
#include "progression/CarouselCommands.h"
#include "scenes/HomeWorld.h"
#include "scenes/MatchPlay.h"
#include "support/ScriptStep.h"

namespace {

// The saved record agrees with the live profile on what the journey changes.
void ExpectSaved(HomeWorld& w, const char* step) {
    const auto saved = w.Saved();
    ASSERT_TRUE(saved) << step;
    const ProfileInfo& p = w.Profile();
    // Coins and gems still counting in are saved as the player's already.
    EXPECT_EQ(saved->playerCash, p.playerCash + w.Wallet().PendingCoins()) << step;
    EXPECT_EQ(saved->playerGem, p.playerGem + w.Wallet().PendingGems()) << step;
    EXPECT_EQ(saved->gamePLayedCount, p.gamePlayedCount) << step;
    EXPECT_EQ(saved->levelOptions, p.levelOptions) << step;
    EXPECT_EQ(saved->completed_achievements, p.completed_achievements) << step;
}

TEST(NewPlayerJourney, FromTheFirstStartThroughTwoLevelsToAReset) {
    RegisterCarouselCommands();
    RegisterMatchAutomation();
    tw::AdNetwork::RegisterScriptCommands();
    HomeWorld w;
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
    EXPECT_EQ(NextLevel::TotalRewardCoin, 0) << "and sets no prize";
    EXPECT_EQ(NextLevel::TotalGemReward, 0);

    // The tutorial match, won; back home from the results panel.
    PlayToTheTop(w, script);
    ToTheResults(w, script);
    EXPECT_EQ(w.Profile().gamePlayedCount, 1);
    ASSERT_TRUE(script.Execute("tap Canvas/ResultsPanel/Card/HomeButton").ok);
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(3);
    EXPECT_TRUE(w.Levels().Panel(0)->completion_indicator->activeSelf());
    EXPECT_TRUE(w.Achievements().FindEntry("0/2000")->completed);
    EXPECT_EQ(w.Saved()->levelOptions[0].left_lives, 3);
    EXPECT_EQ(w.Profile().playerGem, 10) << "the tutorial has no prize of its own";
    const auto scores = tw::Files::Read(w.Path("HighScore.txt"));
    ASSERT_TRUE(scores);
    EXPECT_EQ(std::count(scores->begin(), scores->end(), '\n'), 16) << "sixteen score slots";
    EXPECT_NE(scores->find("15"), std::string::npos) << "the climb's best score: " << *scores;
    EXPECT_EQ(w.Object("PopupCanvas/NamePrompt")->children().size(), 1u)
        << "the name question after the first finished match";
    Tap(w, "PopupCanvas/NamePrompt/AskUsername/Card/Later");
    ExpectSaved(w, "home after the tutorial");

    // Level 1 bought with gems.
    ASSERT_TRUE(script.Execute("swipe left").ok);
    EXPECT_EQ(w.Levels().current_level, 1);
    EXPECT_EQ(w.Levels().lockedPriceText->text, "x3");
    Tap(w, "Canvas/HomePanel/UnlockButton");
    w.world.RunFor(0.3);
    Tap(w, "PopupCanvas/UnlockConfirm/Yes");
    EXPECT_EQ(w.Profile().playerGem, 7);
    EXPECT_TRUE(w.Levels().Record(1)->brought);
    EXPECT_EQ(w.Message(), "New level unlocked!");
    w.world.RunFor(2);
    ExpectSaved(w, "level 1 bought");

    // A higher stake, and the paid level played.
    Tap(w, "Canvas/HomePanel/Fee/StakeUp");
    w.Frames(1);
    EXPECT_EQ(w.Levels().priceText->text, "800");
    EXPECT_EQ(w.Levels().instantiated_prizes[0]->amt_text->text, "2000");
    const int before = w.Profile().playerCash;
    // The first press after the first match asks for a rating, in plain sight; the next plays.
    Tap(w, "Canvas/HomePanel/PlayButton");
    EXPECT_EQ(w.Profile().playerCash, before);
    Tap(w, "PopupCanvas/RatePanel/AskToRate/Card/Later");
    Tap(w, "Canvas/HomePanel/PlayButton");
    EXPECT_EQ(w.Profile().playerCash, before - 800);
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    EXPECT_EQ(NextLevel::CurrentLevelIndex, 1001);
    EXPECT_EQ(NextLevel::TotalRewardCoin, 2000);

    // Won, and on to the next level from the results panel: level 2 is locked, so its gems
    // are taken with its fee.
    PlayToTheTop(w, script);
    ToTheResults(w, script);
    w.world.RunFor(2);  // the prizes are counted in
    const int cash = w.Profile().playerCash, gems = w.Profile().playerGem;
    EXPECT_EQ(NextLevel::NextLevelGemValue, 6);
    EXPECT_EQ(NextLevel::NextLevelCoinCost, 800);
    ASSERT_TRUE(script.Execute("tap Canvas/ResultsPanel/Card/NextLevelButton").ok);
    EXPECT_EQ(w.Profile().playerCash, cash - 800);
    EXPECT_EQ(w.Profile().playerGem, gems - 6);
    // The home screen opens level 2 and starts it at once.
    w.Frames(2);
    ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_TRUE(w.Levels().Record(2)->unlocked);
    EXPECT_EQ(NextLevel::CurrentLevelCoinCost, 800);
    EXPECT_EQ(GameManager::Instance->current_level_name, "London");
    ExpectSaved(w, "on to level 2");
    EXPECT_EQ(w.Profile().gamePlayedCount, 2);
    EXPECT_EQ(w.Saved()->levelOptions[1].left_lives, 3);
    EXPECT_TRUE(w.Saved()->levelOptions[2].unlocked);
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    EXPECT_EQ(w.Wallet().currentLevelNumber, 2);

    // Level 2 is left by the back arrow, after its question; home again, and the game reset
    // from the settings.
    ASSERT_TRUE(script.Execute("tap Canvas/TopBar/BackButton").ok);
    ASSERT_TRUE(script.Execute("tap Canvas/PausePanel/Card/LeaveButton").ok);
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(1);
    EXPECT_EQ(w.Levels().total_unlocked_levels, 3);
    EXPECT_TRUE(w.Active("PopupCanvas/AskCountry")) << "no flag yet, after two matches";
    Tap(w, "PopupCanvas/AskCountry/Ok");
    w.world.RunFor(0.5);
    ResetThroughSettings(w);
    ASSERT_EQ(w.world.ActiveScene().name, "MainPage");
    EXPECT_EQ(w.Profile().playerCash, 1000);
    EXPECT_EQ(w.Profile().playerGem, 10);
    EXPECT_EQ(w.Levels().total_unlocked_levels, 1);
    EXPECT_TRUE(w.Profile().completed_achievements.empty());
    ExpectSaved(w, "after the reset");
    EXPECT_EQ(w.Saved()->gamePLayedCount, 2) << "the reset keeps the matches played";
}

}  // namespace

namespace {

TEST(NewPlayerJourney, RatingTheGameAfterAMatchCompletesItsAchievementAtHome) {
    RegisterMatchAutomation();
    tw::AdNetwork::RegisterScriptCommands();
    HomeWorld w;
    tw::AppSettings::Set("ads.fillRate", "0");  // no second chance: the wrong answer is final
    w.StoreProfile([](PlayerStat& s) { s.gamePLayedCount = 1; });
    // An earlier run's preferences: the tutorial is behind the player.
    for (const char* key :
         {"GameOpenCount", "IsTutorialShown", "IsTutorialShown1", "IsTutorialShown2"})
        tw::PlayerPrefs::SetInt(key, 1);
    tw::ScriptRunner script(w.world);
    auto run = [&](const std::string& line) { RunStep(script, line); };
    ASSERT_TRUE(w.Launch(1));
    ASSERT_FALSE(w.Achievements().FindEntry("0/4")->completed);
    Tap(w, "Canvas/HomePanel/PlayButton");
    ASSERT_TRUE(w.RunUntilScene("GamePage"));
    ASSERT_TRUE(w.world.RunUntil(
        [] {
            auto* q = tw::FindObjectOfType<gameplay>();
            return q && OptionsTakeTaps(*q);
        },
        30));
    run("answer wrong 30");
    run("wait-active Canvas/RematchPanel 20");
    run("tap Canvas/RematchPanel/Card/NoButton");
    run("wait-active Canvas/RatingPanel 20");
    run("tap Canvas/RatingPanel/Card/RateButton");
    w.world.RunFor(2);  // the rating's reward comes a second later
    const int cash = w.Profile().playerCash;
    ASSERT_TRUE(w.world.RunUntil(
        [&] {
            auto* level = tw::FindObjectOfType<PlayerLevelManager>();
            return (!level || !level->IsAnimationPlaying) &&
                   w.Active("Canvas/ResultsPanel/Card/HomeButton");
        },
        30));
    w.world.RunFor(1);
    run("tap Canvas/ResultsPanel/Card/HomeButton");
    ASSERT_TRUE(w.RunUntilScene("MainPage"));
    w.world.RunFor(2);
    AchievementPrefab* rated = w.Achievements().FindEntry("0/4");
    ASSERT_NE(rated, nullptr);
    EXPECT_TRUE(rated->completed) << "the rating reported from the game screen";
    w.world.RunFor(2);
    EXPECT_EQ(w.Profile().playerCash, cash + rated->reward);
    EXPECT_EQ(w.Saved()->completed_achievements, w.Profile().completed_achievements);
}

}  // namespace
