// One engine frame with 1,000 active components, 200 running routines and 200 tweens, next to
// a plain loop that makes the same calls on the same objects.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "Figures.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"

namespace {

constexpr int kComponents = 1000, kRoutines = 200, kTweens = 200;

struct Counter : tw::Component {
    int ticks = 0;
    // Public here so that the baseline can make the same call.
    void Update() override { ++ticks; }
    tw::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await tw::NextFrame();
        }
    }
};

// The scene both benchmarks work on: objects made the way a scene makes them.
struct Scene {
    tw::World world;
    std::vector<Counter*> counters;
    Scene() {
        for (int i = 0; i < kComponents; ++i)
            counters.push_back(tw::NewObject(std::to_string(i))->AddComponent<Counter>());
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    auto& counters = scene.counters;
    for (int i = 0; i < kRoutines; ++i)
        counters[i]->StartCoroutine(counters[i]->Loop());
    for (int i = 0; i < kTweens; ++i)
        tw::Tweens::MoveLocalX(counters[i]->gameObject(), 100, 1.0f).setLoopPingPong(-1);
    scene.world.Tick();
    for (auto _ : state)
        scene.world.Tick();
    benchmark::DoNotOptimize(counters[0]->ticks);
}
BENCHMARK(BM_EngineFrame);

void BM_EngineEmptyFrame(benchmark::State& state) {
    tw::World world;
    world.Tick();
    for (auto _ : state)
        world.Tick();
}
BENCHMARK(BM_EngineEmptyFrame);

// The same calls on the same objects without the engine: the updates, as many coroutine
// resumes, and the eased writes of the tweens.
struct Plain {
    struct promise_type {
        Plain get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

Plain PlainLoop(Counter* c) {
    for (;;) {
        ++c->ticks;
        co_await std::suspend_always{};
    }
}

void BM_PlainLoop(benchmark::State& state) {
    Scene scene;
    std::vector<Counter*> items(scene.counters.begin(), scene.counters.end());
    std::vector<Plain> routines;
    for (int i = 0; i < kRoutines; ++i)
        routines.push_back(PlainLoop(items[i]));
    // Every update is a call through the vtable, as the engine's are: hidden behind a member
    // pointer the optimiser cannot see through, since it would otherwise inline the counter's
    // body, which no loop over a scene's many component types can do.
    void (Counter::*update)() = &Counter::Update;
    benchmark::DoNotOptimize(update);
    double t = 0;
    for (auto _ : state) {
        for (auto* item : items)
            (item->*update)();
        for (auto& r : routines)
            r.h.resume();
        t += 1 / 60.0;
        for (int i = 0; i < kTweens; ++i) {
            float k = tw::Evaluate(tw::Ease::Linear, static_cast<float>(t - static_cast<int>(t)));
            items[i]->gameObject()->transform.anchoredPosition.x = 100 * k;
        }
        benchmark::ClobberMemory();
    }
    for (auto& r : routines)
        r.h.destroy();
}
BENCHMARK(BM_PlainLoop);

const int registered[] = {
    bench::Register(
        {"engine frame (1000 components, 200 routines, 200 tweens) / plain loop", "x", "at most 3",
         [](const bench::Results& r) { return r.Ratio("BM_EngineFrame", "BM_PlainLoop"); },
         [](double v) { return v <= 3; }}),
    bench::Register({"engine frame",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_EngineFrame", 1e3); },
                     {}}),
    bench::Register({"engine empty frame",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_EngineEmptyFrame", 1e3); },
                     {}}),
};

}  // namespace
