// The command line of the executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    int fps = 60;
    std::string script;      // file, or "-" for standard input
    std::string dumpFile;    // written when the run ends
    std::string screenshot;  // PNG of the last frame, written when the run ends
    int screenshotWidth = 1080, screenshotHeight = 1920;
    int windowWidth = 540, windowHeight = 960;
    // Length of a headless run without a script; without it such a run plays the demo.
    std::optional<double> seconds;
    bool verbose = false;
    std::string clock;  // local date and time the wall clock starts at ("2026-03-02 10:00")
};
