// A write timed against its baseline, the plain writing and flushing of as many bytes to a file.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace bench {

// Writes `bytes` to a new file at `path` and flushes it to the disk.
inline bool WriteAndFlush(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Each iteration runs `prepare` untimed, then `write` and `baseline` in turn, each timed on its
// own, so that both see the same disk; either returning false ends the benchmark. The manual
// time is that of `write`; the counters are the mean of each in milliseconds, under the names
// given, and "ratio", the write's time over the baseline's.
template <class Prepare, class Write, class Baseline>
void TimeWriteAgainstBaseline(benchmark::State& state, const char* writeCounter,
                              const char* baselineCounter, Prepare prepare, Write write,
                              Baseline baseline) {
    using Clock = std::chrono::steady_clock;
    Clock::duration measured{}, plain{};
    for (auto _ : state) {
        prepare();
        auto t0 = Clock::now();
        bool written = write();
        auto t1 = Clock::now();
        bool flushed = baseline();
        auto t2 = Clock::now();
        if (!written || !flushed) {
            state.SkipWithError("a write failed");
            return;
        }
        measured += t1 - t0;
        plain += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters[writeCounter] = std::chrono::duration<double, std::milli>(measured).count() / n;
    state.counters[baselineCounter] = std::chrono::duration<double, std::milli>(plain).count() / n;
    state.counters["ratio"] =
        std::chrono::duration<double>(measured) / std::chrono::duration<double>(plain);
}

}  // namespace bench
