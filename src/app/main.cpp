#include <CLI/CLI.hpp>

#include "app/Game.h"

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Tarnwick: a quiz game about the world's countries, flags and capitals"};
    app.add_flag("--headless", options.headless, "Run without a window, in fixed time steps");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and preferences");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    app.add_option("--fps", options.fps, "Frames per second (headless: the fixed step)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--script", options.script, "Automation script to run, or - for stdin");
    app.add_option("--dump", options.dumpFile, "Write the state as JSON when the run ends");
    app.add_option("--seconds", options.seconds, "Length of a headless run without a script")
        ->check(CLI::PositiveNumber);
    app.add_flag("--verbose", options.verbose, "Print the debug log");
    CLI11_PARSE(app, argc, argv);
    return RunHeadless(options);
}
