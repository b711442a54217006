// Runs every benchmark, then prints each figure with its goal and whether it holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "Figures.h"
#include "content/FirstInterpretation.h"
#include "server/ReadLoad.h"

namespace bench {

// Empty rather than 0 when the name is unknown, so a benchmark that was filtered out or failed is
// printed as not measured.
std::optional<double> Results::Time(const std::string& name) const {
    auto it = nanosPerIteration.find(name);
    if (it == nanosPerIteration.end())
        return std::nullopt;
    return it->second;
}

// Divides by the unit's length: 2500000 ns with 1e6 gives 2.5 ms.
std::optional<double> Results::Time(const std::string& name, double nanosPerUnit) const {
    auto t = Time(name);
    return t ? std::optional<double>(*t / nanosPerUnit) : std::nullopt;
}

// The key has to be joined just as Collector joins it. The benchmark's name may itself hold
// slashes, as in "BM_FirstInterpretation/iterations:1/first_us".
std::optional<double> Results::Counter(const std::string& bench, const std::string& counter) const {
    auto it = counters.find(bench + "/" + counter);
    if (it == counters.end())
        return std::nullopt;
    return it->second;
}

std::optional<double> Results::Ratio(const std::string& a, const std::string& b) const {
    auto x = Time(a), y = Time(b);
    // A baseline of zero counts as not measured, which also avoids dividing by it.
    if (!x || !y || *y <= 0)
        return std::nullopt;
    return *x / *y;
}

std::vector<Figure>& Registry() {
    // Made on the first call, so Register works from the static initialisers of other source files
    // in whatever order those run.
    static std::vector<Figure> figures;
    return figures;
}

int Register(Figure figure) {
    Registry().push_back(std::move(figure));
    // Returning a value lets a call initialise a namespace-scope constant, which is how the
    // benchmark files register before main.
    return static_cast<int>(Registry().size());
}

// The empty goal and the empty check mean that main prints the value without a verdict and that it
// cannot fail the run.
int ReportTime(std::string name, std::string unit, std::string bench, double nanosPerUnit) {
    return Register({std::move(name),
                     std::move(unit),
                     "",
                     [bench = std::move(bench), nanosPerUnit](const Results& r) {
                         return r.Time(bench, nanosPerUnit);
                     },
                     {}});
}

int ReportCounter(std::string name, std::string unit, std::string bench, std::string counter) {
    return Register({std::move(name),
                     std::move(unit),
                     "",
                     [bench = std::move(bench), counter = std::move(counter)](const Results& r) {
                         return r.Counter(bench, counter);
                     },
                     {}});
}

const std::vector<Figure>& All() {
    return Registry();
}

namespace {

// Keeps the console table and collects every run's time for the figures.
class Collector : public benchmark::ConsoleReporter {
public:
    Results results;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            // A failed run leaves no entry, so figures that depend on it come out as not measured.
            if (r.error_occurred)
                continue;
            // With repetitions, the median stands for the benchmark.
            std::string name = r.run_name.str();
            // The run's name carries no aggregate suffix, so the median is stored under the same
            // name a single run would have. The repeated runs themselves are dropped by the next
            // check and cannot overwrite it.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            if (r.run_type == Run::RT_Iteration && r.repetitions > 1)
                continue;
            // The reported time is in the unit the benchmark chose, so it is brought back to
            // nanoseconds: 850 from a benchmark in milliseconds becomes 8.5e8.
            double ns = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kNanosecond    ? 1
                                                   : r.time_unit == benchmark::kMicrosecond ? 1e3
                                                   : r.time_unit == benchmark::kMillisecond ? 1e6
                                                                                            : 1e9);
            results.nanosPerIteration[name] = ns;
            for (auto& [key, counter] : r.counters)
                results.counters[name + "/" + key] = counter;
        }
    }
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Handled before the benchmark library starts, because the parent process reads the first
    // thing printed as a number.
    if (argc == 2 && std::string_view(argv[1]) == BENCH_FIRST_INTERPRETATION_FLAG) {
        std::printf("%.1f\n", bench::FirstInterpretationMicros());
        return 0;
    }
    if (argc >= 2 && std::string_view(argv[1]) == bench::kReadLoadFlag)
        return bench::RunReadLoad(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    int failed = 0;
    for (auto& f : bench::All()) {
        // Computed after all benchmarks have run, so a figure can compare benchmarks from
        // different files whatever their order.
        auto value = f.compute(collector.results);
        // An unmeasured figure is not counted as failed, so a run limited to a few benchmarks can
        // still exit with 0.
        if (!value) {
            std::printf("%s: not measured%s%s%s\n", f.name.c_str(),
                        f.goal.empty() ? "" : " (goal: ", f.goal.c_str(),
                        f.goal.empty() ? "" : ")");
            continue;
        }
        std::string verdict;
        if (f.holds) {
            bool ok = f.holds(*value);
            failed += !ok;
            verdict = ok ? ", holds" : ", MISSED";
        }
        if (f.goal.empty())
            std::printf("%s: %.3g %s\n", f.name.c_str(), *value, f.unit.c_str());
        else
            std::printf("%s: %.3g %s (goal: %s%s)\n", f.name.c_str(), *value, f.unit.c_str(),
                        f.goal.c_str(), verdict.c_str());
    }
    benchmark::Shutdown();
    // One measured figure that misses its goal is enough for a non-zero exit status.
    return failed == 0 ? 0 : 1;
}
