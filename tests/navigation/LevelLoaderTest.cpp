/*
 * Drives the level loader inside a launched game: when the update panel appears, what its button
 * opens, and how the change to the next level is held back and timed. Each test gets its own
 * world, which goes through the first-run match once and then returns to the home screen. Versions
 * and settings are changed after that, and the home screen is opened again so that the panel is
 * decided from the new values.
 */
#include <gtest/gtest.h>

#include "content/ContentWorld.h"
#include "navigation/LevelLoader.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/ui/EventSystem.h"
#include "player/PGameManager.h"
#include "services/GameManager.h"

namespace {

// Launched to the home screen, with the content's settings changed as a test needs.
struct HomeWorld : ContentWorld {
    // The first run opens the tutorial match from the home screen; the tests start on the
    // home screen after it.
    HomeWorld() {
        EXPECT_TRUE(Launch());
        // The opponent search takes about nine seconds.
        EXPECT_TRUE(world.RunUntil([&] { return world.ActiveScene().name == "GamePage"; }, 15));
        Open("MainPage");
    }
    // The catalogue hands its settings out as const. The cast changes that one object in place, so
    // whatever shares it sees the new value.
    Settings& settings() { return const_cast<Settings&>(*Catalogue()._settings); }
    LevelLoader* levelLoader() { return tw::Find("levelLoader")->GetComponent<LevelLoader>(); }
    void Open(const char* scene) {
        world.LoadScene(scene);
        world.Tick();
        world.Tick();
    }
};

}  // namespace

TEST(LevelLoader, TheUpdatePanelShowsOnTheHomeScreenOnlyBelowTheStoreVersion) {
    struct Case {
        const char* appVersion;
        float storeVersion;
        bool shown;
    };
    // Equal versions show no panel. That needs a comparison in float, because 1.1f widened to
    // double lies slightly above 1.1. Text that is not a plain number, such as 1.0.3 or nothing at
    // all, shows no panel either, whatever the store version.
    const Case cases[] = {
        {"1.0", 1.1f, true},  {"1.1", 1.1f, false},   {"2", 1.1f, false},
        {"0.99", 1.0f, true}, {"1.0.3", 2.0f, false}, {"", 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appVersion) + " against " + std::to_string(c.storeVersion));
        HomeWorld w;
        tw::AppSettings::Set("app.version", c.appVersion);
        w.settings().PlayStoreVersion = c.storeVersion;
        w.Open("MainPage");
        EXPECT_EQ(tw::Find("UpdatePanel") != nullptr, c.shown);
        // Even an outdated app shows no panel on the game screen.
        w.Open("GamePage");
        EXPECT_EQ(tw::Find("UpdatePanel"), nullptr);
    }
}

TEST(LevelLoader, TheUpdateButtonOpensTheStorePage) {
    HomeWorld w;
    tw::Browser::Reset();
    w.settings().PlayStoreVersion = 9;
    w.Open("MainPage");
    tw::GameObject* button = tw::Find("TransitionCanvas/UpdatePanel/UpdateButton");
    ASSERT_NE(button, nullptr);
    tw::EventSystem::Tap(button);
    w.world.Tick();
    EXPECT_EQ(tw::Browser::Opened(),
              std::vector<std::string>{"https://store.example.invalid/apps/tarnwick"});
}

TEST(LevelLoader, LoadNextLevelReportsTheLevelWaitsForTheFirstRunAndChangesScene) {
    HomeWorld w;
    PGameManager::instance->currentLevelNumber = 4;
    PGameManager::instance->first_load = true;
    GameManager::Instance->nextLevel = "GamePage";
    auto* loader = w.levelLoader();
    // Clears the events of the launch, so the one counted below comes from LoadNextLevel. It is
    // sent at the call itself, before the wait for the first run.
    tw::Analytics::Reset();
    loader->LoadNextLevel();
    ASSERT_EQ(tw::Analytics::Sent().size(), 1u);
    EXPECT_EQ(tw::Analytics::Sent()[0].name, "level_start");
    EXPECT_EQ(tw::Analytics::Sent()[0].numbers[0].second, 4);

    w.world.RunFor(2);
    EXPECT_EQ(w.world.ActiveScene().name, "MainPage") << "waits while the first run is on";
    EXPECT_FALSE(loader->transitions->IsTriggerSet("Start"));
    PGameManager::instance->first_load = false;
    // Clearing the flag is enough to release the waiting load, and no second call is needed.
    w.world.Tick();
    w.world.Tick();
    EXPECT_EQ(loader->transitions->state(), "Start");
    // The scene changes about a second after the transition starts: not yet after 0.9 s, but done
    // 0.2 s later.
    w.world.RunFor(0.9);
    EXPECT_EQ(w.world.ActiveScene().name, "MainPage");
    w.world.RunFor(0.2);
    EXPECT_EQ(w.world.ActiveScene().name, "GamePage");
}
