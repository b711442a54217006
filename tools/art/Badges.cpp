// Answer badges (a tick and a cross, so the result never rests on colour alone), the expert's
// "not this one" sign and the interface glyphs that sit on buttons: white shapes with the ink
// outline.
#include <cmath>

#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"
#include "raster/Path.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kPixels = 128;
const Vec2 kMid{64, 64};

Shape Tick() {
    return Polyline({{34, 66}, {55, 87}, {95, 44}}, 17);
}
Shape Cross() {
    return Union(Segment({40, 40}, {88, 88}, 17), Segment({88, 40}, {40, 88}, 17));
}

void Badge(Catalog& catalog, const std::string& name, const Tone& tone, const Shape& mark) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    Sticker(c, Circle(kMid, 54), tone, k);
    c.Fill(Translate(mark, {0, 3}), WithAlpha(tone.dark, 0.9f));
    c.Fill(mark, kWhite);
    catalog.Add({.group = "badge", .name = name, .file = "art/badges/" + name + ".png"}, c);
}

// The mark of an answer ruled out: the red ring and bar of a prohibition sign on a white
// disc, unlike the wrong answer's cross.
void NotThisBadge(Catalog& catalog) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    Sticker(c, Circle(kMid, 54), tones::kRed, k);
    const Shape inner = Circle(kMid, 38);
    c.Fill(inner, kWhite);
    const Shape bar = Intersect(Segment({30, 30}, {98, 98}, 15), Grow(inner, 2));
    c.Fill(Translate(bar, {0, 3}), WithAlpha(kRedDark, 0.5f));
    c.Fill(bar, kRed);
    catalog.Add(
        {.group = "badge", .name = "badge_not_this", .file = "art/badges/badge_not_this.png"}, c);
}

// A glyph: layers of shapes over one ink outline, each with the style's rims, then flat
// details on top.
struct Layer {
    Shape shape;
    Tone tone = tones::kWhite;
};

void Glyph(Catalog& catalog, const std::string& name, const std::vector<Layer>& layers,
           const std::vector<std::pair<Shape, Color>>& details = {}) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    std::vector<Shape> all;
    for (const auto& layer : layers)
        all.push_back(layer.shape);
    Backing(c, Union(all), k);
    for (const auto& layer : layers)
        Face(c, layer.shape, layer.tone, k);
    for (const auto& [shape, color] : details)
        c.Fill(shape, color);
    catalog.Add({.group = "icon", .name = name, .file = "art/icons/" + name + ".png"}, c);
}

Shape Gear() {
    std::vector<Shape> parts{Circle(kMid, 34)};
    for (int i = 0; i < 8; ++i)
        parts.push_back(Rotate(RoundRect(Box({64, 24}, 10, 14), 4), kMid, kPi / 4 * float(i)));
    return Subtract(Union(parts), Circle(kMid, 14));
}

Shape Note() {
    const Shape head1 = Rotate(Ellipse({44, 92}, 15, 11), {44, 92}, -0.35f);
    const Shape head2 = Rotate(Ellipse({90, 82}, 15, 11), {90, 82}, -0.35f);
    const Shape stem1 = RoundRect({50, 34, 60, 92}, 2);
    const Shape stem2 = RoundRect({96, 24, 106, 82}, 2);
    const Shape beam = Polygon({{50, 34}, {106, 22}, {106, 40}, {50, 52}});
    return Union({head1, head2, stem1, stem2, beam});
}

Shape Speaker() {
    const Shape body =
        RoundPolygon({{22, 50}, {42, 50}, {66, 28}, {66, 100}, {42, 78}, {22, 78}}, 4);
    return Union({body, Arc({62, 64}, 20, -0.9f, 0.9f, 10), Arc({62, 64}, 38, -0.9f, 0.9f, 10)});
}

Shape Slash() {
    return Segment({26, 102}, {102, 26}, 13);
}

Shape Trophy() {
    Path cup({30, 24});
    cup.LineTo({98, 24})
        .CubicTo({98, 62}, {86, 78}, {64, 80})
        .CubicTo({42, 78}, {30, 62}, {30, 24});
    const Shape handles =
        Union(Arc({30, 44}, 14, kPi / 2, -kPi / 2, 8), Arc({98, 44}, 14, -kPi / 2, kPi / 2, 8));
    return Union({Polygon(cup.Points()), handles, RoundRect({56, 76, 72, 96}, 2),
                  RoundRect({38, 94, 90, 108}, 5)});
}

