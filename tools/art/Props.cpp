// Props of the reward screens: the bonus plane, the lucky wheel and its pointer.
#include <cmath>

#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"
#include "raster/Path.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

void Add(Catalog& catalog, const std::string& name, const Canvas& c, Entry::Extras extras = {}) {
    catalog.Add({.group = "prop",
                 .name = name,
                 .file = "art/props/" + name + ".png",
                 .extras = std::move(extras)},
                c);
}

void Plane(Catalog& catalog) {
    Canvas c(320, 192);
    const StyleScale k{1.6f};
    Path body({40, 92});
    body.CubicTo({60, 70}, {120, 66}, {200, 68})
        .CubicTo({250, 68}, {282, 78}, {286, 98})
        .CubicTo({282, 118}, {250, 126}, {200, 126})
        .LineTo({90, 124})
        .CubicTo({60, 122}, {42, 112}, {40, 92});
    const Shape fuselage = Polygon(body.Points());
    const Shape tail = RoundPolygon({{38, 96}, {30, 34}, {56, 34}, {96, 84}}, 6);
    const Shape wingBack = RoundPolygon({{150, 88}, {196, 88}, {168, 40}, {146, 40}}, 6);
    const Shape wingFront = RoundPolygon({{140, 104}, {200, 104}, {164, 170}, {136, 170}}, 6);
    const Shape stabiliser = RoundPolygon({{46, 104}, {92, 104}, {70, 128}, {50, 128}}, 5);
    const Shape prop = RoundRect({292, 54, 304, 142}, 6);
    Backing(c, Union({fuselage, tail, wingBack, wingFront, stabiliser, prop}), k);
    Face(c, wingBack, tones::kGold, k);
    Face(c, tail, tones::kRose, k);
    Face(c, fuselage, tones::kWhite, k);
    c.Fill(Intersect(fuselage, RoundRect({40, 100, 290, 110}, 0)), kRose);
    c.Fill(Intersect(fuselage, RoundRect({262, 60, 300, 140}, 0)), kRose);
    for (float x : {116.0f, 146.0f, 176.0f, 206.0f}) {
        c.Fill(Circle({x, 86}, 8), kPanel);
        c.Fill(Circle({x - 2, 84}, 3), kPanelEdge);
    }
    c.Fill(RoundPolygon({{226, 76}, {256, 76}, {264, 92}, {226, 92}}, 4), kPanel);
    Face(c, wingFront, tones::kGold, k);
    Face(c, stabiliser, tones::kGold, k);
    Face(c, prop, tones::kSilver, k);
    c.Fill(Circle({292, 98}, 9), kInk);
    Add(catalog, "plane", c);
}

// The wheel has `kSegments` equal segments; segment 0 is centred straight up and they follow
// clockwise. The scene puts each segment's prize icon on top.
constexpr int kSegments = 8;

void Wheel(Catalog& catalog) {
    Canvas c(512, 512);
    const Vec2 mid{256, 256};
    const StyleScale k{3};
    const Shape rim = Circle(mid, 244);
    Sticker(c, rim, tones::kGold, k);
    c.Fill(Circle(mid, 212), kInk);
    const Color colours[] = {kRose, kPanel, kGold, kGreen, kRose, kPanel, kGold, Hex(0x7A4FE0)};
    const float step = 2 * kPi / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float centre = -kPi / 2 + step * float(i);
        std::vector<Vec2> pts{mid};
        for (int s = 0; s <= 24; ++s)
            pts.push_back(Polar(mid, 206, centre - step / 2 + step * float(s) / 24));
        const Shape segment = Polygon(pts);
        c.Fill(segment, colours[i]);
        c.Fill(Intersect(segment, Subtract(Circle(mid, 206), Circle(mid, 186))),
               Lighter(colours[i], 0.3f));
        c.Fill(Intersect(segment, Circle(mid, 96)), Darker(colours[i], 0.15f));
    }
    for (int i = 0; i < kSegments; ++i) {
        const float edge = -kPi / 2 - step / 2 + step * float(i);
        c.Fill(Segment(mid, Polar(mid, 208, edge), 7), kInk);
    }
    for (int i = 0; i < kSegments * 2; ++i) {
        const Vec2 at = Polar(mid, 228, -kPi / 2 + step / 2 * float(i));
        c.Fill(Circle(at, 8), kInk);
        c.Fill(Circle(at, 6), i % 2 ? kWhite : kGoldLight);
    }
    Sticker(c, Circle(mid, 40), tones::kGold, {2});
    c.Fill(Star(mid, 24, 11, 5, 2), kGoldLight);
    Add(catalog, "wheel", c, {{"segments", std::to_string(kSegments)}});
}

void Pointer(Catalog& catalog) {
    Canvas c(112, 144);
    const StyleScale k{1.2f};
    const Shape pin = Union(Circle({56, 50}, 38), RoundPolygon({{22, 64}, {90, 64}, {56, 134}}, 6));
    Sticker(c, pin, tones::kRed, k);
    c.Fill(Circle({56, 50}, 15), kInk);
    c.Fill(Circle({56, 50}, 10), kWhite);
    Add(catalog, "wheel_pointer", c);
}

}  // namespace

void MakeProps(Catalog& catalog) {
    Plane(catalog);
    Wheel(catalog);
    Pointer(catalog);
}

}  // namespace tw::art
