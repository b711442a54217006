#include "Png.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace tw::raster {
namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), size_t(size));
}

}  // namespace

void WritePng(const Canvas& canvas, const std::string& path) {
    WritePng(canvas.Width(), canvas.Height(), canvas.ToRgba8(), path);
}

void WritePng(int width, int height, const std::vector<uint8_t>& rgba, const std::string& path) {
    std::string bytes;
    static std::once_flag level;
    std::call_once(level, [] { stbi_write_png_compression_level = 9; });
    if (!stbi_write_png_to_func(Append, &bytes, width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot encode " + path);
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace tw::raster