Shape Play() {
    return RoundPolygon({{44, 28}, {100, 64}, {44, 100}}, 8);
}

Shape Home() {
    return Union(RoundPolygon({{64, 20}, {110, 60}, {18, 60}}, 5),
                 Subtract(RoundRect({32, 54, 96, 106}, 5), RoundRect({54, 74, 74, 110}, 4)));
}

Shape Profile() {
    return Union(Circle({64, 44}, 22),
                 Intersect(Ellipse({64, 110}, 42, 40), RoundRect(Box({64, 92}, 50, 24), 0)));
}

Shape Book() {
    Path left({62, 36});
    left.QuadTo({40, 24}, {16, 30}).LineTo({16, 96}).QuadTo({40, 90}, {62, 102});
    return Union(Polygon(left.Points()), MirrorX(Polygon(left.Points()), 64));
}

Shape Share() {
    return Union({Circle({36, 64}, 15), Circle({92, 34}, 15), Circle({92, 94}, 15),
                  Segment({36, 64}, {92, 34}, 9), Segment({36, 64}, {92, 94}, 9)});
}

Shape Video() {
    return Subtract(RoundRect({16, 30, 112, 98}, 14),
                    RoundPolygon({{54, 46}, {82, 64}, {54, 82}}, 3));
}

Shape Info() {
    return Union(Circle({64, 32}, 11), RoundRect({54, 50, 74, 106}, 6));
}

Shape Plus() {
    return Union(RoundRect({54, 22, 74, 106}, 6), RoundRect({22, 54, 106, 74}, 6));
}

Shape Chevron() {
    return Polyline({{78, 28}, {42, 64}, {78, 100}}, 20);
}

}  // namespace

void MakeBadges(Catalog& catalog) {
    Badge(catalog, "badge_tick", tones::kGreen, Tick());
    Badge(catalog, "badge_cross", tones::kRed, Cross());
    NotThisBadge(catalog);

    Glyph(catalog, "icon_close", {{Cross()}});
    Glyph(catalog, "icon_back", {{Chevron()}});
    Glyph(catalog, "icon_settings", {{Gear()}});
    Glyph(catalog, "icon_music", {{Note()}});
    Glyph(catalog, "icon_music_off", {{Note()}, {Slash(), tones::kRed}});
    Glyph(catalog, "icon_sound", {{Speaker()}});
    Glyph(catalog, "icon_sound_off", {{Speaker()}, {Slash(), tones::kRed}});
    Glyph(catalog, "icon_lock",
          {{Arc({64, 58}, 22, kPi, 0, 12), tones::kSilver},
           {RoundRect({30, 58, 98, 110}, 12), tones::kGold}},
          {{Union(Circle({64, 78}, 7), RoundPolygon({{60, 80}, {68, 80}, {70, 96}, {58, 96}}, 2)),
            kGoldDeep}});
    Glyph(catalog, "icon_clock", {{Circle(kMid, 46)}},
          {{Polyline({{64, 34}, {64, 66}, {86, 76}}, 9), kInk}, {Circle(kMid, 6), kInk}});
    Glyph(catalog, "icon_star", {{Star(kMid, 50, 22, 5, 5), tones::kGold}});
    Glyph(catalog, "icon_star_empty", {{Star(kMid, 50, 22, 5, 5), tones::kGrey}});
    Glyph(catalog, "icon_trophy", {{Trophy(), tones::kGold}});
    Glyph(catalog, "icon_play", {{Play()}});
    Glyph(catalog, "icon_home", {{Home()}});
    Glyph(catalog, "icon_profile", {{Profile()}});
    Glyph(catalog, "icon_learn", {{Book()}});
    Glyph(catalog, "icon_leaderboard",
          {{RoundRect({46, 36, 82, 106}, 4), tones::kGold},
           {RoundRect({12, 60, 42, 106}, 4), tones::kSilver},
           {RoundRect({86, 74, 116, 106}, 4), tones::kBronze}},
          {{Star({64, 58}, 11, 5, 5, 1), kGoldLight}});
    Glyph(catalog, "icon_share", {{Share()}});
    Glyph(catalog, "icon_video", {{Video()}});
    Glyph(catalog, "icon_info", {{Info()}});
    Glyph(catalog, "icon_plus", {{Plus(), tones::kGreen}});
}

}  // namespace tw::art
