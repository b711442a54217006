// One frame of a running match (a question on screen, its timer and time bar running) on the
// game screen as the build makes it, next to an empty engine frame measured in the same run.
#include <benchmark/benchmark.h>

#include "Figures.h"
#include "match/RunningMatch.h"

namespace {

void BM_MatchQuestionFrame(benchmark::State& state) {
    bench::RunningMatch match;
    if (!OptionsTakeTaps(*match.questions)) {
        state.SkipWithError("the question never took taps");
        return;
    }
    for (auto _ : state) {
        match.world.Tick();
        if (match.controller->totaltimeavailable <= 2) {
            state.PauseTiming();
            match.KeepQuestionOpen();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(match.controller->totaltimeavailable);
}
BENCHMARK(BM_MatchQuestionFrame);

const int registered[] = {
    bench::Register({"match frame (question on screen, timer and time bar running) / empty frame",
                     "x",
                     "",
                     [](const bench::Results& r) {
                         return r.Ratio("BM_MatchQuestionFrame", "BM_EngineEmptyFrame");
                     },
                     {}}),
    bench::Register({"match frame",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_MatchQuestionFrame", 1e3); },
                     {}}),
};

}  // namespace
