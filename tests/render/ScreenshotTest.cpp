#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/io/Files.h"
#include "render/SdlLibraries.h"
#include "support/RunGame.h"
#include "support/TestWorld.h"

namespace {

// Width and height of a file that decodes as a PNG; 0 x 0 otherwise.
std::pair<int, int> PngSize(const std::string& path) {
    tw::render::StartSdlLibraries();
    auto bytes = tw::Files::Read(path);
    if (!bytes || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return {0, 0};
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s)
        return {0, 0};
    std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

TEST(Screenshots, TheScriptCommandAndTheOptionWriteDesignSizedPngsWithoutADisplay) {
    TestWorld w;
    std::filesystem::create_directories(w.Path("shots"));
    std::string script = "screenshot " + w.Path("shots/loader.png") + "\n" + "screenshot " +
                         w.Path("small.png") + " 540 960\nquit\n";
    auto run = test::RunGame(
        "--headless --data-dir " + w.Path("data") + " --script - --screenshot " + w.Path("end.png"),
        "env -u DISPLAY -u WAYLAND_DISPLAY", script);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(PngSize(w.Path("shots/loader.png")), std::make_pair(1080, 1920)) << run.out;
    EXPECT_EQ(PngSize(w.Path("small.png")), std::make_pair(540, 960));
    EXPECT_EQ(PngSize(w.Path("end.png")), std::make_pair(1080, 1920));
}

TEST(Screenshots, ABadSizeOrFolderIsAnError) {
    TestWorld w;
    tw::Files::WriteAtomic(w.Path("file"), "x");
    auto bad = test::RunGame("--headless --data-dir " + w.Path("data") + " --script -", "",
                             "screenshot " + w.Path("a.png") + " 0 10\nscreenshot " +
                                 w.Path("a.png") + " 0x5 10\nscreenshot " + w.Path("a.png") +
                                 " 1e3 10\nscreenshot " + w.Path("file/inside.png") +
                                 "\nscreenshot " + w.Path("missing/deeper/inside.png") + "\n");
    EXPECT_NE(bad.out.find("usage: screenshot FILE [WIDTH HEIGHT]"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("error: screenshot not written"), std::string::npos) << bad.out;
    EXPECT_FALSE(tw::Files::Exists(w.Path("a.png")));
    EXPECT_FALSE(tw::Files::Exists(w.Path("missing"))) << "a missing folder is not made";
    auto option = test::RunGame("--headless --seconds 0.1 --data-dir " + w.Path("data") +
                                " --screenshot " + w.Path("file/end.png"));
    EXPECT_EQ(option.status, 1) << option.out;
}

TEST(Demo, WithoutADisplayTheGamePlaysTheDemoAndNamesItsPictureFolder) {
    TestWorld w;
    auto run = test::RunGame("--data-dir " + w.Path("data"), "env -u DISPLAY -u WAYLAND_DISPLAY");
    std::string folder = w.Path("data") + "/demo/screenshots";
    EXPECT_NE(run.out.find("demo: screenshots in " + folder), std::string::npos) << run.out;
    EXPECT_EQ(PngSize(folder + "/01-start-up.png"), std::make_pair(1080, 1920)) << run.out;
}

}  // namespace
