#include "app/Game.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include "platform/automation/Dump.h"
#include "platform/automation/Script.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SceneList.h"

namespace {

void Prepare(const Options& options, tw::World& world) {
    tw::Debug::SetEcho(options.verbose);
    if (!options.dataDir.empty())
        tw::Paths::SetDataFolder(options.dataDir);
    tw::PlayerPrefs::Load();
    uint64_t seed =
        options.seed
            ? *options.seed
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    tw::Random::InitState(seed);
    tw::EventSystem::Install(world);
    tw::AdNetwork::RegisterScriptCommands();
    // With commands on standard input, standard output carries only their answers.
    std::ostream* scenes = options.script == "-" ? &std::cerr : &std::cout;
    world.onSceneLoaded = [scenes](const std::string& name) {
        *scenes << "scene: " << name << std::endl;
    };
    RegisterScenes(world);
    world.LoadScene(0);
}

void Finish(const Options& options, tw::World& world) {
    if (!options.dumpFile.empty()) {
        std::string error;
        if (!tw::Files::WriteAtomic(options.dumpFile, tw::Dump::ToJson(world) + "\n", &error))
            std::cerr << "dump not written: " << error << "\n";
    }
    tw::PlayerPrefs::Save();
}

}  // namespace

int RunHeadless(const Options& options) {
    tw::World world;
    Prepare(options, world);
    const double step = 1.0 / options.fps;
    int code = 0;
    if (!options.script.empty()) {
        tw::ScriptRunner runner(world);
        world.Tick(step);
        if (options.script == "-") {
            code = runner.RunInteractive(std::cin, std::cout);
        } else {
            std::ifstream in(options.script);
            if (!in) {
                std::cerr << "cannot read script " << options.script << "\n";
                return 2;
            }
            code = runner.RunFile(in, std::cerr);
        }
    } else {
        world.RunUntil([] { return false; }, options.seconds, step);
    }
    Finish(options, world);
    return code;
}
