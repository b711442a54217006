#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/World.h"

using namespace tw;

namespace {

std::vector<std::string> g_log;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override { g_log.push_back(tag + ".Update"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_log.push_back(tag + (paused ? ".Paused" : ".Resumed"));
    }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(Lifecycle, EngineOrderFromCreationToDestruction) {
    auto* obj = NewObject("a");
    obj->AddComponent<Recorder>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Tick();
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                               "a.Update"}));
    g_log.clear();
    Destroy(obj);
    EXPECT_TRUE(g_log.empty()) << "destruction waits for the end of the frame";
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}))
        << "a doomed object gets no more updates";
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    auto* obj = NewObject("panel");
    obj->SetActive(false);
    obj->AddComponent<Recorder>("p");
    world.Tick();
    EXPECT_TRUE(g_log.empty());
    obj->SetActive(true);
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
    g_log.clear();
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    auto* parent = NewObject("parent");
    auto* child = NewObject("child", parent);
    child->AddComponent<Recorder>("c");
    g_log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    world.Tick();
    EXPECT_EQ(g_log.size(), 1u) << "no Start or Update while inactive";
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateJoinNextFrame) {
    struct Spawner : Component {
        void Update() override {
            if (!done)
                NewObject("spawned")->AddComponent<Recorder>("s");
            done = true;
        }
        bool done = false;
    };
    NewObject("spawner")->AddComponent<Spawner>();
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
}

TEST_F(Lifecycle, ReferencesReadEmptyOnlyAfterTheFrameEnds) {
    auto* obj = NewObject("x");
    auto* rec = obj->AddComponent<Recorder>("x");
    Ref<GameObject> objRef(obj);
    Ref<Recorder> compRef(rec);
    Destroy(obj);
    EXPECT_TRUE(objRef);
    EXPECT_EQ(Find("x"), nullptr) << "a doomed object is no longer found";
    world.Tick();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.get(), nullptr);
}

struct Marker : Component {};

// Look-ups are answered from what was found before until a component comes or goes.
TEST_F(Lifecycle, ComponentLookUpsFollowComponentsAddedAndDestroyed) {
    auto* obj = NewObject("x");
    auto* first = obj->AddComponent<Recorder>("first");
    EXPECT_EQ(obj->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Component>(), first);
    auto* marker = obj->AddComponent<Marker>();
    EXPECT_EQ(obj->GetComponent<Marker>(), marker) << "asked for before it was added";
    EXPECT_EQ(obj->GetComponent<Recorder>(), first);
    Destroy(first);
    world.Tick();
    EXPECT_EQ(obj->GetComponent<Recorder>(), nullptr) << "a destroyed component is not found";
    EXPECT_EQ(obj->GetComponent<Component>(), marker);
    auto* second = obj->AddComponent<Recorder>("second");
    EXPECT_EQ(obj->GetComponent<Recorder>(), second);
}

