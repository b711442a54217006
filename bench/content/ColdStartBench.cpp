// The headless cold start: from an empty data folder to the home screen, as the executable
// starts, timed on the wall clock; the built-in document is written and interpreted on the way.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "Figures.h"
#include "Launch.h"
#include "platform/engine/Random.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"

namespace {

void BM_ColdStartToMainPage(benchmark::State& state) {
    bench::BenchFolder data("coldstart");
    tw::Paths::SetDataFolder(data.path().string());
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data.Empty();
        state.ResumeTiming();
        tw::PlayerPrefs::Load();
        tw::Random::InitState(1);
        tw::World world;
        if (!bench::LaunchToHome(world, 60)) {
            state.SkipWithError("the home screen did not open");
            return;
        }
        gameSeconds = world.time();
    }
    state.counters["game_seconds"] = gameSeconds;
}
BENCHMARK(BM_ColdStartToMainPage)->Unit(benchmark::kMillisecond)->UseRealTime();

const int registered[] = {
    bench::ReportTime("headless cold start to MainPage, wall clock", "ms",
                      "BM_ColdStartToMainPage/real_time", 1e6),
    bench::ReportCounter("headless cold start to MainPage, game time", "s",
                         "BM_ColdStartToMainPage/real_time", "game_seconds"),
};

}  // namespace
