#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "progression/AchievementButton.h"
#include "progression/AchievementNotifier.h"
#include "progression/AchievementProgressTracker.h"
#include "scenes/HomeWorld.h"

namespace {

// A returning player with levels 0 to `open` - 1 open.
void OpenLevels(HomeWorld& w, int open, std::vector<std::string> stored = {}) {
    w.StoreProfile([&](PlayerStat& s) {
        for (int n = 0; n < open; ++n)
            s.levelOptions[n].unlocked = true;
        s.completed_achievements = stored;
    });
}

TEST(Achievements, ATargetOfThreeIsPaidOnceOnTheThirdReport) {
    HomeWorld w;
    OpenLevels(w, 1);
    ASSERT_TRUE(w.Launch(3));
    AchievementManager& a = w.Achievements();
    AchievementPrefab* share = a.FindEntry("0/3");
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->progress_bar->activeSelf());
    const int cash = w.Profile().playerCash;
    for (int report = 1; report <= 4; ++report) {
        a.AchievementProgressReceiver("0/3");
        w.world.RunFor(2);
        EXPECT_EQ(share->progress, std::min(report, 3));
        EXPECT_EQ(share->completed, report >= 3);
        EXPECT_EQ(w.Profile().playerCash, cash + (report >= 3 ? 300 : 0)) << report;
    }
    EXPECT_FLOAT_EQ(share->filler->fillAmount, 1);
    EXPECT_EQ(share->gameObject()->parent(), a.completedParent.get());
    EXPECT_EQ(w.Profile().completed_achievements, std::vector<std::string>{"0/3/3"});
    EXPECT_EQ(w.Saved()->completed_achievements, std::vector<std::string>{"0/3/3"});
    EXPECT_EQ(w.Played("achievementCompleted"), 1);
    EXPECT_FALSE(a.completedEmptyIndicator->activeSelf());
}

TEST(Achievements, ACompletionSlidesTheNotifierInWithTheTitleForTwoSeconds) {
    HomeWorld w;
    OpenLevels(w, 1);
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    a.AchievementProgressReceiver("0/4");
    tw::GameObject* panel = a.notifier->gameObject();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(a.notifierText->text, "Critic");
    w.world.RunFor(1.9);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform.anchoredPosition.y, 0);
    w.world.RunFor(0.5);
    EXPECT_FALSE(panel->activeSelf()) << "slid up after its two seconds";
    EXPECT_FLOAT_EQ(panel->transform.anchoredPosition.y, 1920);
}

TEST(Achievements, ATargetOfZeroCountsAsOne) {
    HomeWorld w;
    OpenLevels(w, 1);
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    a.all_achievements_flag[0].achievementDetail.push_back(
        {"0/9", nullptr, "Quick", "", 0, 50, "", ""});
    a.LoadAchievementStatus();
    AchievementPrefab* quick = a.FindEntry("0/9");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->power, 1);
    EXPECT_FALSE(quick->progress_bar->activeSelf());
    a.AchievementProgressReceiver("0/9");
    EXPECT_TRUE(quick->completed);
}

TEST(Achievements, AReportNoShownEntryCarriesIsLost) {
    HomeWorld w;
    OpenLevels(w, 2);
    ASSERT_TRUE(w.Launch());
    for (const char* id : {"7/2000", "5/1000", "0/77", "nonsense"})
        w.Achievements().AchievementProgressReceiver(id);
    w.Frames(2);
    EXPECT_TRUE(w.Profile().completed_achievements.empty());
}

TEST(Achievements, StoredProgressIsShownAfterARestartAndGoesOnFromThere) {
    HomeWorld w;
    OpenLevels(w, 3, {"0/4/1", "3/1000/2"});
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    EXPECT_TRUE(a.FindEntry("0/4")->completed) << "finished before: completed, not paid again";
    EXPECT_EQ(a.FindEntry("0/4")->gameObject()->parent(), a.completedParent.get());
    // Level 3's challenges with a definition of five steps for the stored two.
    a.all_achievements_flag[3].achievementDetail[0].power = 5;
    a.MaxLevelReached(4);
    AchievementPrefab* entry = a.FindEntry("3/1000");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progress, 2);
    EXPECT_FALSE(entry->completed);
    EXPECT_EQ(entry->gameObject()->parent(), a.newParent.get());
    EXPECT_FLOAT_EQ(entry->filler->fillAmount, 0.4f);
    a.AchievementProgressReceiver("3/1000");
    EXPECT_EQ(w.Profile().completed_achievements, (std::vector<std::string>{"0/4/1", "3/1000/3"}))
        << "replaced in place";
}

