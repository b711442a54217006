// The saves of a first launch: from an empty data folder through start-up, the first-run
// set-up and the home screen's opening, how often the profile and the preferences are written.
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "Figures.h"
#include "Launch.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "player/SaveFile.h"

namespace {

void BM_FirstLaunchSaves(benchmark::State& state) {
    bench::BenchFolder data("firstlaunch");
    int64_t profile = 0, preferences = 0;
    for (auto _ : state) {
        data.Empty();
        tw::Paths::SetDataFolder(data.path().string());
        tw::PlayerPrefs::Load();
        tw::Random::InitState(1);
        const int64_t profileBefore = tw::Files::WritesTo(PlayerStatFilePath());
        const int64_t preferencesBefore = tw::Files::WritesTo(tw::PlayerPrefs::FilePath());
        {
            tw::World world;
            if (!bench::LaunchToHome(world, 60)) {
                state.SkipWithError("the home screen did not open");
                return;
            }
            // The home screen's opening and the second loading phase's last steps.
            world.RunFor(5);
        }
        profile = tw::Files::WritesTo(PlayerStatFilePath()) - profileBefore;
        preferences = tw::Files::WritesTo(tw::PlayerPrefs::FilePath()) - preferencesBefore;
    }
    state.counters["profile"] = static_cast<double>(profile);
    state.counters["preferences"] = static_cast<double>(preferences);
}
BENCHMARK(BM_FirstLaunchSaves)->Iterations(1)->Unit(benchmark::kMillisecond);

const int registered[] = {
    bench::ReportCounter("profile saves in a first launch", "", "BM_FirstLaunchSaves/iterations:1",
                         "profile"),
    bench::ReportCounter("preference saves in a first launch", "",
                         "BM_FirstLaunchSaves/iterations:1", "preferences"),
};

}  // namespace
