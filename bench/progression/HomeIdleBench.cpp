// One frame of the idle home screen headless (a returning player with every level record,
// the carousel at rest, the banner shown), next to the engine's empty frame of the same run;
// and the saves such frames make, which must be none.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <tuple>

#include "Figures.h"
#include "HomeScreen.h"

namespace {

std::tuple<ino_t, time_t, long> SaveFileIdentity() {
    struct stat s {};
    if (::stat(PlayerStatFilePath().c_str(), &s) != 0)
        return {};
    return {s.st_ino, s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
}

void BM_IdleHomeFrame(benchmark::State& state) {
    bench::HomeScreen home;
    if (!home.open()) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    const auto before = SaveFileIdentity();
    for (auto _ : state)
        home.world.Tick();
    state.counters["saves"] = SaveFileIdentity() == before ? 0 : 1;
    state.counters["objects"] = static_cast<double>(home.world.AllObjects().size());
}
BENCHMARK(BM_IdleHomeFrame);

const int registered[] = {
    bench::Register(
        {"idle home screen frame / engine empty frame",
         "x",
         "",
         [](const bench::Results& r) { return r.Ratio("BM_IdleHomeFrame", "BM_EngineEmptyFrame"); },
         {}}),
    bench::Register({"idle home screen frame",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_IdleHomeFrame", 1e3); },
                     {}}),
    bench::Register({"saves written by idle home screen frames", "", "0",
                     [](const bench::Results& r) { return r.Counter("BM_IdleHomeFrame", "saves"); },
                     [](double v) { return v == 0; }}),
};

}  // namespace
