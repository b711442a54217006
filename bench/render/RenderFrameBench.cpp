// Drawing the start-up screen: a whole 1080 x 1920 frame with the software renderer, against
// one opaque full-screen fill of the same picture; and the renderer's walk of the tree (layout
// of every quad, texture and label look-ups, no pixels), against the engine's own collection
// of the tree that it starts from. All measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchFolder.h"
#include "Figures.h"
#include "platform/engine/World.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"
#include "render/Offscreen.h"
#include "scenes/SceneList.h"

namespace {

// The start-up screen a few frames in, its bar part-way, in a data folder of its own.
struct StartUpScreen {
    bench::BenchFolder dir{"render"};
    tw::World world;
    StartUpScreen() {
        tw::Paths::SetDataFolder(dir.path().string());
        tw::PlayerPrefs::Load();
        tw::EventSystem::Install(world);
        RegisterScenes(world);
        world.LoadScene("Loader");
        for (int i = 0; i < 10; ++i)
            world.Tick();
    }
};

void BM_RenderStartUpFrame(benchmark::State& state) {
    StartUpScreen screen;
    tw::render::Offscreen picture(1080, 1920);
    picture.Draw();
    for (auto _ : state)
        picture.Draw();
    state.counters["commands"] = static_cast<double>(picture.renderer().commandCount());
}
BENCHMARK(BM_RenderStartUpFrame)->Unit(benchmark::kMillisecond);

void BM_FullScreenFill(benchmark::State& state) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    Uint32 color = 0xff0b1e4a;
    for (auto _ : state) {
        SDL_FillRect(s, nullptr, color);
        color ^= 1;
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(s);
}
BENCHMARK(BM_FullScreenFill)->Unit(benchmark::kMillisecond);

void BM_RenderTreeWalk(benchmark::State& state) {
    StartUpScreen screen;
    tw::render::Offscreen picture(1080, 1920);
    auto view = picture.viewport(screen.world.designRect);
    picture.Draw();
    for (auto _ : state)
        picture.renderer().Prepare(tw::UiTree::Collect(), view);
    state.counters["nodes"] = static_cast<double>(tw::UiTree::Collect().size());
}
BENCHMARK(BM_RenderTreeWalk);

void BM_UiTreeCollect(benchmark::State& state) {
    StartUpScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::UiTree::Collect());
}
BENCHMARK(BM_UiTreeCollect);

const int registered[] = {
    bench::Register({"start-up frame, software renderer, 1080 x 1920", "ms",
                     "at most 16.7 (one frame at 60 per second)",
                     [](const bench::Results& r) { return r.Time("BM_RenderStartUpFrame", 1e6); },
                     [](double v) { return v <= 16.7; }}),
    bench::Register({"start-up frame / one full-screen fill",
                     "x",
                     "",
                     [](const bench::Results& r) {
                         return r.Ratio("BM_RenderStartUpFrame", "BM_FullScreenFill");
                     },
                     {}}),
    bench::Register({"renderer tree walk of the start-up screen, no pixels",
                     "us",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_RenderTreeWalk", 1e3); },
                     {}}),
    bench::Register(
        {"renderer tree walk / UiTree::Collect", "x", "at most 4",
         [](const bench::Results& r) { return r.Ratio("BM_RenderTreeWalk", "BM_UiTreeCollect"); },
         [](double v) { return v <= 4; }}),
};

}  // namespace
