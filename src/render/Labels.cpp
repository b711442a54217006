#include "render/Labels.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "render/Fonts.h"
#include "render/RichText.h"
#include "render/SdlColor.h"
#include "render/TextLayout.h"
#include "render/TextureSerial.h"

namespace tw::render {
namespace {

constexpr int64_t kKeepFrames = 120;

int Pixels(int designSize, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(designSize * pixelsPerUnit)));
}

float Measure(std::string_view text, const TextStyle& style, int pixels) {
    float width = 0;
    for (auto& run : Fonts::Shared().Runs(text, style.bold, style.italic, pixels)) {
        int w = 0, h = 0;
        if (TTF_Font* font = Fonts::Shared().Get(run.face, style.bold, style.italic, pixels))
            if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0)
                width += static_cast<float>(w);
    }
    return width;
}

// Line metrics in pixels: lines are spaced by the primary face, and the picture is tall
// enough for the highest and lowest glyphs of every face the lines use.
struct Metrics {
    int ascent = 0, descent = 0;
    float lineSkip = 0;
    // The height of the glyphs of that many lines.
    float BlockHeight(size_t lines) const {
        return lines == 0 ? 0 : (lines - 1) * lineSkip + ascent + descent;
    }
    // The height the lines take in the rectangle: a whole line each.
    float LinesHeight(size_t lines) const { return lines * lineSkip; }
};

Metrics MetricsOf(const std::vector<TextLine>& lines, int pixels, float lineSpacing) {
    Metrics m;
    auto add = [&](TTF_Font* font) {
        if (!font)
            return;
        m.ascent = std::max(m.ascent, TTF_FontAscent(font));
        m.descent = std::max(m.descent, -TTF_FontDescent(font));
    };
    Fonts& fonts = Fonts::Shared();
    if (TTF_Font* primary = fonts.Get(fonts.Primary(), false, false, pixels)) {
        add(primary);
        m.lineSkip = static_cast<float>(TTF_FontLineSkip(primary));
    }
    for (const auto& line : lines)
        for (const auto& piece : line.pieces)
            for (auto& run : fonts.Runs(piece.text, piece.style.bold, piece.style.italic, pixels))
                add(fonts.Get(run.face, piece.style.bold, piece.style.italic, pixels));
    m.lineSkip *= lineSpacing > 0 ? lineSpacing : 1;
    return m;
}

std::vector<TextLine> LayOut(const std::vector<TextSpan>& spans, float maxWidth, int pixels) {
    return BreakLines(spans, maxWidth, [pixels](std::string_view text, const TextStyle& style) {
        return Measure(text, style, pixels);
    });
}

bool Fits(const std::vector<TextLine>& lines, const Metrics& m, float width, float height) {
    for (const auto& line : lines)
        if (line.width > width + 0.5f)
            return false;
    return m.LinesHeight(lines.size()) <= height + 0.5f;
}

// Lays `src` over `dst` at (x, y), both 32-bit ARGB with straight alpha. SDL's own blending
// would leave the result premultiplied (dark glyph edges); copying would let one line's
// empty margin wipe out the descenders of the line above.
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s)
        return;
    for (int row = std::max(0, -y); row < s->h && y + row < dst->h; ++row) {
        auto* in =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + row) * dst->pitch);
        for (int col = std::max(0, -x); col < s->w && x + col < dst->w; ++col) {
            Uint32 a = in[col] >> 24;
            if (a == 0)
                continue;
            Uint32& d = out[x + col];
            Uint32 da = d >> 24;
            if (a == 255 || da == 0) {
                d = in[col];
                continue;
            }
            // Alphas in 0..255; the colour weights are a * 255 and da * (255 - a).
            Uint32 ws = a * 255, wd = da * (255 - a), oa = ws + wd;
            auto channel = [&](int shift) {
                Uint32 cs = (in[col] >> shift) & 0xff, cd = (d >> shift) & 0xff;
                return ((cs * ws + cd * wd + oa / 2) / oa) << shift;
            };
            d = ((oa + 127) / 255) << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    if (s != src)
        SDL_FreeSurface(s);
}

bool IsLeft(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
}
bool IsRight(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight ||
           a == TextAnchor::LowerRight;
}
bool IsUpper(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter ||
           a == TextAnchor::UpperRight;
}
bool IsLower(TextAnchor a) {
    return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter ||
           a == TextAnchor::LowerRight;
}

}  // namespace

Labels::Labels(SDL_Renderer* target) : target_(target) {}

Labels::~Labels() {
    for (auto& [label, entry] : entries_)
        if (entry.picture.texture)
            SDL_DestroyTexture(entry.picture.texture);
}

Labels::Key Labels::KeyOf(const Text& label, Vec2 size, float pixelsPerUnit) {
    return {label.text,     label.fontSize, label.minFontSize, label.bold,
            label.richText, label.bestFit,  label.alignment,   label.lineSpacing,
            label.color.r,  label.color.g,  label.color.b,     size.x,
            size.y,         pixelsPerUnit};
}

