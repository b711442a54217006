// Currency and prize pictures: coins, gems of each kind, cash, hearts and power.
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

void Add(Catalog& catalog, const std::string& name, const Canvas& c) {
    catalog.Add({.group = "item", .name = name, .file = "art/items/" + name + ".png"}, c);
}

// A coin face seen from the front.
void CoinFace(Canvas& c, Vec2 centre, float r, StyleScale k) {
    const Shape disc = Circle(centre, r);
    Sticker(c, disc, tones::kGold, k);
    c.Fill(Outline(Circle(centre, r * 0.72f), 4 * k.unit), kGoldDark);
    const Shape star = Star(centre, r * 0.44f, r * 0.2f, 5, 2 * k.unit);
    c.Fill(Translate(star, {0, 2.5f * k.unit}), kGoldDark);
    c.Fill(star, kGoldLight);
}

// A coin lying flat, seen from the side: an edge and an elliptic top.
void FlatCoin(Canvas& c, Vec2 top, float rx, float ry, float edge, StyleScale k) {
    const Shape body =
        Union({Ellipse(top, rx, ry), RoundRect({top.x - rx, top.y, top.x + rx, top.y + edge}, 0),
               Ellipse(top + Vec2{0, edge}, rx, ry)});
    Backing(c, body, k, false);
    c.Fill(body, kGoldDark);
    c.Fill(Ellipse(top, rx, ry), kGold);
    c.Fill(Outline(Ellipse(top, rx * 0.7f, ry * 0.7f), 3 * k.unit), kGoldDark);
    c.Fill(Intersect(Ellipse(top, rx, ry), Translate(Ellipse(top, rx, ry), {0, 3 * k.unit})),
           kGold);
}

void Coins(Catalog& catalog) {
    {
        Canvas c(kPixels, kPixels);
        CoinFace(c, kMid, 52, {1});
        Add(catalog, "coin", c);
    }
    {
        Canvas c(192, 160);
        const StyleScale k{1};
        c.Shadow(Ellipse({96, 140}, 84, 14), {0, 0}, 8, WithAlpha(kNight0, 0.5f));
        for (int i = 0; i < 5; ++i)
            FlatCoin(c, {62, 124 - 12.0f * i}, 40, 14, 10, k);
        for (int i = 0; i < 3; ++i)
            FlatCoin(c, {130, 128 - 12.0f * i}, 40, 14, 10, k);
        CoinFace(c, {104, 104}, 34, {0.7f});
        Add(catalog, "coins_pile", c);
    }
}

// A cut gem: table, crown facets and pavilion facets in three shades of its colour.
void Gem(Catalog& catalog, const std::string& name, Color colour, bool emeraldCut) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    const Color light = Lighter(colour, 0.45f), pale = Lighter(colour, 0.75f);
    const Color dark = Darker(colour, 0.3f), deep = Darker(colour, 0.5f);
    if (emeraldCut) {
        const std::vector<Vec2> outer{{40, 18},  {88, 18},  {110, 40}, {110, 88},
                                      {88, 110}, {40, 110}, {18, 88},  {18, 40}};
        Backing(c, Polygon(outer), k);
        c.Fill(Polygon(outer), dark);
        c.Fill(Polygon({{40, 18}, {88, 18}, {78, 36}, {50, 36}}), pale);
        c.Fill(Polygon({{88, 18}, {110, 40}, {92, 50}, {78, 36}}), light);
        c.Fill(Polygon({{18, 40}, {40, 18}, {50, 36}, {36, 50}}), light);
        c.Fill(Polygon({{18, 40}, {36, 50}, {36, 78}, {18, 88}}), colour);
        c.Fill(Polygon({{110, 40}, {110, 88}, {92, 78}, {92, 50}}), dark);
        c.Fill(Polygon({{18, 88}, {36, 78}, {50, 92}, {40, 110}}), dark);
        c.Fill(Polygon({{40, 110}, {50, 92}, {78, 92}, {88, 110}}), deep);
        c.Fill(
            Polygon(
                {{50, 36}, {78, 36}, {92, 50}, {92, 78}, {78, 92}, {50, 92}, {36, 78}, {36, 50}}),
            colour);
        c.Fill(Polygon({{50, 36}, {78, 36}, {64, 56}}), light);
    } else {
        const std::vector<Vec2> outer{{38, 24}, {90, 24}, {114, 50}, {64, 112}, {14, 50}};
        Backing(c, Polygon(outer), k);
        c.Fill(Polygon(outer), colour);
        c.Fill(Polygon({{38, 24}, {90, 24}, {80, 50}, {48, 50}}), pale);
        c.Fill(Polygon({{14, 50}, {38, 24}, {48, 50}}), light);
        c.Fill(Polygon({{90, 24}, {114, 50}, {80, 50}}), colour);
        c.Fill(Polygon({{14, 50}, {48, 50}, {64, 112}}), colour);
        c.Fill(Polygon({{48, 50}, {80, 50}, {64, 112}}), light);
        c.Fill(Polygon({{80, 50}, {114, 50}, {64, 112}}), dark);
    }
    c.Fill(Star({40, 40}, 11, 3, 4, 0), WithAlpha(kWhite, 0.95f));
    Add(catalog, name, c);
}

