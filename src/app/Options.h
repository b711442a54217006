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
    std::string script;    // file, or "-" for standard input
    std::string dumpFile;  // written when the run ends
    double seconds = 20;   // length of a headless run without a script
    bool verbose = false;
};
