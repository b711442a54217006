#include <gtest/gtest.h>

#include "home/PlaybtnTracker.h"
#include "home/RandomCountAssigner.h"
#include "navigation/LevelLoader.h"
#include "navigation/SceneLoader.h"
#include "platform/engine/Random.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventSystem.h"
#include "player/PGameManager.h"
#include "services/CounterTrigger.h"
#include "services/GameManager.h"
#include "support/TestWorld.h"
#include "widgets/AutoScroll.h"

namespace {

struct Screen {
    TestWorld t;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            t.world.Tick();
    }
};

TEST(PlaybtnTracker, AsksForARatingAtTheFirstPressWhileTheCountIsOne) {
    struct {
        int count;
        int panels;
        int countAfter;
    } const cases[] = {{1, 1, 2}, {0, 0, 0}, {2, 0, 2}, {3, 0, 3}};
    for (const auto& c : cases) {
        Screen s;
        tw::PlayerPrefs::SetInt("GamePlayCount", c.count);
        tw::Button* play =
            tw::ui::MakeButton("Play", s.canvas, {}, {300, 100}, "PLAY", tw::Color::White());
        auto* tracker = play->gameObject()->AddComponent<PlaybtnTracker>();
        tw::GameObject* parent = tw::ui::MakeFill("Popups", s.canvas);
        tracker->ratePanelParent = parent;
        tracker->ratePanel = [](tw::GameObject* p) { return tw::NewObject("Rate", p); };
        s.Frames();
        for (int press = 0; press < 3; ++press) {
            tw::EventSystem::Tap(play->gameObject());
            s.Frames();
        }
        EXPECT_EQ(static_cast<int>(parent->children().size()), c.panels) << c.count;
        EXPECT_EQ(tw::PlayerPrefs::GetInt("GamePlayCount"), c.countAfter);
    }
}

TEST(CounterTrigger, CountsEveryStartFromOne) {
    Screen s;
    for (int start = 1; start <= 3; ++start) {
        tw::NewObject("Counter")->AddComponent<CounterTrigger>()->unique_name = "GamePlayCount";
        s.Frames();
        EXPECT_EQ(tw::PlayerPrefs::GetInt("GamePlayCount"), start);
    }
}

TEST(RandomCountAssigner, ShowsAWholeNumberFromOneThousandToNineteenNinetyNine) {
    Screen s;
    tw::Random::Feed({1000, 1999});
    for (const char* expected : {"1000", "1999"}) {
        tw::Text* label = tw::ui::MakeText("Count", s.canvas, {}, {100, 50}, "");
        label->gameObject()->AddComponent<RandomCountAssigner>();
        s.Frames();
        EXPECT_EQ(label->text, expected);
    }
    for (int i = 0; i < 50; ++i) {
        tw::Text* label = tw::ui::MakeText("Count", s.canvas, {}, {100, 50}, "");
        label->gameObject()->AddComponent<RandomCountAssigner>()->label = label;
        s.Frames();
        const int n = std::stoi(label->text);
        EXPECT_TRUE(n >= 1000 && n <= 1999) << n;
    }
}

TEST(AutoScroll, MovesItsBarBackAndForthWithTime) {
    Screen s;
    auto* bar = tw::ui::MakeRect("Bar", s.canvas, {}, {500, 20})->AddComponent<tw::Scrollbar>();
    auto* glide = s.canvas->AddComponent<AutoScroll>();
    glide->scroll_bar = bar;
    glide->scroll_speed = 0.5f;
    s.t.world.RunFor(1);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    s.t.world.RunFor(1);
    EXPECT_NEAR(bar->value(), 1.f, 0.01f);
    s.t.world.RunFor(1);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f) << "and back";
    glide->scroll_speed = 0;
    s.t.world.RunFor(1);
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f) << "standing still";
}

TEST(SceneLoader, NotesTheNextSceneFadesAndHandsOverToTheOpponentSearch) {
    struct {
        int level;
        const char* before;
        const char* next;
    } const cases[] = {
        {1, "MainPage", "GamePage"}, {0, "GamePage", "MainPage"}, {7, "MainPage", "MainPage"}};
    for (const auto& c : cases) {
        Screen s;
        auto* manager = tw::NewObject("GameManager")->AddComponent<GameManager>();
        manager->nextLevel = c.before;
        tw::GameObject* fader = tw::ui::MakeFill("Fader", s.canvas);
        auto* overlay = fader->AddComponent<tw::CanvasGroup>();
        tw::GameObject* search = tw::ui::MakeFill("Search", s.canvas);
        search->SetActive(false);
        auto* loader = s.canvas->AddComponent<SceneLoader>();
        loader->opponentSearchPanel = search;
        loader->OnLoad(c.level);
        EXPECT_EQ(manager->nextLevel, c.next) << c.level;
        EXPECT_EQ(loader->level_to_load, c.level);
        EXPECT_EQ(loader->fadeGroup.get(), overlay) << "the scene object \"Fader\"'s";
        s.t.world.RunFor(0.4);
        EXPECT_FALSE(search->activeSelf());
        s.t.world.RunFor(0.2);
        EXPECT_FLOAT_EQ(overlay->alpha, 1);
        EXPECT_TRUE(search->activeSelf());
    }
}

TEST(SceneLoader, WithoutAnOpponentSearchTheLevelLoaderOpensTheNextSceneAtOnce) {
    Screen s;
    tw::NewObject("GameManager")->AddComponent<GameManager>();
    tw::NewObject("levelLoader")->AddComponent<LevelLoader>();
    tw::GameObject* fader = tw::ui::MakeFill("Fader", s.canvas);
    fader->AddComponent<tw::CanvasGroup>();
    auto* loader = s.canvas->AddComponent<SceneLoader>();
    loader->OnLoad(1);
    s.t.world.RunFor(0.6);
    bool levelStart = false;
    for (const tw::AnalyticsEvent& e : tw::Analytics::Sent())
        levelStart = levelStart || e.name == "level_start";
    EXPECT_TRUE(levelStart) << "the level loader's transition has begun";
}

}  // namespace
