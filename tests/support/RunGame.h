// Runs the game's executable for a test: arguments, environment settings and standard input
// given; what it printed and how it ended come back.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/io/Files.h"

namespace test {

struct Run {
    std::string out;  // standard output and standard error
    int status = -1;  // exit code
};

// Runs a shell command line; what it wrote to standard output and how it ended come back.
inline Run RunCommand(const std::string& cmd) {
    Run run;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return run;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        run.out.append(buf, n);
    int rc = ::pclose(p);
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return run;
}

// `env` is prefixed to the command line ("DISPLAY=:91"); `input` is fed to standard input.
inline Run RunGame(const std::string& args, const std::string& env = "",
                   const std::string& input = "") {
    auto dir =
        std::filesystem::temp_directory_path() / ("tarnwick-game-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string stdinPath = (dir / "stdin.txt").string();
    tw::Files::WriteAtomic(stdinPath, input);
    return RunCommand(env + " " + std::string(TARNWICK_BINARY) + " " + args + " < " + stdinPath +
                      " 2>&1");
}

}  // namespace test
