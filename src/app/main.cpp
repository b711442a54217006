#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "platform/automation/ClockCommands.h"
#include "render/Screenshot.h"

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Tarnwick: a quiz game about the world's countries, flags and capitals"};
    auto size = [](int& w, int& h) {
        return [&w, &h](const std::string& text) {
            return tw::render::ParseSize(text, w, h) ? std::string()
                                                     : "expected WIDTHxHEIGHT, e.g. 540x960";
        };
    };
    app.add_flag("--headless", options.headless, "Run without a window, in fixed time steps");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--fps", options.fps, "Frames per second (headless: the fixed step)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--script", options.script, "Automation script to run, or - for stdin");
    app.add_option("--dump", options.dumpFile, "Write the state as JSON when the run ends");
    app.add_option("--screenshot", options.screenshot,
                   "Write the last frame as PNG when the run ends (no display needed)");
    std::string shotSize, windowSize;
    app.add_option("--screenshot-size", shotSize, "Size of screenshots (default 1080x1920)")
        ->check(size(options.screenshotWidth, options.screenshotHeight));
    app.add_option("--window-size", windowSize, "Size of the window (default 540x960)")
        ->check(size(options.windowWidth, options.windowHeight));
    app.add_option("--seconds", options.seconds,
                   "Length of a headless run without a script (without it: the demo)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", options.verbose, "Print the debug log");
    app.add_option("--clock", options.clock,
                   "Start the wall clock at this local time (\"YYYY-MM-DD HH:MM[:SS]\")")
        ->check([](const std::string& text) {
            return tw::ParseClockTime(text) ? std::string() : "expected \"YYYY-MM-DD HH:MM[:SS]\"";
        });
    CLI11_PARSE(app, argc, argv);
    return RunGame(options);
}
