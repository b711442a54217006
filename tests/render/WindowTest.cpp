#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/automation/Script.h"
#include "platform/io/Files.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Builder.h"
#include "render/Window.h"
#include "support/RunGame.h"
#include "support/TestWorld.h"

extern char** environ;

using namespace tw;

namespace {

std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::string p = std::string(dir) + "/Xvfb"; ::access(p.c_str(), X_OK) == 0)
            return p;
    return "";
}

// A virtual X display of its own for the test, on the first free display number.
class VirtualDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        std::string xvfb = FindXvfb();
        if (xvfb.empty())
            GTEST_SKIP() << "Xvfb is not installed";
        for (int n = 90 + ::getpid() % 50; n < 400 && pid_ <= 0; ++n) {
            std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (std::filesystem::exists(socket) || std::filesystem::exists(lock))
                continue;
            std::string name = ":" + std::to_string(n);
            const char* argv[] = {xvfb.c_str(),   name.c_str(), "-screen", "0",
                                  "1280x1024x24", "-nolisten",  "tcp",     nullptr};
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int rc =
                posix_spawn(&pid, xvfb.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ);
            posix_spawn_file_actions_destroy(&quiet);
            ASSERT_EQ(rc, 0) << "Xvfb did not start";
            // Ready once its socket is there; gone at once when the number was taken after all.
            for (int i = 0; i < 500; ++i) {
                if (std::filesystem::exists(socket)) {
                    pid_ = pid;
                    display = name;
                    break;
                }
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid)
                    break;
                ::usleep(10000);
            }
            if (pid_ <= 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
        }
        ASSERT_GT(pid_, 0) << "no free display number for Xvfb";
    }
    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    std::string display;

private:
    pid_t pid_ = 0;
};

TEST_F(VirtualDisplay, AClickInTheWindowPressesTheButtonUnderItAndClosingEndsTheFrames) {
    TestWorld world;
    ::setenv("DISPLAY", display.c_str(), 1);
    // SDL's software drawing straight into the X window: no GL driver is loaded (whose
    // leaks the leak checker would report).
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    std::string error;
    auto window = render::Window::Open({}, &error);
    ASSERT_TRUE(window) << error;
    auto* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = Color::Hex(0x0b1a3a);
    auto* button =
        ui::MakeButton("Play", canvas, {0, -400}, {400, 160}, "Play", Color::Hex(0x3060c0));
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; });

    ScriptRunner runner(world.world);
    runner.SetFrame([&] { window->Frame(world.world); });
    window->RegisterScriptCommands();
    runner.Step();
    // The button's centre in window coordinates.
    Vec2 px = window->viewport().ToPixels(Layout::WorldRect(button->gameObject()).Center());
    float ppp = window->pixelsPerPoint();
    int x = static_cast<int>(std::lround(px.x / ppp)),
        y = static_cast<int>(std::lround(px.y / ppp));
    EXPECT_EQ(x, 270);
    EXPECT_EQ(y, 680);
    // What the window shows there is the button.
    Uint32 pixel = 0;
    SDL_Rect at{static_cast<int>(px.x), static_cast<int>(px.y), 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window->handle()), &at, SDL_PIXELFORMAT_RGB888,
                                   &pixel, 4),
              0)
        << SDL_GetError();
    EXPECT_EQ(pixel & 0xffffff, 0x3060c0u);
    // Frames in which nothing changes draw nothing and leave the picture shown.
    for (int i = 0; i < 3; ++i)
        runner.Step();
    pixel = 0;
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window->handle()), &at, SDL_PIXELFORMAT_RGB888,
                                   &pixel, 4),
              0);
    EXPECT_EQ(pixel & 0xffffff, 0x3060c0u);

    ASSERT_TRUE(runner.Execute("click 270 200").ok);
    EXPECT_EQ(clicks, 0) << "a click beside the button";
    ASSERT_TRUE(runner.Execute("click " + std::to_string(x) + " " + std::to_string(y)).ok);
    EXPECT_EQ(clicks, 1);

    ASSERT_TRUE(runner.Execute("close-window").ok);
    EXPECT_TRUE(window->closed());
    EXPECT_TRUE(world.world.quitRequested);
    int64_t frames = world.world.frameCount();
    window->Run(world.world);
    EXPECT_EQ(world.world.frameCount(), frames) << "no frames after closing";
    window.reset();
    ::unsetenv("DISPLAY");
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

TEST_F(VirtualDisplay, TheGameRunsInAWindowAndSavesItsPreferencesWhenItIsClosed) {
    TestWorld w;
    std::string data = w.Path("data");
    Files::MakeDirectories(data);
    Files::WriteAtomic(data + "/script.txt", "wait 0.5\nclick 270 480\nwait 0.2\nscreenshot " +
                                                 w.Path("window.png") + "\nclose-window\nwait 5\n");
    Files::WriteAtomic(w.Path("leaks.txt"), "leak:libdbus-1.so\n");
    auto run = test::RunGame("--data-dir " + data + " --script " + data + "/script.txt",
                             "DISPLAY=" + display +
                                 " SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
                                 " SDL_AUDIODRIVER=dummy"
                                 " LSAN_OPTIONS=suppressions=" +
                                 w.Path("leaks.txt"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("window: 540 x 960"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene: Loader"), std::string::npos) << run.out;
    EXPECT_TRUE(Files::Exists(data + "/prefs.txt")) << "preferences saved on closing";
    EXPECT_TRUE(Files::Exists(w.Path("window.png")));
}

}  // namespace
