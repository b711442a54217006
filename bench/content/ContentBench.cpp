// Interpreting the built-in content document into the catalogue, next to simdjson's plain
// parse of the same bytes.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "Figures.h"
#include "content/AllLists.h"
#include "content/ContentDocument.h"
#include "content/FirstInterpretation.h"
#include "content/JsonReader.h"
#include "platform/engine/World.h"
#include "platform/io/Files.h"

namespace {

// The file is read on the first call and kept for the life of the process, so later calls cost no
// disk access. A failed read gives an empty text, which simdjson rejects, and BM_SimdjsonParse
// then ends with an error.
const std::string& Document() {
    static const std::string text =
        tw::Files::Read(TARNWICK_ASSET_DIR "/content/gameData.json").value_or("");
    return text;
}

void BM_SimdjsonParse(benchmark::State& state) {
    // simdjson reads a little past the end of its input, so the text is copied into a buffer with
    // spare room. The copy is made before the loop and stays out of the time.
    simdjson::padded_string bytes(Document());
    // One parser serves every iteration: its buffers are allocated by the first parse and reused
    // later. An element points into them, so it is valid only until the next parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("the built-in content document does not parse");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    // The document size figure below reads this counter, so it is missing whenever this benchmark
    // is not run.
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SimdjsonParse);

// A start-up's reader over an empty catalogue, holding the built-in document's text.
struct Interpreter {
    // Members are built in declaration order, so the world exists before the two NewObject calls
    // below.
    tw::World world;
    AllLists* all = tw::NewObject("AllList")->AddComponent<AllLists>();
    JsonReader* reader = tw::NewObject("JsonReader")->AddComponent<JsonReader>();

    Interpreter() {
        reader->Init();
        reader->gameDataJson = Document();
    }
    // The same reader is used for many iterations, so its flag is put back to false and each run
    // enters JsonInterpreter with it in the same state. Callers have to check the result, or they
    // would time a failed run.
    bool Interpret() {
        reader->isReadJsonCalled = false;
        bool ok = reader->JsonInterpreter().ok();
        benchmark::DoNotOptimize(all->_countryData);
        return ok;
    }
    // Start-up fills an empty catalogue: freeing a run's records is not part of it.
    void Empty() { InterpretContentDocument("{}", *all); }
};

void BM_InterpretContent(benchmark::State& state) {
    // Built before the loop, so making the world and loading the document are not timed.
    Interpreter interpreter;
    for (auto _ : state) {
        if (!interpreter.Interpret()) {
            state.SkipWithError("the built-in content document is not interpreted");
            return;
        }
        // Without this pause the clearing of the records would count as interpretation time. The
        // pause has a cost of its own, which the ratio benchmark below avoids by reading the clock
        // itself.
        state.PauseTiming();
        interpreter.Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InterpretContent);

// The two in turn, each timed on its own: a burst of load on a shared machine falls on both,
// and neither runs with caches the other never sees.
void BM_InterpretToParseRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    simdjson::padded_string bytes(Document());
    simdjson::dom::parser parser;
    Interpreter interpreter;
    Clock::duration interpret{}, parse{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        simdjson::dom::element root;
        bool parsed = parser.parse(bytes).get(root) == simdjson::SUCCESS;
        benchmark::DoNotOptimize(root);
        // This one clock reading ends the parse and starts the interpretation, so nothing falls
        // between the two spans.
        auto t1 = Clock::now();
        bool read = interpreter.Interpret();
        auto t2 = Clock::now();
        // Checked only after the last clock reading, so the test is in neither span and a failed
        // pair never reaches the sums.
        if (!parsed || !read) {
            state.SkipWithError("the built-in content document is not read");
            return;
        }
        parse += t1 - t0;
        interpret += t2 - t1;
        // Only the interpretation counts as the iteration's time. The clearing that follows is
        // outside both spans and needs no pause.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
        interpreter.Empty();
    }
    // A ratio of the sums, so longer iterations weigh more than short ones: parses of 1 and 3 ms
    // with interpretations of 2 and 3 ms give 5 / 4 = 1.25, where the mean of the two ratios would
    // be 1.5.
    state.counters["ratio"] =
        std::chrono::duration<double>(interpret) / std::chrono::duration<double>(parse);
}
// Both settings become part of the reported name, "/min_time:1.000/manual_time", which the figure
// below looks up. Change them together.
BENCHMARK(BM_InterpretToParseRatio)->UseManualTime()->MinTime(1.0);

// The first interpretation in a process, each in a process of its own: this program run again
// with the flag that makes it interpret once and print the microseconds it took.
void BM_FirstInterpretation(benchmark::State& state) {
    std::vector<double> runs;
    // The link is resolved here because popen goes through a shell, where /proc/self/exe would
    // name the shell instead of this program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The quotes keep a path with spaces as one word for the shell.
    const std::string command = "'" + self + "' " BENCH_FIRST_INTERPRETATION_FLAG;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            FILE* child = ::popen(command.c_str(), "r");
            double micros = 0;
            // The number is read before pclose, which waits for the child and gives its exit
            // status, so the children run one after another.
            if (!child || std::fscanf(child, "%lf", &micros) != 1 || ::pclose(child) != 0) {
                state.SkipWithError("the first interpretation was not measured");
                return;
            }
            runs.push_back(micros);
        }
    }
    // The median keeps one slow process from shifting the result: 900, 310, 300, 305 and 320 sort
    // to 300, 305, 310, 320, 900, and index 5 / 2 = 2 picks 310, while the mean would be 427.
    std::sort(runs.begin(), runs.end());
    state.counters["first_us"] = runs[runs.size() / 2];
}
// A single iteration already starts five processes. The benchmark's own time includes starting
// them, so the figures use the counter instead.
BENCHMARK(BM_FirstInterpretation)->Iterations(1);

}  // namespace

