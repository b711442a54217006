#include "platform/ui/Bitmap.h"

#include <algorithm>

// The two single-file libraries are compiled here, privately, with their own warnings off.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/io/Files.h"

namespace tw {
namespace {

// Box-filtered scale-down by a whole or fractional factor.
Bitmap ScaleDown(const Bitmap& in, int width, int height) {
    Bitmap out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * in.height / height, y1 = std::max(y0 + 1, (y + 1) * in.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * in.width / width, x1 = std::max(x0 + 1, (x + 1) * in.width / width);
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += in.rgba[(static_cast<size_t>(sy) * in.width + sx) * 4 + c];
            const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<size_t>(y) * width + x) * 4 + c] =
                    static_cast<uint8_t>(sum[c] / n);
        }
    }
    return out;
}

}  // namespace

std::optional<Bitmap> DecodePictureFile(const std::string& path, int maxSide, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Bitmap> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    auto bytes = Files::Read(path);
    if (!bytes)
        return fail("the file cannot be read");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
    const int size = static_cast<int>(std::min<size_t>(bytes->size(), 1u << 30));
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return fail("it is not a picture");
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
        return fail("it is " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels)
        return fail(std::string("it cannot be decoded: ") + stbi_failure_reason());
    Bitmap picture;
    picture.width = w;
    picture.height = h;
    picture.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    const int larger = std::max(w, h);
    if (maxSide > 0 && larger > maxSide)
        picture = ScaleDown(picture, std::max(1, w * maxSide / larger),
                            std::max(1, h * maxSide / larger));
    return picture;
}

Bitmap CropSquare(const Bitmap& picture, int x, int y, int size) {
    size = std::clamp(size, 1, std::max(1, std::min(picture.width, picture.height)));
    x = std::clamp(x, 0, std::max(0, picture.width - size));
    y = std::clamp(y, 0, std::max(0, picture.height - size));
    Bitmap out;
    out.width = out.height = size;
    out.rgba.resize(static_cast<size_t>(size) * size * 4);
    for (int row = 0; row < size && y + row < picture.height; ++row) {
        const size_t from = (static_cast<size_t>(y + row) * picture.width + x) * 4;
        const size_t count = static_cast<size_t>(std::min(size, picture.width - x)) * 4;
        std::copy_n(
            picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), count,
            out.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * size * 4));
    }
    return out;
}

std::string EncodePng(const Bitmap& picture) {
    return EncodePng(picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4);
}

std::string EncodePng(int width, int height, int channels, const void* pixels, int stride) {
    std::string out;
    if (width <= 0 || height <= 0)
        return out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<size_t>(size));
        },
        &out, width, height, channels, pixels, stride);
    return out;
}

}  // namespace tw