TEST(Achievements, ProgressSurvivesARealRestart) {
    std::string save, prefs;
    {
        HomeWorld first;
        OpenLevels(first, 1);
        ASSERT_TRUE(first.Launch());
        first.Achievements().AchievementProgressReceiver("0/3");
        first.Achievements().AchievementProgressReceiver("0/3");
        first.Frames(2);
        ASSERT_TRUE(tw::PlayerPrefs::Save());
        save = *tw::Files::Read(PlayerStatFilePath());
        prefs = *tw::Files::Read(tw::PlayerPrefs::FilePath());
    }
    HomeWorld w;
    ASSERT_TRUE(tw::Files::WriteAtomic(PlayerStatFilePath(), save));
    ASSERT_TRUE(tw::Files::WriteAtomic(tw::PlayerPrefs::FilePath(), prefs));
    tw::PlayerPrefs::Load();
    ASSERT_TRUE(w.Launch());
    AchievementPrefab* share = w.Achievements().FindEntry("0/3");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->progress, 2);
    w.Achievements().AchievementProgressReceiver("0/3");
    EXPECT_TRUE(share->completed);
}

TEST(Achievements, TheMessageLineTypesOneCharacterAFrameAndANewMessageRestartsIt) {
    HomeWorld w;
    OpenLevels(w, 1);
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    tw::Text& label = *a.descriptionText;
    a.ViewDescription("Not enough coins!");
    EXPECT_TRUE(a.achievementDescription_object->activeSelf());
    EXPECT_EQ(label.text, "N");
    w.Frames(3);
    EXPECT_EQ(label.text, "Not ");
    a.ViewDescription("No ads available.");
    EXPECT_EQ(label.text, "N");
    w.Frames(4);
    EXPECT_EQ(label.text, "No ad");
    w.Frames(20);
    EXPECT_EQ(label.text, "No ads available.");
    w.world.RunFor(3);
    EXPECT_FALSE(a.achievementDescription_object->activeSelf()) << "it hides after a while";
}

TEST(Achievements, TheButtonOpensTheWindowOnTheNewTabAndTheTrackerCountsOpenLevels) {
    HomeWorld w;
    OpenLevels(w, 4);
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    a.completedParent->parent()->SetActive(true);
    a.newParent->parent()->SetActive(false);
    tw::GameObject* button = w.Object("Canvas/TopBar/AchievementsButton");
    tw::EventSystem::Tap(button);
    w.world.RunFor(0.5);
    EXPECT_TRUE(a.achievementPopper->activeSelf());
    EXPECT_TRUE(a.newParent->parent()->activeSelf());
    EXPECT_FALSE(a.completedParent->parent()->activeSelf());
    EXPECT_TRUE(a.FindEntry("2/0")->completed) << "four open levels, counted on opening";
    EXPECT_FALSE(a.FindEntry("1/0") == nullptr);
}

TEST(Achievements, EmptyListsSayThatTheyAreEmpty) {
    HomeWorld w;
    OpenLevels(w, 1);
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    EXPECT_FALSE(a.newEmptyIndicator->activeSelf());
    EXPECT_TRUE(a.completedEmptyIndicator->activeSelf());
    a.all_achievements_flag.clear();
    a.LoadAchievementStatus();
    EXPECT_TRUE(a.newEmptyIndicator->activeSelf());
}

}  // namespace

namespace {

TEST(Achievements, ReportsThatArriveEveryFrameAreWrittenAtMostOnceASecond) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        for (int n = 0; n < 3; ++n)
            s.levelOptions[n].unlocked = true;
        s.levelOptions[2].left_lives = 3;
    });
    ASSERT_TRUE(w.Launch());
    AchievementManager& a = w.Achievements();
    // A completed level reports its challenge every frame; here it takes 150 of them.
    a.all_achievements_flag[2].achievementDetail[1].power = 150;
    a.LoadAchievementStatus();
    AchievementPrefab* climb = a.FindEntry("2/2000");
    ASSERT_NE(climb, nullptr);
    int saves = 0;
    auto seen = HomeWorld::SaveFileIdentity();
    for (int frame = 0; frame < 120; ++frame) {
        w.Frames(1);
        if (auto now = HomeWorld::SaveFileIdentity(); now != seen) {
            ++saves;
            seen = now;
        }
    }
    EXPECT_FALSE(climb->completed);
    EXPECT_GE(climb->progress, 115);
    EXPECT_LE(saves, 3) << "two seconds of steps";
    EXPECT_GE(saves, 1);
    w.Frames(40);
    EXPECT_TRUE(climb->completed);
    EXPECT_EQ(w.Saved()->completed_achievements.back(), "2/2000/150")
        << "the completion is written at once";
}

}  // namespace
