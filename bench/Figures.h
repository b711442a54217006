// Figures the benchmark run reports, one line each: "figure: value unit (goal: ...)".
// A figure is computed from the measured benchmarks (time per iteration in nanoseconds, and
// any counters they set), usually as a ratio against a baseline measured in the same run.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Results {
    std::map<std::string, double> nanosPerIteration;
    std::map<std::string, double> counters;  // "benchmark/counter"
    std::optional<double> Time(const std::string& name) const;
    // The time per iteration in a larger unit: 1e3 for microseconds, 1e6 for milliseconds.
    std::optional<double> Time(const std::string& name, double nanosPerUnit) const;
    std::optional<double> Counter(const std::string& bench, const std::string& counter) const;
    // a / b when both were measured.
    std::optional<double> Ratio(const std::string& a, const std::string& b) const;
};

struct Figure {
    std::string name;
    std::string unit;
    std::string goal;  // as printed; empty when the figure is only reported
    std::function<std::optional<double>(const Results&)> compute;
    std::function<bool(double)> holds;  // empty when there is no goal
};

int Register(Figure figure);
// A figure only reported, with no goal: a benchmark's time in a unit (nanoseconds per unit as
// Results::Time takes them) or one of its counters.
int ReportTime(std::string name, std::string unit, std::string bench, double nanosPerUnit);
int ReportCounter(std::string name, std::string unit, std::string bench, std::string counter);
const std::vector<Figure>& All();

}  // namespace bench
