// Pictures as pixels: decoding a picture file within bounds, cropping, scaling and encoding
// as PNG, for pictures the player brings (an uploaded avatar) and the frames the game takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, four bytes a pixel
};

// The largest picture file decoded: wider or taller pictures are refused before any pixel is
// read, as is anything that is not a complete PNG, JPEG, BMP or GIF picture.
inline constexpr int kMaxPictureSide = 8192;

// The picture in `path` with its larger side scaled down to at most `maxSide` pixels; none
// (and `error` says why) when the file is missing, not a picture, truncated or too large.
std::optional<Bitmap> DecodePictureFile(const std::string& path, int maxSide, std::string* error);
// The square of `size` pixels whose top-left corner is (x, y), clamped into the picture.
Bitmap CropSquare(const Bitmap& picture, int x, int y, int size);
std::string EncodePng(const Bitmap& picture);
// PNG bytes of `height` rows of `width` pixels of `channels` bytes each (3 RGB, 4 RGBA), the
// rows `stride` bytes apart; empty when the picture has no pixels.
std::string EncodePng(int width, int height, int channels, const void* pixels, int stride);

}  // namespace tw
