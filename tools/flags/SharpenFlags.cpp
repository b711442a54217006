// The flag step: tarnwick_flags FOLDER makes opaque the part-covered rim of every flag picture
// in the folder that is a rectangle with a soft edge (HasSoftRim), so that it is drawn as one
// opaque copy with a sharp edge, at the same size; the others are left as they are.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "FlagRim.h"
#include "raster/Png.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnwick_flags FOLDER\n");
        return 2;
    }
    int sharpened = 0, kept = 0;
    try {
        for (const auto& entry : fs::directory_iterator(argv[1])) {
            if (entry.path().extension() != ".png")
                continue;
            const std::string path = entry.path().string();
            int w = 0, h = 0, channels = 0;
            std::unique_ptr<stbi_uc, void (*)(void*)> data(
                stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
            if (!data) {
                std::fprintf(stderr, "tarnwick_flags: %s does not decode: %s\n", path.c_str(),
                             stbi_failure_reason());
                return 1;
            }
            tw::flags::Rgba flag{w, h, {data.get(), data.get() + static_cast<size_t>(w) * h * 4}};
            if (!tw::flags::HasSoftRim(flag)) {
                ++kept;
                continue;
            }
            tw::flags::MakeOpaque(flag);
            tw::raster::WritePng(flag.width, flag.height, flag.pixels, path);
            ++sharpened;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnwick_flags: %s\n", e.what());
        return 1;
    }
    std::printf("tarnwick_flags: %d flags made opaque to their edges, %d left as they are\n",
                sharpened, kept);
    return 0;
}
