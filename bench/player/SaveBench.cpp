// The cost of a profile save (serialize, write a temporary file, flush, rename) against the
// plain writing and flushing of as many bytes to a file, measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchFolder.h"
#include "Figures.h"
#include "WriteBaseline.h"
#include "player/PlayerStatFormat.h"
#include "player/SaveFile.h"

namespace {

// Builds a filled profile without random values or clock reads, so benchmarks that pass the same
// pictureBytes work on equal content. With 0 the picture stays empty and picture_uploaded keeps
// its default.
PlayerStat Profile(size_t pictureBytes) {
    PlayerStat p;
    p.id = "k3JdP0qLmZx7Yb2";
    p.userId = "Fgh7Jk9LmNpQ";
    p.playerName = "Player04917";
    p.avatarData = {"avatar_01", "avatar_07"};
    // Ten level records whose numbers grow with the index: i = 3 gives "Level 3", 1003, 3, 300 and
    // 360.
    for (int i = 0; i < 10; ++i)
        p.levelOptions.push_back(
            {"Level " + std::to_string(i), 1000 + i, 3, 100 * i, 120 * i, true, false});
    p.completed_achievements = {"first_win:1", "coins:0.5"};
    for (int i = 0; i < 4; ++i)
        p.mysteryBoxDataList.push_back({"12/01/2024 10:00:00", "12/01/2024 11:00:00",
                                        "12/01/2024 14:00:00", 3, "Level 2", false, false, i});
    p.mysteryBoxCountData = 4;
    p.prevProfile.resize(pictureBytes);
    // The cast keeps the product modulo 256, so the bytes run 0, 131, 6, 137 and so on; as 131 is
    // odd, each value comes once in every 256 bytes.
    for (size_t i = 0; i < pictureBytes; ++i)
        p.prevProfile[i] = static_cast<uint8_t>(i * 131);
    if (pictureBytes)
        p.picture_uploaded = "yes";
    return p;
}

// The profile is built before the loop, so its construction is not timed. Every iteration saves to
// the same path, so later ones meet the file left by the one before.
void BM_SaveWithPicture(benchmark::State& state) {
    const PlayerStat p = Profile(1 << 20);
    bench::BenchFolder folder("save");
    const std::string path = folder.File("version75.flags");
    for (auto _ : state)
        if (!WritePlayerStatFile(path, p))
            state.SkipWithError("the save failed");
    // Serializes once more after the timed loop, just to learn the size from which the bytes per
    // second are worked out.
    state.SetBytesProcessed(state.iterations() * SerializePlayerStat(p).size());
}
BENCHMARK(BM_SaveWithPicture)->Unit(benchmark::kMillisecond);

void BM_WriteAndFlushSameBytes(benchmark::State& state) {
    // Serialized ahead of the loop: the baseline pays for writing and flushing alone.
    const std::string bytes = SerializePlayerStat(Profile(1 << 20));
    bench::BenchFolder folder("save");
    const std::string path = folder.File("baseline.bin");
    for (auto _ : state)
        if (!bench::WriteAndFlush(path, bytes))
            state.SkipWithError("the write failed");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteAndFlushSameBytes)->Unit(benchmark::kMillisecond);

// Both, interleaved so that they see the same disk; "ratio" is save time over baseline time
// (goal: at most 1.5).
void BM_SaveToWriteAndFlushRatio(benchmark::State& state) {
    const PlayerStat p = Profile(1 << 20);
    const std::string bytes = SerializePlayerStat(p);
    bench::BenchFolder folder("save");
    const std::string path = folder.File("version75.flags");
    const std::string baseline = folder.File("baseline.bin");
    // The empty lambda is the preparation step, with nothing to do because the profile and its
    // bytes stay the same between rounds. Save and baseline have separate paths, so neither
    // replaces the other's file.
    bench::TimeWriteAgainstBaseline(
        state, "save_ms", "write_flush_ms", [] {}, [&] { return WritePlayerStatFile(path, p); },
        [&] { return bench::WriteAndFlush(baseline, bytes); });
}
// The manual time and the minimum time become part of the benchmark's reported name.
BENCHMARK(BM_SaveToWriteAndFlushRatio)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

// The same save with only the records and short strings, which shows how much of the time the
// picture accounts for.
void BM_SaveWithoutPicture(benchmark::State& state) {
    const PlayerStat p = Profile(0);
    bench::BenchFolder folder("save");
    const std::string path = folder.File("version75.flags");
    for (auto _ : state)
        if (!WritePlayerStatFile(path, p))
            state.SkipWithError("the save failed");
    state.SetBytesProcessed(state.iterations() * SerializePlayerStat(p).size());
}
BENCHMARK(BM_SaveWithoutPicture)->Unit(benchmark::kMillisecond);

// Initializing this array registers the figures before main runs.
const int registered[] = {
    bench::Register(
        {"profile save with a 1 MB picture / write and flush of as many bytes", "x", "at most 1.5",
         [](const bench::Results& r) {
             // This lookup goes by the full reported name, so a change to MinTime or UseManualTime
             // above must be repeated here.
             return r.Counter("BM_SaveToWriteAndFlushRatio/min_time:2.000/manual_time", "ratio");
         },
         [](double v) { return v <= 1.5; }}),
    bench::Register({"profile save with a 1 MB picture",
                     "ms",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_SaveWithPicture", 1e6); },
                     {}}),
    bench::Register({"profile save without a picture",
                     "ms",
                     "",
                     [](const bench::Results& r) { return r.Time("BM_SaveWithoutPicture", 1e6); },
                     {}}),
};

}  // namespace
