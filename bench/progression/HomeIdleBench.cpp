// One frame of the idle home screen headless (a returning player with every level record,
// the carousel at rest, the banner shown), next to the engine's empty frame of the same run;
// and the saves such frames make, which must be none.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "BenchFolder.h"
#include "Figures.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "player/PlayerStat.h"
#include "player/SaveFile.h"
#include "scenes/SceneList.h"

namespace {

std::tuple<ino_t, time_t, long> SaveFileIdentity() {
    struct stat s {};
    if (::stat(PlayerStatFilePath().c_str(), &s) != 0)
        return {};
    return {s.st_ino, s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
}

void BM_IdleHomeFrame(benchmark::State& state) {
    bench::BenchFolder scratch("home");
    tw::Paths::SetDataFolder(scratch.path().string());
    tw::AppSettings::Reload();
    tw::PlayerPrefs::Load();
    tw::Random::InitState(7);
    {
        PlayerStat stat;
        stat.first_load = false;
        stat.playerName = stat.genName = "Player12345";
        stat.playerCash = 5000;
        stat.playerGem = 40;
        stat.playerLevel = 2;
        stat.musicAudio = stat.gameAudio = 1;
        for (int n = 0; n < 12; ++n)
            stat.levelOptions.push_back({"Level", 1000 + n, n < 3 ? 3 : 0, 0, 500, n < 5, false});
        WritePlayerStatFile(PlayerStatFilePath(), stat);
        tw::World world;
        tw::EventSystem::Install(world);
        RegisterScenes(world);
        world.LoadScene("Loader");
        if (!world.RunUntil([&] { return world.ActiveScene().name == "MainPage"; }, 30)) {
            state.SkipWithError("the home screen did not open");
            return;
        }
        // Past the opening's steps, the first saves and the settling carousel.
        world.RunFor(6);
        const auto before = SaveFileIdentity();
        for (auto _ : state)
            world.Tick();
        state.counters["saves"] = SaveFileIdentity() == before ? 0 : 1;
        state.counters["objects"] = static_cast<double>(world.AllObjects().size());
    }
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
