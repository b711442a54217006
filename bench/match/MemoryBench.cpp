// Resident memory over 200 matches played one after another in one process, each on the game
// screen opened anew: the countdown, a right answer and the ladder's continue, a wrong answer
// and the end played out. Reported as the growth per match after the first ten, which warm
// the caches a run keeps.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "Figures.h"
#include "match/RunningMatch.h"
#include "platform/automation/Script.h"

namespace {

constexpr int kMatches = 200, kWarmUp = 10;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

void BM_MemoryOverMatches(benchmark::State& state) {
    bench::RunningMatch match;
    RegisterMatchAutomation();
    tw::ScriptRunner runner(match.world);
    double warm = 0, end = 0;
    int failed = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMatches; ++m) {
            if (m > 0) {
                match.world.LoadScene("GamePage");
                match.world.Tick();
            }
            for (const char* line :
                 {"answer right 30", "wait-active Canvas/LadderPanel/ContinuePanel 10",
                  "tap Canvas/LadderPanel/ContinuePanel", "answer wrong 30", "wait 8"})
                failed += !runner.Execute(line).ok;
            if (m + 1 == kWarmUp)
                warm = ResidentBytes();
        }
        end = ResidentBytes();
    }
    if (failed > 0)
        state.SkipWithError("a match did not play through");
    state.counters["growth per match"] = (end - warm) / (kMatches - kWarmUp);
    state.counters["resident MB"] = end / 1e6;
}
BENCHMARK(BM_MemoryOverMatches)->Iterations(1)->Unit(benchmark::kMillisecond);

const int registered[] = {
    bench::Register({"resident memory growth per match, matches 11 to 200", "bytes", "under 1024",
                     [](const bench::Results& r) {
                         return r.Counter("BM_MemoryOverMatches/iterations:1", "growth per match");
                     },
                     [](double v) { return v < 1024; }}),
};

}  // namespace
