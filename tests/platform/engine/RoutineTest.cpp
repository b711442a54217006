#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"

using namespace tw;

namespace {

struct Host : Component {
    std::vector<std::string> log;
    Routine WaitThenLog(double s) {
        co_await Wait(s);
        log.push_back("waited " + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await NextFrame();
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer start");
        co_await Inner();
        log.push_back("outer end");
    }
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    int ticks = 0;
};

TEST(Routine, OneSecondWaitResumesInTheFrameWhereGameTimePassesOneSecond) {
    World world;
    auto* host = NewObject("h")->AddComponent<Host>();
    host->StartCoroutine(host->WaitThenLog(1.0));
    for (int i = 0; i < 59; ++i)
        world.Tick();
    EXPECT_TRUE(host->log.empty()) << "after 59 frames: " << world.time();
    world.Tick();
    ASSERT_EQ(host->log.size(), 1u);
    EXPECT_EQ(host->log[0], "waited 60");
}

TEST(Routine, RunsSynchronouslyToItsFirstWaitAndNestsInnerRoutines) {
    World world;
    auto* host = NewObject("h")->AddComponent<Host>();
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer start", "inner start"}));
    world.Tick();
    EXPECT_EQ(host->log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedOrDestroyedOrByHandle) {
    World world;
    auto* obj = NewObject("h");
    auto* host = obj->AddComponent<Host>();
    host->StartCoroutine(host->Forever());
    world.Tick();
    obj->SetActive(false);
    int seen = host->ticks;
    world.Tick();
    EXPECT_EQ(host->ticks, seen);
    obj->SetActive(true);
    auto handle = host->StartCoroutine(host->Forever());
    EXPECT_TRUE(world.IsRunning(handle));
    host->StopCoroutine(handle);
    EXPECT_FALSE(world.IsRunning(handle));
    host->StartCoroutine(host->Forever());
    Destroy(obj);
    world.Tick();
    world.Tick();
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    World world;
    auto* obj = NewObject("h");
    auto* host = obj->AddComponent<Host>();
    obj->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(host->Forever()));
}

TEST(Routine, UntilEndOfFrameAndRealtime) {
    World world;
    auto* host = NewObject("h")->AddComponent<Host>();
    bool flag = false;
    int resumed = 0;
    auto until = [](bool* f, int* r) -> Routine {
        co_await Until([f] { return *f; });
        ++*r;
    };
    host->StartCoroutine(until(&flag, &resumed));
    world.Tick();
    EXPECT_EQ(resumed, 0);
    flag = true;
    world.Tick();
    EXPECT_EQ(resumed, 1);

    world.timeScale = 0;
    auto realtime = [](int* r) -> Routine {
        co_await WaitRealtime(0.5);
        ++*r;
    };
    host->StartCoroutine(realtime(&resumed));
    world.RunFor(0.5);
    EXPECT_EQ(resumed, 2) << "real-time waits ignore the time scale";
    world.timeScale = 1;

    std::vector<int> order;
    struct Late : Component {
        std::vector<int>* order;
        void Update() override { order->push_back(1); }
    };
    NewObject("late")->AddComponent<Late>()->order = &order;
    auto end = [](std::vector<int>* o) -> Routine {
        co_await EndOfFrame();
        o->push_back(2);
    };
    world.Tick();
    order.clear();
    host->StartCoroutine(end(&order));
    world.Tick();
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "started between frames, it ends the next one";
}

}  // namespace