TEST_F(Lifecycle, FindByNamePathTagAndType) {
    auto* canvas = NewObject("Canvas");
    auto* panel = NewObject("Panel", canvas);
    auto* label = NewObject("Label", panel);
    label->tag = "MainCanvas";
    label->AddComponent<Recorder>("l");
    EXPECT_EQ(Find("Label"), label);
    EXPECT_EQ(Find("Canvas/Panel/Label"), label);
    EXPECT_EQ(FindWithTag("MainCanvas"), label);
    EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(Find("Label"), nullptr);
    EXPECT_EQ(Find("Canvas/Panel/Label"), nullptr);
    EXPECT_EQ(FindWithTag("MainCanvas"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(canvas->FindChild("Panel/Label"), label) << "child look-up sees inactive ones";
}

struct Manager : Component {
    static Ref<Manager> Instance;
    bool kept = false;
    void Awake() override { kept = KeepSingleInstance(this, Instance); }
};
Ref<Manager> Manager::Instance;

TEST_F(Lifecycle, OneInstanceSurvivesSceneLoadsAndDuplicatesDestroyThemselves) {
    int builds = 0;
    world.RegisterScene("One", [&] {
        ++builds;
        NewObject("manager")->AddComponent<Manager>();
        NewObject("scenery");
    });
    world.RegisterScene("Two", [&] { NewObject("manager")->AddComponent<Manager>(); });
    world.LoadScene("One");
    world.Tick();
    Manager* first = Manager::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->kept);
    world.LoadScene("Two");
    world.Tick();
    EXPECT_EQ(world.ActiveScene().name, "Two");
    EXPECT_EQ(world.ActiveScene().buildIndex, 1);
    EXPECT_EQ(Manager::Instance.get(), first);
    EXPECT_EQ(Find("scenery"), nullptr);
    int managers = 0;
    for (auto& o : world.AllObjects())
        managers += o->name == "manager";
    EXPECT_EQ(managers, 1);
}

TEST_F(Lifecycle, SceneObjectsAwakeAfterTheWholeSceneIsBuilt) {
    struct Finder : Component {
        bool found = false;
        void Awake() override { found = Find("later") != nullptr; }
    };
    Finder* finder = nullptr;
    world.RegisterScene("S", [&] {
        finder = NewObject("first")->AddComponent<Finder>();
        NewObject("later");
    });
    world.LoadScene("S");
    world.Tick();
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->found);
}

TEST_F(Lifecycle, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    world.RegisterScene("A", [] {});
    world.RegisterScene("B", [] { NewObject("inB"); });
    world.LoadScene("A");
    world.Tick();
    auto op = world.LoadSceneAsync("B");
    op->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i)
        world.Tick();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.ActiveScene().name, "A");
    op->allowSceneActivation = true;
    world.Tick();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(world.ActiveScene().name, "B");
    EXPECT_NE(Find("inB"), nullptr);
}

TEST_F(Lifecycle, MainThreadQueueRunsPostedWorkInTheNextFrame) {
    int ran = 0;
    std::thread t([&] { world.Post([&] { ++ran; }); });
    t.join();
    EXPECT_EQ(ran, 0);
    world.Tick();
    EXPECT_EQ(ran, 1);
}

TEST_F(Lifecycle, BackgroundAndReturnReachLiveComponentsOnly) {
    NewObject("a")->AddComponent<Recorder>("a");
    auto* hidden = NewObject("b");
    hidden->AddComponent<Recorder>("b");
    hidden->SetActive(false);
    NewObject("c")->AddComponent<Recorder>("c")->SetEnabled(false);
    world.Tick();
    g_log.clear();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(true);
    EXPECT_TRUE(world.applicationPaused());
    world.SetApplicationPaused(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Paused", "a.Resumed"}));
}

TEST_F(Lifecycle, WorkPostedWhileTheFrameWaitsBeforeItsQueueRunsInThatFrame) {
    int ran = 0;
    world.beforePosted.Connect([&] {
        std::thread t([&] { world.Post([&] { ++ran; }); });
        t.join();
    });
    world.Tick();
    EXPECT_EQ(ran, 1);
}

// A thread that reports after the world has gone posts into its queue all the same: the work
// waiting then, and all posted later, is dropped and freed without running.
TEST(MainThreadQueue, WorkForAWorldThatHasEndedIsDroppedAndFreed) {
    auto ran = std::make_shared<int>(0);
    std::shared_ptr<Mailbox> queue;
    {
        World ended;
        queue = ended.mailbox();
        ended.Post([ran] { ++*ran; });
    }
    EXPECT_EQ(ran.use_count(), 1) << "the work waiting was kept";
    bool accepted = true;
    std::thread t([&] { accepted = queue->Post([ran] { ++*ran; }); });
    t.join();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(ran.use_count(), 1) << "the work posted later was kept";
    EXPECT_TRUE(queue->Take().empty());
    EXPECT_EQ(*ran, 0);
}

}  // namespace