namespace bench {

// Runs in the child process, called from main. The Interpreter's constructor has already read the
// document, so the time holds no file access. A failed interpretation gives -1, which no measured
// time can be.
double FirstInterpretationMicros() {
    using Clock = std::chrono::steady_clock;
    Interpreter interpreter;
    auto t0 = Clock::now();
    bool ok = interpreter.Interpret();
    auto t1 = Clock::now();
    return ok ? std::chrono::duration<double, std::micro>(t1 - t0).count() : -1;
}

}  // namespace bench

namespace {

// The initialisers run before main, which is how the figures are in the list by the time it is
// printed. The stored numbers themselves are not used.
const int registered[] = {
    bench::Register({"content document interpretation / simdjson plain parse", "x", "at most 1.8",
                     [](const bench::Results& r) {
                         return r.Counter("BM_InterpretToParseRatio/min_time:1.000/manual_time",
                                          "ratio");
                     },
                     [](double v) { return v <= 1.8; }}),
    bench::Register({"built-in content document size",
                     "KiB",
                     "",
                     [](const bench::Results& r) {
                         auto bytes = r.Counter("BM_SimdjsonParse", "bytes");
                         return bytes ? std::optional<double>(*bytes / 1024) : std::nullopt;
                     },
                     {}}),
    bench::Register({"content document interpretation",
                     "us",
                     "",
                     [](const bench::Results& r) {
                         auto t = r.Time("BM_InterpretContent");
                         return t ? std::optional<double>(*t / 1e3) : std::nullopt;
                     },
                     {}}),
    bench::Register({"content document interpretation, the first in a process",
                     "us",
                     "",
                     [](const bench::Results& r) {
                         return r.Counter("BM_FirstInterpretation/iterations:1", "first_us");
                     },
                     {}}),
    bench::Register({"first interpretation in a process / later ones",
                     "x",
                     "",
                     [](const bench::Results& r) -> std::optional<double> {
                         auto first = r.Counter("BM_FirstInterpretation/iterations:1", "first_us");
                         auto warm = r.Time("BM_InterpretContent");
                         if (!first || !warm || *warm <= 0)
                             return std::nullopt;
                         // The counter is in microseconds and the time in nanoseconds, hence the
                         // 1e3: 900 us against 450000 ns gives 900000 / 450000 = 2.
                         return *first * 1e3 / *warm;
                     },
                     {}}),
};

}  // namespace
