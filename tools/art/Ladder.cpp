// The prize ladder: rungs (normal, lit, top prize), the two markers, the avatar frames of
// the two players and the crown over the top prize.
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

void Rung(Catalog& catalog, const std::string& name, Color fill, Color rim, bool ink) {
    Canvas c(160, 80);
    const Shape outer = RoundRect(c.Bounds(), 30);
    float inset = 0;
    if (ink) {
        c.Fill(outer, kInk);
        inset = 3;
    }
    const Shape ring = RoundRect(c.Bounds().Grown(-inset), 30 - inset);
    c.Fill(ring, rim);
    const Shape body = RoundRect(c.Bounds().Grown(-inset - 4), 26 - inset);
    c.Fill(body, fill);
    const Shape gloss = Grow(body, -3);
    c.Fill(Subtract(gloss, Translate(gloss, {0, 4})), WithAlpha(kWhite, 0.18f));
    catalog.Add({.group = "ladder",
                 .name = name,
                 .file = "art/ladder/" + name + ".png",
                 .border = Border{36, 34, 36, 34}},
                c);
}

// A marker token with a pointer towards the ladder; `right` points it right.
void Marker(Catalog& catalog, const std::string& name, const Tone& tone, bool right,
            const Shape& glyph) {
    constexpr int kPixels = 128;
    constexpr float kSize = kPixels;
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    const Vec2 centre{52, 62};
    Shape token = Union(Circle(centre, 38), RoundPolygon({{60, 26}, {116, 62}, {60, 98}}, 8));
    if (!right)
        token = MirrorX(token, kSize / 2);
    const Vec2 middle = right ? centre : Vec2{kSize - centre.x, centre.y};
    Sticker(c, token, tone, k);
    c.Fill(Circle(middle, 24), WithAlpha(kInk, 0.85f));
    c.Fill(Translate(glyph, middle - Vec2{64, 64}), tone.light);
    catalog.Add({.group = "ladder", .name = name, .file = "art/ladder/" + name + ".png"}, c);
}

// A ring that frames a 256-pixel avatar drawn at its centre.
void Frame(Catalog& catalog, const std::string& name, const Tone& tone) {
    Canvas c(288, 288);
    const Vec2 centre{144, 144};
    const Shape ring = Subtract(Circle(centre, 140), Circle(centre, 124));
    c.Fill(Subtract(Circle(centre, 144), Circle(centre, 120)), kInk);
    c.Fill(ring, tone.base);
    c.Fill(Intersect(ring, Subtract(Circle(centre, 140), Circle(centre + Vec2{0, -6}, 140))),
           tone.dark);
    c.Fill(Intersect(ring, Subtract(Circle(centre, 137), Circle(centre + Vec2{0, 5}, 137))),
           tone.light);
    catalog.Add({.group = "ladder",
                 .name = name,
                 .file = "art/ladder/" + name + ".png",
                 .extras = {{"inner", "248"}}},
                c);
}

void Crown(Catalog& catalog) {
    Canvas c(160, 128);
    const StyleScale k{1.1f};
    const Shape crown = RoundPolygon(
        {{22, 44}, {52, 70}, {80, 28}, {108, 70}, {138, 44}, {126, 104}, {34, 104}}, 5);
    Backing(c, crown, k);
    for (Vec2 tip : {Vec2{22, 40}, Vec2{80, 24}, Vec2{138, 40}})
        Backing(c, Circle(tip, 9), k);
    Face(c, crown, tones::kGold, k);
    for (Vec2 tip : {Vec2{22, 40}, Vec2{80, 24}, Vec2{138, 40}})
        Face(c, Circle(tip, 9), tones::kGold, k);
    c.Fill(RoundRect({36, 84, 124, 96}, 4), kGoldDark);
    c.Fill(Circle({80, 74}, 8), kGemRed);
    c.Fill(Circle({52, 84}, 5), kGemBlue);
    c.Fill(Circle({108, 84}, 5), kGemBlue);
    catalog.Add({.group = "ladder", .name = "crown", .file = "art/ladder/crown.png"}, c);
}

}  // namespace

void MakeLadder(Catalog& catalog) {
    Rung(catalog, "rung", kPanelDark, kPanel, false);
    Rung(catalog, "rung_lit", kGold, kGoldLight, true);
    Rung(catalog, "rung_top", kPanelDeep, kGold, true);
    Marker(catalog, "marker_player", tones::kGold, true, Star({64, 64}, 17, 7.5f, 5, 1.5f));
    Marker(catalog, "marker_opponent", tones::kRose, false,
           RoundPolygon({{64, 46}, {80, 64}, {64, 82}, {48, 64}}, 2));
    Frame(catalog, "frame_player", tones::kGold);
    Frame(catalog, "frame_opponent", tones::kRose);
    Frame(catalog, "frame_neutral", tones::kSky);
    Crown(catalog);
}

}  // namespace tw::art
