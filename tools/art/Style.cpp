#include "Style.h"

#include "Palette.h"

namespace tw::art {

using namespace raster;

void Backing(Canvas& c, const Shape& shape, StyleScale k, bool shadow) {
    const Shape s = Bake(shape, k.Outline() + 12 * k.unit + 2);
    const Shape outlined = Grow(s, k.Outline());
    if (shadow)
        c.Shadow(outlined, {0, 4 * k.unit}, 6 * k.unit, WithAlpha(palette::kNight0, 0.45f));
    c.Fill(outlined, palette::kInk);
}

void Face(Canvas& c, const Shape& shape, const Tone& tone, StyleScale k) {
    const Shape s = Bake(shape, 2);
    c.Fill(s, tone.base);
    c.Fill(Subtract(s, Translate(s, {0, -k.Rim()})), tone.dark);
    const Shape inner = Grow(s, -2.5f * k.unit);
    c.Fill(Subtract(inner, Translate(inner, {0, k.Gloss()})), tone.light);
}

void Sticker(Canvas& c, const Shape& s, const Tone& tone, StyleScale k, bool shadow) {
    Backing(c, s, k, shadow);
    Face(c, s, tone, k);
}

}  // namespace tw::art
