// Drawing the screens a player looks at most with the software renderer at 1080 x 1920: the
// idle home screen drawn whole, a frame of it drawn from its changes (once it has been shown a
// while, and in its first two seconds), a frame while the level
// carousel moves, and the match's question screen with its timer running; each against one
// full-screen alpha-blended fill of the same picture, measured in the same run. Also the
// renderer's walk of the start-up and home screens' trees (no pixels) against the engine's
// own collection of the tree that it starts from. The drawing figures are medians of three runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Figures.h"
#include "HomeScreen.h"
#include "Launch.h"
#include "match/RunningMatch.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/UiTree.h"
#include "render/Offscreen.h"

namespace {

void BM_BlendedFill(benchmark::State& state) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    Uint8 red = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, red++, 30, 74, 128);
        SDL_RenderFillRect(r, nullptr);
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
BENCHMARK(BM_BlendedFill)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The home screen, open and drawn once into a picture of the design size; the benchmark is
// skipped when it does not open.
struct HomePicture {
    bench::HomeScreen home;
    tw::render::Offscreen picture{1080, 1920};
    bool Open(benchmark::State& state) {
        if (!home.open()) {
            state.SkipWithError("the home screen did not open");
            return false;
        }
        picture.Draw();
        return true;
    }
};

void BM_HomeFullRedraw(benchmark::State& state) {
    HomePicture home;
    if (!home.Open(state))
        return;
    tw::render::Offscreen& picture = home.picture;
    picture.Redraw();
    for (auto _ : state)
        picture.Redraw();
    state.counters["commands"] = static_cast<double>(picture.renderer().commandCount());
    state.counters["drawn"] = picture.renderer().lastDamage().drawn;
    state.counters["nodes"] = static_cast<double>(tw::UiTree::Collect().size());
}
BENCHMARK(BM_HomeFullRedraw)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Frames of the world drawn from their changes; the world's own frame is not timed.
template <typename Step>
void DrawFrames(benchmark::State& state, tw::render::Offscreen& picture, Step step) {
    int64_t pixels = 0, frames = 0, regions = 0, fromBackdrop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        picture.Draw();
        const auto& damage = picture.renderer().lastDamage();
        pixels += damage.pixels;
        regions += damage.regions;
        fromBackdrop += damage.fromBackdrop;
        ++frames;
    }
    state.counters["regions from the backdrop"] =
        regions ? static_cast<double>(fromBackdrop) / static_cast<double>(regions) : 0;
    state.counters["redrawn share"] =
        frames ? static_cast<double>(pixels) / static_cast<double>(frames) / (1080.0 * 1920) : 0;
    state.counters["kept copies MB"] =
        static_cast<double>(picture.renderer().keptCopyPixels()) * 4 / (1 << 20);
}

// The idle home screen as a player who looks at it sees it: shown for five seconds first, so
// that the copies and regions its pulses come back to are kept.
void BM_HomeIdleFrame(benchmark::State& state) {
    HomePicture home;
    if (!home.Open(state))
        return;
    for (int i = 0; i < 300; ++i) {
        home.home.world.Tick();
        home.picture.Draw();
    }
    DrawFrames(state, home.picture, [&] { home.home.world.Tick(); });
    state.counters["kept regions MB"] =
        static_cast<double>(home.picture.renderer().keptRegionPixels()) * 4 / (1 << 20);
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The idle frame against the whole redraw, measured in turns (sixty idle frames, then four
// redraws of a second picture of the same screen, sixty times over), so that both see the
// machine as it is at that moment; a ratio of two benchmarks run seconds apart moves with the
// machine's load.
void BM_HomeIdleAgainstRedraw(benchmark::State& state) {
    HomePicture home;
    if (!home.Open(state))
        return;
    tw::render::Offscreen whole(1080, 1920);
    for (int i = 0; i < 300; ++i) {
        home.home.world.Tick();
        home.picture.Draw();
        if (i % 60 == 0)
            whole.Redraw();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration idle{}, redrawn{};
    int64_t idleFrames = 0, redraws = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i, ++idleFrames) {
            home.home.world.Tick();
            const auto start = Clock::now();
            home.picture.Draw();
            idle += Clock::now() - start;
        }
        for (int i = 0; i < 4; ++i, ++redraws) {
            const auto start = Clock::now();
            whole.Redraw();
            redrawn += Clock::now() - start;
        }
    }
    const double idleEach = std::chrono::duration<double>(idle).count() / idleFrames;
    const double wholeEach = std::chrono::duration<double>(redrawn).count() / redraws;
    state.counters["idle us"] = idleEach * 1e6;
    state.counters["redraw us"] = wholeEach * 1e6;
    state.counters["idle per redraw"] = idleEach / wholeEach;
}
BENCHMARK(BM_HomeIdleAgainstRedraw)->Unit(benchmark::kMillisecond)->Iterations(60);

// The first two seconds of the idle home screen, while those are being made.
void BM_HomeFirstSeconds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<HomePicture>();
        const bool open = home->Open(state);
        state.ResumeTiming();
        if (!open)
            return;
        for (int i = 0; i < 120; ++i) {
            state.PauseTiming();
            home->home.world.Tick();
            state.ResumeTiming();
            home->picture.Draw();
        }
        state.PauseTiming();
        home.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeFirstSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HomeCarouselFrame(benchmark::State& state) {
    HomePicture home;
    if (home.Open(state))
        DrawFrames(state, home.picture, [&] { home.home.CarouselFrame(); });
}
BENCHMARK(BM_HomeCarouselFrame)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_QuestionFrame(benchmark::State& state) {
    bench::RunningMatch match;
    if (!OptionsTakeTaps(*match.questions)) {
        state.SkipWithError("the question never took taps");
        return;
    }
    tw::render::Offscreen picture(1080, 1920);
    picture.Draw();
    DrawFrames(state, picture, [&] {
        match.world.Tick();
        match.KeepQuestionOpen();
    });
}
BENCHMARK(BM_QuestionFrame)->Unit(benchmark::kMillisecond);

void BM_QuestionFullRedraw(benchmark::State& state) {
    bench::RunningMatch match;
    tw::render::Offscreen picture(1080, 1920);
    picture.Redraw();
    for (auto _ : state)
        picture.Redraw();
}
BENCHMARK(BM_QuestionFullRedraw)->Unit(benchmark::kMillisecond);

// The start-up screen a few frames in, its bar part-way, in a data folder of its own, with an
// ad network that answers at once.
struct StartUpScreen {
    bench::BenchFolder dir{"render"};
    tw::World world;
    StartUpScreen() {
        tw::Paths::SetDataFolder(dir.path().string());
        tw::AppSettings::Reload();
        tw::AppSettings::Set("ads.initLatency", "0");
        tw::AppSettings::Set("ads.loadLatency", "0");
        tw::PlayerPrefs::Load();
        bench::StartGame(world);
        for (int i = 0; i < 10; ++i)
            world.Tick();
    }
    ~StartUpScreen() { tw::AppSettings::Reload(); }
};

// The renderer's walk of a screen's tree (no pixels), and the engine's collection of it.
template <class Screen>
void BM_RenderTreeWalk(benchmark::State& state) {
    Screen screen;
    tw::render::Offscreen picture(1080, 1920);
    auto view = picture.viewport(screen.world.designRect);
    picture.Draw();
    for (auto _ : state)
        picture.renderer().Prepare(tw::UiTree::Collect(), view);
}
BENCHMARK(BM_RenderTreeWalk<StartUpScreen>);
BENCHMARK(BM_RenderTreeWalk<bench::HomeScreen>);

template <class Screen>
void BM_UiTreeCollect(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::UiTree::Collect());
}
BENCHMARK(BM_UiTreeCollect<StartUpScreen>);
BENCHMARK(BM_UiTreeCollect<bench::HomeScreen>);

