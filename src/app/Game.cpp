#include "app/Game.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "match/MatchAutomation.h"
#include "platform/audio/AudioBackend.h"
#include "platform/automation/ClockCommands.h"
#include "platform/automation/Dump.h"
#include "platform/automation/Script.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Browser.h"
#include "platform/services/Share.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "progression/CarouselCommands.h"
#include "render/Clipboard.h"
#include "render/Screenshot.h"
#include "render/SdlAudio.h"
#include "render/Window.h"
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
    RegisterCarouselCommands();
    tw::RegisterClockCommands();
    if (auto at = tw::ParseClockTime(options.clock))
        tw::StartClockAt(*at);
    // With commands on standard input, standard output carries only their answers.
    std::ostream* scenes = options.script == "-" ? &std::cerr : &std::cout;
    world.onSceneLoaded = [scenes](const std::string& name) {
        *scenes << "scene: " << name << std::endl;
    };
    RegisterScenes(world);
    RegisterMatchAutomation();
    world.LoadScene(0);
}

// The end of every run: the screenshot and the dump asked for, and the preferences saved.
// False when something asked for was not written.
bool Finish(const Options& options, tw::World& world) {
    bool ok = true;
    if (!options.screenshot.empty()) {
        std::string error;
        if (tw::render::SaveScreenshot(options.screenshot, options.screenshotWidth,
                                       options.screenshotHeight, &error)) {
            std::cout << "screenshot: " << options.screenshot << std::endl;
        } else {
            std::cerr << "screenshot not written: " << error << "\n";
            ok = false;
        }
    }
    if (!options.dumpFile.empty()) {
        std::string error;
        if (!tw::Files::WriteAtomic(options.dumpFile, tw::Dump::ToJson(world) + "\n", &error)) {
            std::cerr << "dump not written: " << error << "\n";
            ok = false;
        }
    }
    if (!tw::PlayerPrefs::Save())
        ok = false;
    return ok;
}

int RunScriptFile(tw::ScriptRunner& runner, const std::string& script) {
    if (script == "-")
        return runner.RunInteractive(std::cin, std::cout);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "cannot read script " << script << "\n";
        return 2;
    }
    return runner.RunFile(in, std::cerr);
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v)
            return true;
    return false;
}

// The demo's folder: its pictures, and a data folder of its own (unless one was given) so
// that it starts from a first launch and leaves the player's own progress alone.
struct Demo {
    std::string folder, pictures, data;
};

Demo PrepareDemo(const Options& options) {
    Demo d;
    d.folder = (options.dataDir.empty() ? tw::Paths::DataFolder() : options.dataDir) + "/demo";
    d.pictures = d.folder + "/screenshots";
    d.data = options.dataDir.empty() ? d.folder + "/data" : options.dataDir;
    std::error_code ec;
    std::filesystem::remove_all(d.pictures, ec);
    if (options.dataDir.empty())
        std::filesystem::remove_all(d.data, ec);
    tw::Files::MakeDirectories(d.pictures);
    return d;
}

int RunDemo(Options options, tw::World& world) {
    Demo demo = PrepareDemo(options);
    options.dataDir = demo.data;
    Prepare(options, world);
    std::cout << "demo: screenshots in " << demo.pictures << std::endl;
    tw::render::RegisterScreenshotCommand(demo.pictures);
    tw::ScriptRunner runner(world);
    world.Tick(1.0 / options.fps);
    int code = RunScriptFile(runner, tw::Paths::AssetFolder() + "/scripts/demo.txt");
    std::cout << (code == 0 ? "demo: done" : "demo: stopped") << std::endl;
    return code;
}

// Runs in the window; nothing when no window could be opened.
std::optional<int> RunWindowed(const Options& options) {
    std::string error;
    auto window = tw::render::Window::Open(
        {"Tarnwick", options.windowWidth, options.windowHeight, options.fps}, &error);
    if (!window) {
        std::cerr << "no window (" << error << "); running headless\n";
        return std::nullopt;
    }
    std::cout << "window: " << options.windowWidth << " x " << options.windowHeight << std::endl;
    auto audio = tw::render::SdlAudio::Open();
    if (audio)
        tw::AudioBackend::Set(audio);
    // In the window, shared texts go to the clipboard and addresses to the desktop's browser.
    tw::Share::SetClipboard(tw::render::WriteClipboard);
    tw::Browser::UseSystemBrowser(true);
    int code = 0;
    {
        tw::World world;
        Prepare(options, world);
        tw::render::RegisterScreenshotCommand();
        window->RegisterScriptCommands();
        if (!options.script.empty()) {
            // The script plays in the window in real time; the window then stays until it is
            // closed, unless the script failed or quit.
            tw::ScriptRunner runner(world);
            runner.SetFrame([&] { window->Frame(world); });
            window->Frame(world);
            code = RunScriptFile(runner, options.script);
        }
        if (code == 0)
            window->Run(world);
        if (!Finish(options, world) && code == 0)
            code = 1;
    }
    // Every source has let go of its voices with the world; the device closes last.
    tw::AudioBackend::Set(nullptr);
    tw::Share::SetClipboard(nullptr);
    tw::Browser::UseSystemBrowser(false);
    return code;
}

}  // namespace

int RunHeadless(const Options& options) {
    tw::World world;
    int code = 0;
    if (options.script.empty() && !options.seconds) {
        code = RunDemo(options, world);
    } else {
        Prepare(options, world);
        tw::render::RegisterScreenshotCommand();
        const double step = 1.0 / options.fps;
        if (!options.script.empty()) {
            tw::ScriptRunner runner(world);
            world.Tick(step);
            code = RunScriptFile(runner, options.script);
            if (code == 2)
                return code;
        } else {
            world.RunUntil([] { return false; }, *options.seconds, step);
        }
    }
    if (!Finish(options, world) && code == 0)
        code = 1;
    return code;
}

int RunGame(const Options& options) {
    if (!options.headless && HasDisplay())
        if (auto code = RunWindowed(options))
            return *code;
    return RunHeadless(options);
}
