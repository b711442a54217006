#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/io/Files.h"
#include "render/SdlLibraries.h"
#include "support/RunGame.h"
#include "support/TestWorld.h"

namespace {

// A PNG file's pixels as 8-bit RGB; empty when the file does not decode as a PNG.
struct Png {
    int w = 0, h = 0;
    std::vector<SDL_Color> pixels;
    SDL_Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
};

Png ReadPng(const std::string& path) {
    tw::render::StartSdlLibraries();
    Png png;
    auto bytes = tw::Files::Read(path);
    if (!bytes || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return png;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return png;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s)
        return png;
    png.w = s->w;
    png.h = s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            png.pixels.push_back({p[0], p[1], p[2], 255});
        }
    SDL_FreeSurface(s);
    return png;
}

std::pair<int, int> PngSize(const std::string& path) {
    Png png = ReadPng(path);
    return {png.w, png.h};
}

// Distinct colours in a picture, up to 1000: a blank or one-colour frame has very few.
int Colours(const Png& png) {
    std::set<uint32_t> seen;
    for (const SDL_Color& c : png.pixels) {
        seen.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
        if (seen.size() >= 1000)
            break;
    }
    return static_cast<int>(seen.size());
}

// The mean difference per channel between a picture and another of twice its size, averaged
// over each 2 x 2 block: the same frame drawn at both sizes differs little.
double HalfSizeDifference(const Png& small, const Png& big) {
    double sum = 0;
    for (int y = 0; y < small.h; ++y)
        for (int x = 0; x < small.w; ++x) {
            const SDL_Color a = small.At(x, y);
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const SDL_Color c = big.At(2 * x + dx, 2 * y + dy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            sum += std::abs(a.r - r / 4.0) + std::abs(a.g - g / 4.0) + std::abs(a.b - b / 4.0);
        }
    return sum / (3.0 * small.w * small.h);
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
    const Png big = ReadPng(w.Path("shots/loader.png")), small = ReadPng(w.Path("small.png")),
              end = ReadPng(w.Path("end.png"));
    ASSERT_EQ(std::make_pair(big.w, big.h), std::make_pair(1080, 1920)) << run.out;
    ASSERT_EQ(std::make_pair(small.w, small.h), std::make_pair(540, 960));
    ASSERT_EQ(std::make_pair(end.w, end.h), std::make_pair(1080, 1920));
    // Each is the start-up screen itself, drawn: not a blank or one-colour frame, and the
    // small one is the same frame at half the size.
    for (const Png* png : {&big, &small, &end})
        EXPECT_GT(Colours(*png), 100);
    EXPECT_LT(HalfSizeDifference(small, big), 3.0);
    EXPECT_LT(HalfSizeDifference(small, end), 3.0);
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
    // The home screen is pictured when the demo comes back to it from the first match.
    const Png home = ReadPng(folder + "/11-home.png");
    EXPECT_EQ(std::make_pair(home.w, home.h), std::make_pair(1080, 1920));
    EXPECT_GT(Colours(home), 100);
}

}  // namespace