std::optional<double> PerFill(const bench::Results& r, const char* name) {
    return r.Ratio(name, "BM_BlendedFill/repeats:3");
}

const int registered[] = {
    bench::Register(
        {"home screen redrawn whole / one full-screen blended fill", "x", "at most 1.5",
         [](const bench::Results& r) { return PerFill(r, "BM_HomeFullRedraw/repeats:3"); },
         [](double v) { return v <= 1.5; }}),
    bench::Register(
        {"home screen frame while the carousel moves / one full-screen blended fill", "x",
         "at most 1",
         [](const bench::Results& r) { return PerFill(r, "BM_HomeCarouselFrame/repeats:3"); },
         [](double v) { return v <= 1; }}),
    bench::Register({"idle home screen frame / the home screen redrawn whole", "x", "at most 0.05",
                     [](const bench::Results& r) {
                         return r.Counter("BM_HomeIdleAgainstRedraw/iterations:60",
                                          "idle per redraw");
                     },
                     [](double v) { return v <= 0.05; }}),
    bench::ReportCounter("scaled and tinted copies kept, idle home screen", "MB",
                         "BM_HomeIdleFrame/repeats:3", "kept copies MB"),
    bench::ReportCounter("regions kept, idle home screen", "MB", "BM_HomeIdleFrame/repeats:3",
                         "kept regions MB"),
    bench::Register(
        {"idle home screen frame in its first two seconds shown / the home screen redrawn whole",
         "x",
         "",
         [](const bench::Results& r) {
             const auto all = r.Time("BM_HomeFirstSeconds/iterations:3", 1);
             const auto whole = r.Time("BM_HomeFullRedraw/repeats:3", 1);
             if (!all || !whole)
                 return std::optional<double>{};
             return std::optional<double>{*all / 120 / *whole};
         },
         {}}),
    bench::Register({"question screen frame, timer running / one full-screen blended fill",
                     "x",
                     "",
                     [](const bench::Results& r) { return PerFill(r, "BM_QuestionFrame"); },
                     {}}),
    bench::Register({"question screen redrawn whole / one full-screen blended fill",
                     "x",
                     "",
                     [](const bench::Results& r) { return PerFill(r, "BM_QuestionFullRedraw"); },
                     {}}),
    bench::Register(
        {"home screen redrawn whole, 1080 x 1920",
         "ms",
         "",
         [](const bench::Results& r) { return r.Time("BM_HomeFullRedraw/repeats:3", 1e6); },
         {}}),
    bench::Register({"renderer tree walk / UiTree::Collect, start-up screen", "x", "at most 4",
                     [](const bench::Results& r) {
                         return r.Ratio("BM_RenderTreeWalk<StartUpScreen>",
                                        "BM_UiTreeCollect<StartUpScreen>");
                     },
                     [](double v) { return v <= 4; }}),
    bench::Register({"renderer tree walk / UiTree::Collect, home screen",
                     "x",
                     "",
                     [](const bench::Results& r) {
                         return r.Ratio("BM_RenderTreeWalk<bench::HomeScreen>",
                                        "BM_UiTreeCollect<bench::HomeScreen>");
                     },
                     {}}),
};

}  // namespace