bool Labels::Matches(const Key& k, const Text& label, Vec2 size, float pixelsPerUnit) {
    return k.fontSize == label.fontSize && k.minFontSize == label.minFontSize &&
           k.bold == label.bold && k.richText == label.richText && k.bestFit == label.bestFit &&
           k.alignment == label.alignment && k.lineSpacing == label.lineSpacing &&
           k.r == label.color.r && k.g == label.color.g && k.b == label.color.b &&
           k.width == size.x && k.height == size.y && k.pixelsPerUnit == pixelsPerUnit &&
           k.text == label.text;
}

const Labels::Picture* Labels::Get(const Text& label, Vec2 size, float pixelsPerUnit,
                                   int64_t frame) {
    if (label.text.empty() || size.x <= 0 || size.y <= 0 || pixelsPerUnit <= 0)
        return nullptr;
    auto [it, added] = entries_.try_emplace(&label);
    Entry& entry = it->second;
    if (added || !Matches(entry.key, label, size, pixelsPerUnit)) {
        if (entry.picture.texture)
            SDL_DestroyTexture(entry.picture.texture);
        entry = Entry{};
        entry.key = KeyOf(label, size, pixelsPerUnit);
        Make(entry.key, entry);
    }
    entry.used = frame;
    return entry.empty ? nullptr : &entry.picture;
}

void Labels::Sweep(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.used > kKeepFrames) {
            if (it->second.picture.texture)
                SDL_DestroyTexture(it->second.picture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void Labels::Make(const Key& key, Entry& entry) {
    Fonts& fonts = Fonts::Shared();
    if (!fonts.Any())
        return;
    const auto spans = ParseRichText(key.text, key.richText, key.bold);
    const float width = key.width * key.pixelsPerUnit, height = key.height * key.pixelsPerUnit;
    int size = key.fontSize;
    if (key.bestFit)
        size =
            LargestFittingSize(std::min(key.minFontSize, key.fontSize), key.fontSize, [&](int s) {
                int px = Pixels(s, key.pixelsPerUnit);
                auto lines = LayOut(spans, width, px);
                return Fits(lines, MetricsOf(lines, px, key.lineSpacing), width, height);
            });
    const int px = Pixels(size, key.pixelsPerUnit);
    auto lines = LayOut(spans, width, px);
    Metrics m = MetricsOf(lines, px, key.lineSpacing);
    // Lines below the rectangle are dropped; the first always shows.
    size_t shown = lines.size();
    while (shown > 1 && m.LinesHeight(shown) > height + 0.5f)
        --shown;
    lines.resize(shown);

    // Each piece drawn, then placed on its line.
    struct Drawn {
        SDL_Surface* surface;
        int y;
    };
    std::vector<std::vector<Drawn>> rows(lines.size());
    std::vector<int> rowWidth(lines.size(), 0);
    int textureWidth = 0;
    Color base{key.r, key.g, key.b, 1};
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const auto& piece : lines[i].pieces) {
            SDL_Color color = ToSdlColor(piece.style.color.value_or(base));
            for (auto& run : fonts.Runs(piece.text, piece.style.bold, piece.style.italic, px)) {
                TTF_Font* font = fonts.Get(run.face, piece.style.bold, piece.style.italic, px);
                SDL_Surface* s =
                    font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), color) : nullptr;
                if (!s)
                    continue;
                rows[i].push_back({s, m.ascent - TTF_FontAscent(font)});
                rowWidth[i] += s->w;
            }
        }
        textureWidth = std::max(textureWidth, rowWidth[i]);
    }
    const int textureHeight = static_cast<int>(std::ceil(m.BlockHeight(lines.size())));
    if (textureWidth > 0 && textureHeight > 0) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, textureWidth, textureHeight, 32,
                                                             SDL_PIXELFORMAT_ARGB8888);
        if (canvas) {
            SDL_FillRect(canvas, nullptr, 0);
            for (size_t i = 0; i < rows.size(); ++i) {
                int x = IsLeft(key.alignment)    ? 0
                        : IsRight(key.alignment) ? textureWidth - rowWidth[i]
                                                 : (textureWidth - rowWidth[i]) / 2;
                int top = static_cast<int>(std::lround(i * m.lineSkip));
                for (auto& d : rows[i]) {
                    CompositeOver(d.surface, canvas, x, top + d.y);
                    x += d.surface->w;
                }
            }
            entry.picture.texture = SDL_CreateTextureFromSurface(target_, canvas);
            SDL_FreeSurface(canvas);
        }
    }
    for (auto& row : rows)
        for (auto& d : row)
            SDL_FreeSurface(d.surface);
    if (!entry.picture.texture)
        return;
    SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
    Picture& p = entry.picture;
    p.width = textureWidth;
    p.height = textureHeight;
    p.unitsPerPixel = 1 / key.pixelsPerUnit;
    p.fontSize = size;
    p.serial = NextTextureSerial();
    const float w = textureWidth * p.unitsPerPixel, h = textureHeight * p.unitsPerPixel;
    p.left = IsLeft(key.alignment)    ? 0
             : IsRight(key.alignment) ? key.width - w
                                      : (key.width - w) / 2;
    p.bottom = IsUpper(key.alignment)   ? key.height - h
               : IsLower(key.alignment) ? 0
                                        : (key.height - h) / 2;
    entry.empty = false;
}

}  // namespace tw::render
