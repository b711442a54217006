/*
 * Drives a level bar against a launched profile and checks both halves of levelling: points
 * turning into levels through AddXp, and the notice that UpdateUICall plays for a level gained.
 * The tests set playerLevel, prevLevel and playerXP directly on the live profile, call the bar,
 * then let world time run, because the results arrive over later frames. Stored gives the saved
 * copy, which follows the live profile after a delay.
 */
#include <gtest/gtest.h>

#include "player/PlayerLevelManager.h"
#include "player/ProfileWorld.h"

namespace {

// A started profile and a level bar with its notification panel, label, bar and background.
struct LevelWorld : ProfileWorld {
    LevelWorld() {
        Launch();
        tw::GameObject* obj = tw::NewObject("LevelBar");
        bar = obj->AddComponent<PlayerLevelManager>();
        tw::GameObject* panel = tw::NewObject("Notification", obj);
        bar->notification = panel->AddComponent<tw::Animator>();
        panel->SetActive(false);
        bar->level_txt = tw::NewObject("Level", obj)->AddComponent<tw::Text>();
        bar->filler = tw::NewObject("Fill", obj)->AddComponent<tw::Image>();
        bar->backGround = tw::NewObject("Blocker", obj)->AddComponent<tw::Image>();
        // The blocker starts clear and lets touches through, the same resting state the bar must
        // return to once a notice has ended.
        bar->backGround->color.a = 0;
        bar->backGround->raycastTarget = false;
        world.Tick();
    }
    ProfileInfo& p() { return profile(); }
    PlayerLevelManager* bar = nullptr;
};

}  // namespace

TEST(PlayerLevel, ALevelIsCompletedByMoreThanItsGoal) {
    struct Case {
        int level, points, newLevel, left;
    };
    // The goal is 2 * level + 10 and has to be exceeded: 12 points at level 1 stay, 13 give level
    // 2 with 1 left. In the last case 25 - 12 - 12 leaves 1 at level 3; with level 2's own goal of
    // 14, 13 points would remain at level 2.
    const Case cases[] = {
        {1, 12, 1, 12},  {1, 13, 2, 1}, {2, 14, 2, 14}, {2, 15, 3, 1},
        {10, 31, 11, 1}, {1, 25, 3, 1},  // the goal of the level the check began at, twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.points));
        LevelWorld w;
        w.p().playerLevel = c.level;
        w.p().playerXP = 0;
        w.bar->AddXp(c.points);
        w.world.RunFor(1.2);
        EXPECT_EQ(w.p().playerLevel, c.newLevel);
        EXPECT_EQ(w.p().playerXP, c.left);
        EXPECT_FALSE(w.bar->checking);
        EXPECT_EQ(w.Stored()->playerLevel, c.newLevel) << "saved a second after the check";
    }
}

TEST(PlayerLevel, PointsDuringACheckAreKeptForTheNextOne) {
    LevelWorld w;
    w.p().playerLevel = 1;
    w.p().playerXP = 12;
    w.bar->AddXp(1);
    EXPECT_TRUE(w.bar->checking);
    w.bar->AddXp(1);  // during the check: counted, but no second check
    w.world.RunFor(0.5);
    EXPECT_EQ(w.p().playerLevel, 2);
    // 12 + 1 + 1 - 12 = 2: the goal comes off the current playerXP, not off a value remembered
    // from when the check began.
    EXPECT_EQ(w.p().playerXP, 2);
    w.bar->AddXp(1);
    w.world.RunFor(1.2);
    EXPECT_EQ(w.p().playerXP, 3);
    EXPECT_EQ(w.Stored()->playerXP, 3);
}

TEST(PlayerLevel, NoNotificationWithoutANewLevel) {
    LevelWorld w;
    w.p().playerLevel = w.p().prevLevel = 3;
    // Raised beforehand, so the check below proves that UpdateUICall clears it when playerLevel
    // equals prevLevel.
    w.bar->IsAnimationPlaying = true;
    w.bar->UpdateUICall();
    EXPECT_FALSE(w.bar->IsAnimationPlaying);
    w.world.RunFor(1);
    EXPECT_TRUE(w.bar->notification->history().empty());
}

TEST(PlayerLevel, ANotificationForTwoLevelsShowsTheNewLevelAndFillsTheBarTwiceThenToItsShare) {
    LevelWorld w;
    w.p().prevLevel = 1;
    w.p().playerLevel = 3;
    w.p().playerXP = 8;  // of 16 at level 3
    w.bar->prevX = 0.25f;
    w.bar->UpdateUICall();
    EXPECT_TRUE(w.bar->IsAnimationPlaying);
    EXPECT_TRUE(w.bar->notification->gameObject()->activeSelf());
    EXPECT_TRUE(w.bar->backGround->raycastTarget);
    EXPECT_EQ(w.bar->backGround->color.a, 1);
    EXPECT_EQ(w.bar->filler->fillAmount, 0);
    // The level reached shows from the notice's first frame, never the old one.
    EXPECT_EQ(w.bar->level_txt->text, "3");

    w.world.RunFor(2.2);
    EXPECT_FLOAT_EQ(w.bar->filler->fillAmount, 0.25f);
    std::vector<std::string> shown = {w.bar->level_txt->text};
    float highest = 0;
    // The predicate also samples the label and the bar each time it is asked, so a value shown
    // only in passing is caught.
    w.world.RunUntil(
        [&] {
            if (shown.back() != w.bar->level_txt->text)
                shown.push_back(w.bar->level_txt->text);
            highest = std::max(highest, w.bar->filler->fillAmount);
            return !w.bar->IsAnimationPlaying;
        },
        20);
    EXPECT_EQ(shown, (std::vector<std::string>{"3"}));
    EXPECT_EQ(highest, 1);
    // 8 of the 2 * 3 + 10 = 16 points that level 3 asks for is half a bar.
    EXPECT_FLOAT_EQ(w.bar->prevX, 0.5f);
    EXPECT_EQ(w.p().prevLevel, 3);
    EXPECT_EQ(w.Stored()->prevLevel, 3);
    EXPECT_EQ(w.bar->notification->history(),
              (std::vector<std::string>{"trigger:DrawIn", "trigger:DrawOut"}));
    EXPECT_FALSE(w.bar->notification->gameObject()->activeSelf());
    EXPECT_EQ(w.bar->backGround->color.a, 0);
    EXPECT_FALSE(w.bar->backGround->raycastTarget);
}
