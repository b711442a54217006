// The flag step of the asset build: a flag that is a rectangle with a soft edge comes out
// opaque to its edges at the same size; any other picture is left byte for byte, and a file
// that is not a picture stops the step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/Bitmap.h"
#include "support/TestPictures.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct FlagFolder {
    fs::path dir = fs::temp_directory_path() / ("tarnwick_flags_" + std::to_string(::getpid()));
    FlagFolder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FlagFolder() { fs::remove_all(dir); }
    int Run() const {
        const std::string command = std::string("\"") + TARNWICK_FLAGS_TOOL + "\" \"" +
                                    dir.string() + "\" > /dev/null 2>&1";
        return std::system(command.c_str());
    }
};

TEST(FlagStep, ASoftEdgedRectangleBecomesOpaqueAndTheRestIsLeftAsItIs) {
    FlagFolder flags;
    const SDL_Color red{200, 30, 30, 255};
    struct Case {
        const char* name;
        std::string png;
        bool sharpened;
    };
    const Case cases[] = {
        {"soft", test::MakePng(60, 40, red, 1, {200, 30, 30, 190}), true},
        {"opaque", test::MakePng(60, 40, red), false},
        {"barely-covered", test::MakePng(60, 40, red, 1, {200, 30, 30, 90}), false},
        // Soft two pixels in: not a rectangle's edge (a flag with a shape of its own).
        {"shaped", test::MakePng(60, 40, red, 2, {200, 30, 30, 190}), false},
        {"clear-inside", test::MakePng(60, 40, {200, 30, 30, 0}, 1, red), false},
    };
    for (const Case& c : cases)
        WriteFile(flags.dir / (std::string(c.name) + ".png"), c.png);
    ASSERT_EQ(flags.Run(), 0);
    for (const Case& c : cases) {
        const fs::path path = flags.dir / (std::string(c.name) + ".png");
        if (!c.sharpened) {
            EXPECT_TRUE(ReadFile(path) == c.png) << c.name << " was rewritten";
            continue;
        }
        const auto picture = tw::DecodePictureFile(path.string(), 0, nullptr);
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->width, 60);
        EXPECT_EQ(picture->height, 40);
        for (size_t i = 0; i < picture->rgba.size(); i += 4) {
            ASSERT_EQ(picture->rgba[i + 3], 255) << c.name << " pixel " << i / 4;
            ASSERT_EQ(picture->rgba[i], 200) << c.name << " pixel " << i / 4;
        }
    }
}

TEST(FlagStep, AFileThatIsNotAPictureStopsTheStep) {
    FlagFolder flags;
    WriteFile(flags.dir / "xx.png", "not a picture");
    EXPECT_NE(flags.Run(), 0);
}

// The flags the game ships: the French one (soft at its edges in the data package) opaque to
// its corners, the Nepalese one (not a rectangle) still clear beside its pennants.
TEST(FlagStep, TheShippedFlagsAreSharpWhereTheyAreRectangles) {
    const fs::path flags = fs::path(TARNWICK_ASSET_DIR) / "flags";
    const auto fr = tw::DecodePictureFile((flags / "fr.png").string(), 0, nullptr);
    ASSERT_TRUE(fr);
    for (auto [x, y] : {std::pair{0, 0},
                        {fr->width - 1, 0},
                        {0, fr->height - 1},
                        {fr->width - 1, fr->height - 1}})
        EXPECT_EQ(fr->rgba[(static_cast<size_t>(y) * fr->width + x) * 4 + 3], 255);
    const auto np = tw::DecodePictureFile((flags / "np.png").string(), 0, nullptr);
    ASSERT_TRUE(np);
    EXPECT_LT(np->rgba[(static_cast<size_t>(np->width) - 1) * 4 + 3], 255);
}

}  // namespace