void Cash(Catalog& catalog) {
    Canvas c(kPixels, kPixels);
    const StyleScale k{1};
    const Color green = Hex(0x3DBE6A), greenDark = Hex(0x23864A), greenLight = Hex(0xA6EEBC);
    for (int i = 0; i < 2; ++i) {
        const float angle = i == 0 ? -0.22f : 0.08f;
        const Vec2 centre = i == 0 ? Vec2{60, 58} : Vec2{66, 72};
        const Shape note = Rotate(RoundRect(Box(centre, 50, 30), 6), centre, angle);
        Sticker(c, note, {green, greenLight, greenDark}, k, i == 0);
        c.Fill(Rotate(Outline(RoundRect(Box(centre, 40, 21), 4), 3), centre, angle), greenDark);
        c.Fill(Rotate(Ellipse(centre, 16, 16), centre, angle), greenLight);
        if (i == 1)
            c.Fill(Rotate(catalog.Font().Text("$", centre, 20), centre, angle), greenDark);
    }
    Add(catalog, "cash", c);
}

Shape HeartShape() {
    Path half({64, 112});
    half.CubicTo({40, 94}, {14, 74}, {14, 48}).CubicTo({14, 28}, {28, 16}, {42, 16});
    half.CubicTo({54, 16}, {62, 24}, {64, 34});
    half.MirroredX(64);
    return Polygon(half.Points());
}

void Hearts(Catalog& catalog) {
    for (auto [name, tone] :
         {std::pair{"heart", tones::kRed}, std::pair{"heart_white", tones::kWhite},
          std::pair{"heart_empty", tones::kGrey}}) {
        Canvas c(kPixels, kPixels);
        const StyleScale k{1};
        Sticker(c, HeartShape(), tone, k);
        c.Fill(Rotate(Ellipse({38, 42}, 9, 6), {38, 42}, -0.7f), WithAlpha(kWhite, 0.7f));
        Add(catalog, name, c);
    }
}

void Power(Catalog& catalog) {
    Canvas c(kPixels, kPixels);
    Sticker(
        c,
        RoundPolygon({{72, 10}, {28, 72}, {60, 72}, {50, 118}, {100, 52}, {68, 52}, {84, 10}}, 3),
        tones::kGold, {1});
    Add(catalog, "power", c);
}

}  // namespace

void MakeItems(Catalog& catalog) {
    Coins(catalog);
    Gem(catalog, "gem", kGemGreen, true);
    Gem(catalog, "gem_red", kGemRed, false);
    Gem(catalog, "gem_blue", kGemBlue, false);
    Gem(catalog, "gem_green", kGemGreen, false);
    Gem(catalog, "gem_purple", kGemPurple, false);
    Cash(catalog);
    Hearts(catalog);
    Power(catalog);
}

}  // namespace tw::art
