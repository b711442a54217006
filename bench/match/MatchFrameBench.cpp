// One frame of a running match (a question on screen, its timer and time bar running) on the
// game screen as the build makes it, next to an empty engine frame measured in the same run.
// Only the world's frame: the game's logic moves a few values (the timer's fraction, the bar's
// fill, a label once a second) and draws nothing; drawing that screen is measured with the
// renderer's frames.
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
    int64_t secondsCounted = 0, frames = 0;
    int shown = match.controller->totaltimeavailable();
    for (auto _ : state) {
        match.world.Tick();
        ++frames;
        secondsCounted += shown - match.controller->totaltimeavailable();
        if (match.controller->totaltimeavailable() <= 2) {
            state.PauseTiming();
            match.KeepQuestionOpen();
            state.ResumeTiming();
        }
        shown = match.controller->totaltimeavailable();
    }
    // The timer's seconds counted per second of game time: 1 while the question stays open.
    state.counters["timer seconds per second"] =
        frames ? static_cast<double>(secondsCounted) / (static_cast<double>(frames) / 60) : 0;
}
BENCHMARK(BM_MatchQuestionFrame);

const int registered[] = {
    bench::Register(
        {"match frame, game logic without drawing (question on screen, timer and time bar "
         "running) / empty frame",
         "x",
         "",
         [](const bench::Results& r) {
             return r.Ratio("BM_MatchQuestionFrame", "BM_EngineEmptyFrame");
         },
         {}}),
    bench::Register({"match frame, game logic without drawing",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_MatchQuestionFrame", 1e3); },
                     {}}),
    bench::Register({"match timer seconds counted per second of game time",
                     "",
                     "",
                     [](const bench::Results& r) {
                         return r.Counter("BM_MatchQuestionFrame", "timer seconds per second");
                     },
                     {}}),
};

}  // namespace
