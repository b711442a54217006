#include "Font.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "Path.h"

namespace tw::raster {
namespace {

// Decodes UTF-8 into code points; malformed bytes are skipped.
std::vector<int> CodePoints(std::string_view s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        int cp = len == 1 ? c : c & (0x7f >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += len;
    }
    return out;
}

}  // namespace

struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float capUnits = 0;  // height of capitals in font units
};

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
    std::ifstream in(path, std::ios::binary);
    impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl_->data.empty() || !stbtt_InitFont(&impl_->info, impl_->data.data(), 0))
        throw std::runtime_error("cannot read the font " + path);
    int x0, y0, x1, y1;
    if (!stbtt_GetCodepointBox(&impl_->info, 'H', &x0, &y0, &x1, &y1))
        throw std::runtime_error("the font " + path + " has no capital H");
    impl_->capUnits = float(y1 - y0);
}

Font::~Font() = default;

Shape Font::Text(std::string_view utf8, Vec2 centre, float capHeight) const {
    const float scale = capHeight / impl_->capUnits;
    std::vector<std::vector<Vec2>> rings;
    float penX = 0;
    int previous = 0;
    for (int cp : CodePoints(utf8)) {
        if (stbtt_FindGlyphIndex(&impl_->info, cp) == 0)
            continue;
        if (previous)
            penX += scale * stbtt_GetCodepointKernAdvance(&impl_->info, previous, cp);
        stbtt_vertex* v = nullptr;
        const int n = stbtt_GetCodepointShape(&impl_->info, cp, &v);
        auto at = [&](float x, float y) { return Vec2{penX + x * scale, -y * scale}; };
        std::optional<Path> path;
        for (int i = 0; i < n; ++i) {
            const Vec2 p = at(v[i].x, v[i].y);
            if (v[i].type == STBTT_vmove) {
                if (path)
                    rings.push_back(path->Points());
                path.emplace(p);
            } else if (v[i].type == STBTT_vline) {
                path->LineTo(p);
            } else if (v[i].type == STBTT_vcurve) {
                path->QuadTo(at(v[i].cx, v[i].cy), p, 8);
            } else if (v[i].type == STBTT_vcubic) {
                path->CubicTo(at(v[i].cx, v[i].cy), at(v[i].cx1, v[i].cy1), p, 10);
            }
        }
        if (path)
            rings.push_back(path->Points());
        stbtt_FreeShape(&impl_->info, v);
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&impl_->info, cp, &advance, &bearing);
        penX += scale * advance;
        previous = cp;
    }
    if (rings.empty())
        return {[](Vec2) { return std::numeric_limits<float>::max(); }, {}};
    // Centre the ink's bounding box on `centre`.
    Rect ink{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& ring : rings)
        for (Vec2 p : ring)
            ink = Union(ink, Rect{p.x, p.y, p.x, p.y});
    const Vec2 shift = centre - ink.Centre();
    for (auto& ring : rings)
        for (Vec2& p : ring)
            p = p + shift;
    return Polygon(std::move(rings));
}

Shape Font::TextFitted(std::string_view utf8, Vec2 centre, float capHeight, float maxWidth) const {
    Shape s = Text(utf8, centre, capHeight);
    if (s.bounds.Width() <= maxWidth)
        return s;
    return Text(utf8, centre, capHeight * maxWidth / s.bounds.Width());
}

}  // namespace tw::raster
