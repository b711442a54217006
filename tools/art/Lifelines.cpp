// The five lifeline icons: a blue disc in a gold ring with a white emblem.
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"
#include "raster/Path.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kPixels = 160;
const Vec2 kMid{80, 80};

void Lifeline(Catalog& catalog, const std::string& name,
              const std::vector<std::pair<Shape, Color>>& emblem) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1.2f};
    const Shape disc = Circle(kMid, 70);
    Sticker(c, disc, tones::kGold, k);
    const Shape inner = Circle(kMid, 56);
    c.Fill(Grow(inner, 2), kGoldDeep);
    c.Fill(inner, Linear({0, 24}, {0, 136}, kPanelLight, kPanelDark));
    for (const auto& [shape, colour] : emblem) {
        c.Fill(Translate(Grow(shape, 1), {0, 3}), WithAlpha(kInk, 0.5f));
        c.Fill(shape, colour);
    }
    const std::string file = "art/lifelines/" + name + ".png";
    catalog.Add({.group = "lifeline", .name = name, .file = file}, c);
}

Shape Person(Vec2 head, float scale) {
    return Union(Circle(head, 11 * scale),
                 Intersect(Ellipse(head + Vec2{0, 34 * scale}, 22 * scale, 20 * scale),
                           RoundRect({head.x - 30 * scale, head.y + 14 * scale, head.x + 30 * scale,
                                      head.y + 34 * scale},
                                     0)));
}

Shape CurvedArrow(float from, float to) {
    const Shape arc = Arc(kMid, 32, from, to, 10);
    const Vec2 tip = Polar(kMid, 32, to + 0.3f);
    const Vec2 base = Polar(kMid, 32, to - 0.1f);
    const Vec2 side = Polar({0, 0}, 14, to);
    return Union(arc, RoundPolygon({tip, base + side, base - side}, 2));
}

}  // namespace

void MakeLifelines(Catalog& catalog) {
    Lifeline(catalog, "lifeline_fifty_fifty",
             {{catalog.Font().TextFitted("50:50", kMid, 28, 92), kWhite}});

    Lifeline(catalog, "lifeline_audience",
             {{RoundRect({46, 74, 62, 108}, 3), kWhite},
              {RoundRect({72, 46, 88, 108}, 3), kGold},
              {RoundRect({98, 64, 114, 108}, 3), kWhite},
              {RoundRect({40, 110, 120, 116}, 3), kWhite}});

    const Shape cap =
        Union(Polygon({{80, 36}, {112, 50}, {80, 64}, {48, 50}}), RoundRect({64, 52, 96, 66}, 4));
    Lifeline(catalog, "lifeline_expert",
             {{Person({80, 70}, 1.3f), kWhite},
              {cap, kInk},
              {Segment({108, 50}, {108, 68}, 4), kGold},
              {Circle({108, 70}, 4), kGold}});

    Lifeline(catalog, "lifeline_change",
             {{CurvedArrow(kPi * 1.05f, kPi * 1.85f), kWhite},
              {CurvedArrow(kPi * 0.05f, kPi * 0.85f), kGold}});

    Path bulb({68, 96});
    bulb.CubicTo({68, 84}, {50, 76}, {50, 60}).CubicTo({50, 42}, {64, 32}, {80, 32});
    bulb.MirroredX(80);
    std::vector<std::pair<Shape, Color>> hint{{Polygon(bulb.Points()), kGold},
                                              {RoundRect({67, 98, 93, 106}, 3), kWhite},
                                              {RoundRect({70, 109, 90, 116}, 3), kWhite},
                                              {Ellipse({70, 52}, 6, 9), kGoldLight}};
    for (float a : {-2.6f, -2.0f, -1.57f, -1.14f, -0.54f})
        hint.push_back({Segment(Polar({80, 64}, 40, a), Polar({80, 64}, 48, a), 5), kWhite});
    Lifeline(catalog, "lifeline_hint", hint);
}

}  // namespace tw::art
