// Landmarks, second half: the opera house, Mount Fuji, the onion domes, the Great Wall, a
// windmill, the city gate, the Redeemer and the skyscraper.
#include <cmath>

#include "Landmarks.h"
#include "Shapes.h"
#include "raster/Path.h"

namespace tw::art::landmark {

using namespace raster;
using namespace palette;

namespace {

const Tone kHill{Hex(0x4FB96E), Hex(0x8EDFA5), Hex(0x2F8A4D)};
const Tone kBrick{Hex(0xD9604C), Hex(0xF08C78), Hex(0xA33E31)};

Shape Grid(float x0, float x1, float y0, float y1, float stepX, float stepY, float w, float h) {
    std::vector<Shape> out;
    for (float y = y0; y <= y1; y += stepY)
        for (float x = x0; x <= x1; x += stepX)
            out.push_back(RoundRect({x, y, x + w, y + h}, 1));
    return Union(out);
}

}  // namespace

void OperaHouse(Picture& p) {
    const Shape deck = RoundRect({48, 396, 464, 452}, 6);
    struct Sail {
        float x0, x1, tipX, tipY;
    };
    const Sail sails[] = {
        {92, 230, 96, 210}, {180, 300, 190, 170}, {268, 380, 270, 216}, {340, 440, 344, 262}};
    std::vector<Shape> shells;
    for (const Sail& s : sails) {
        Path path({s.x0, 400});
        path.LineTo({s.tipX, s.tipY}).QuadTo({s.x1 - 6, s.tipY + 30}, {s.x1, 400});
        shells.push_back(Polygon(path.Points()));
    }
    std::vector<Shape> all = shells;
    all.push_back(deck);
    p.Silhouette(all);
    p.Part(deck, kSand);
    p.Detail(Grid(64, 440, 414, 414, 24, 20, 14, 18), kSand.dark);
    for (size_t i = 0; i < shells.size(); ++i) {
        p.Part(shells[i], kSnow);
        const Sail& s = sails[i];
        std::vector<Shape> ribs;
        for (int k = 1; k < 4; ++k) {
            const float t = float(k) / 4;
            ribs.push_back(Segment({s.tipX + 6, s.tipY + 14}, {s.x0 + (s.x1 - s.x0) * t, 398}, 3));
        }
        p.Detail(Intersect(Union(ribs), Grow(shells[i], -5)), kMist);
    }
}

void MountFuji(Picture& p) {
    Path m({24, 452});
    m.QuadTo({150, 330}, {206, 170}).LineTo({306, 170}).QuadTo({362, 330}, {488, 452});
    const Shape mountain = Polygon(m.Points());
    const Shape snow = Intersect(mountain, Polygon({{150, 160},
                                                    {362, 160},
                                                    {340, 246},
                                                    {310, 224},
                                                    {284, 258},
                                                    {256, 228},
                                                    {230, 262},
                                                    {204, 228},
                                                    {172, 250}}));
    const Tone red = tones::kRed;
    Path beam({118, 300});
    beam.QuadTo({256, 318}, {394, 300}).LineTo({386, 322}).QuadTo({256, 336}, {126, 322});
    const Shape kasagi = Polygon(beam.Points());
    const Shape nuki = RoundRect({150, 352, 362, 366}, 3);
    const Shape posts =
        Union(RoundRect({166, 322, 186, 452}, 3), RoundRect({326, 322, 346, 452}, 3));
    const Shape tie = RoundRect({248, 330, 264, 354}, 2);
    p.Silhouette({mountain});
    p.Part(mountain, kSlate);
    p.Part(snow, kSnow);
    p.Silhouette({kasagi, nuki, posts, tie});
    p.Part(posts, red);
    p.Part(nuki, red);
    p.Part(tie, red);
    p.Part(kasagi, {kInk, Lighter(kInk, 0.3f), kInk});
    p.Detail(Intersect(kasagi, Translate(kasagi, {0, 8})), kRed);
}

void OnionDomes(Picture& p) {
    const Shape church = RoundRect({100, 330, 412, 452}, 4);
    const Shape tent =
        Union(RoundRect({228, 196, 284, 336}, 2), Polygon({{222, 200}, {256, 72}, {290, 200}}));
    struct Dome {
        float x, base, half, height;
        Tone tone;
    };
    const Dome domes[] = {{146, 300, 30, 88, tones::kGreen},
                          {366, 300, 30, 88, tones::kGold},
                          {196, 248, 36, 104, tones::kRose},
                          {316, 248, 36, 104, tones::kBlue},
                          {256, 86, 20, 54, tones::kGold}};
    std::vector<Shape> parts{church, tent};
    std::vector<Shape> drums;
    for (const Dome& d : domes) {
        if (d.base < 200)
            continue;
        drums.push_back(RoundRect({d.x - d.half * 0.6f, d.base - 4, d.x + d.half * 0.6f, 336}, 2));
    }
    for (const Dome& d : domes)
        parts.push_back(Onion(d.x, d.base, d.half, d.height));
    parts.insert(parts.end(), drums.begin(), drums.end());
    p.Silhouette(parts);
    p.Part(church, kBrick);
    p.Detail(Arcade(124, 388, 370, 420, 6, 22), kWindow);
    for (const Shape& d : drums)
        p.Part(d, kBrick);
    p.Part(tent, kBrick);
    p.Detail(Grid(236, 270, 214, 300, 14, 30, 6, 14), kWindow);
    for (const Dome& d : domes) {
        const Shape dome = Onion(d.x, d.base, d.half, d.height);
        p.Part(dome, d.tone);
        std::vector<Shape> stripes;
        for (float k = -3; k <= 3; k += 1)
            stripes.push_back(Segment({d.x + k * d.half * 0.5f - d.half, d.base},
                                      {d.x + k * d.half * 0.5f + d.half, d.base - d.height},
                                      d.half * 0.18f));
        p.Detail(Intersect(Union(stripes), Grow(dome, -4)), WithAlpha(kWhite, 0.4f));
        p.Detail(
            Union(Segment({d.x, d.base - d.height}, {d.x, d.base - d.height - 18}, 4),
                  Segment({d.x - 8, d.base - d.height - 12}, {d.x + 8, d.base - d.height - 12}, 4)),
            kGold);
    }
}

void GreatWall(Picture& p) {
    const Shape hills =
        Intersect(Union(Ellipse({170, 462}, 140, 110), Ellipse({370, 462}, 118, 240)),
                  RoundRect({0, 0, 512, 462}, 0));
    const std::vector<Vec2> route{{40, 418},  {110, 372}, {190, 388},
                                  {290, 300}, {370, 246}, {452, 284}};
    const Shape wall = Polyline(route, 34);
    std::vector<Shape> merlons;
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 a = route[i - 1], b = route[i];
        const float angle = Atan2(b.y - a.y, b.x - a.x);
        const float len = Length(b - a);
        for (float t = 10; t < len - 6; t += 22) {
            const Vec2 at = Lerp(a, b, t / len) + Polar({0, 0}, 22, angle - kPi / 2);
            merlons.push_back(Rotate(RoundRect(Box(at, 6, 7), 1), at, angle));
        }
    }
    const Shape towers =
        Union(RoundRect({160, 320, 222, 396}, 3), RoundRect({352, 196, 410, 270}, 3));
    const Shape towerTops =
        Union(Grid(160, 212, 308, 308, 17, 10, 10, 14), Grid(352, 402, 184, 184, 16, 10, 10, 14));
    p.Silhouette({hills});
    p.Part(hills, kHill);
    p.Silhouette({wall, Union(merlons), towers, towerTops});
    p.Part(Union(merlons), kSand);
    p.Part(wall, kSand);
    p.Detail(Intersect(Polyline(route, 4), Grow(wall, 0)), kSand.dark);
    p.Part(Union(towers, towerTops), kSand);
    p.Detail(Union(ArchShape(181, 346, 201, 372), ArchShape(372, 222, 390, 246)), kWindow);
}

void Windmill(Picture& p) {
    const Shape tower = Polygon({{192, 452}, {320, 452}, {296, 208}, {216, 208}});
    const Shape cap = Intersect(Ellipse({256, 212}, 54, 56), RoundRect({190, 150, 322, 214}, 0));
    const Vec2 hub{256, 196};
    std::vector<Shape> sails;
    for (int i = 0; i < 4; ++i) {
        const float a = 0.5f + kPi / 2 * float(i);
        const Vec2 end = Polar(hub, 186, a);
        const Vec2 mid = Polar(hub, 30, a);
        const Vec2 side = Polar({0, 0}, 20, a + kPi / 2);
        sails.push_back(RoundPolygon({mid, end, end + side * 2, mid + side * 2}, 3));
    }
    const Shape stocks =
        Union(Segment(Polar(hub, 190, 0.5f), Polar(hub, 190, 0.5f + kPi), 8),
              Segment(Polar(hub, 190, 0.5f + kPi / 2), Polar(hub, 190, 0.5f + 1.5f * kPi), 8));
    std::vector<Shape> tulips;
    for (float x = 60; x < 470; x += 46) {
        if (x > 170 && x < 340)
            continue;
        tulips.push_back(Union(Segment({x, 452}, {x, 420}, 4), RoundPolygon({{x - 12, 404},
                                                                             {x - 6, 412},
                                                                             {x, 402},
                                                                             {x + 6, 412},
                                                                             {x + 12, 404},
                                                                             {x + 10, 424},
                                                                             {x - 10, 424}},
                                                                            2)));
    }
    p.Silhouette({tower, cap});
    p.Part(tower, kIron);
    p.Detail(Union({ArchShape(240, 392, 272, 452), RoundRect({246, 300, 266, 326}, 3),
                    RoundRect({246, 240, 266, 262}, 3)}),
             kWindow);
    p.Part(cap, {kSlate.dark, kSlate.base, Darker(kSlate.dark, 0.3f)});
    p.Silhouette({Union(sails), stocks});
    for (const Shape& s : sails)
        p.Part(s, kSnow);
    std::vector<Shape> lattice;
    for (int i = 0; i < 4; ++i) {
        const float a = 0.5f + kPi / 2 * float(i);
        for (float r = 60; r < 186; r += 28)
            lattice.push_back(
                Segment(Polar(hub, r, a), Polar(hub, r, a) + Polar({0, 0}, 40, a + kPi / 2), 3));
    }
    p.Detail(Union(lattice), kMist);
    p.Part(stocks, kIron);
    p.Detail(Circle(hub, 12), kInk);
    p.Silhouette(tulips);
    for (size_t i = 0; i < tulips.size(); ++i)
        p.Part(tulips[i], i % 2 ? tones::kRose : tones::kGold);
}

void CityGate(Picture& p) {
    const Shape base = RoundRect({84, 428, 428, 452}, 3);
    const Shape beam = RoundRect({94, 232, 418, 268}, 3);
    const Shape attic =
        Union(RoundRect({112, 196, 400, 234}, 3), RoundRect({200, 168, 312, 198}, 3));
    std::vector<Shape> columns;
    for (float x : {110.0f, 164.0f, 214.0f, 276.0f, 326.0f, 380.0f})
        columns.push_back(RoundRect({x, 266, x + 22, 430}, 3));
    const Shape cols = Union(columns);
    const Shape quadriga = Union(
        {RoundPolygon(
             {{206, 168}, {214, 138}, {236, 126}, {256, 136}, {276, 126}, {298, 138}, {306, 168}},
             6),
         Segment({256, 138}, {256, 92}, 6), Circle({256, 86}, 12)});
    p.Silhouette({base, beam, attic, cols, quadriga});
    p.Part(quadriga, kCopper);
    p.Part(attic, kStone);
    p.Part(beam, kStone);
    p.Detail(Grid(104, 404, 246, 246, 20, 10, 8, 10), kStone.dark);
    p.Part(cols, kStone);
    p.Part(base, kStone);
}

void Redeemer(Picture& p) {
    Path peak({20, 452});
    peak.QuadTo({140, 380}, {214, 300})
        .QuadTo({256, 270}, {298, 300})
        .QuadTo({372, 380}, {492, 452});
    const Shape mountain = Polygon(peak.Points());
    const Shape pedestal = RoundRect({232, 262, 280, 300}, 3);
    const Shape robe = Polygon({{236, 266}, {276, 266}, {270, 150}, {242, 150}});
    const Shape arms =
        Union(RoundRect({138, 144, 374, 164}, 9), Polygon({{196, 160}, {242, 160}, {242, 198}}));
    const Shape rightDrape = Polygon({{316, 160}, {270, 160}, {270, 198}});
    const Shape head = Circle({256, 126}, 16);
    p.Silhouette({mountain});
    p.Part(mountain, kHill);
    p.Silhouette({pedestal, robe, arms, rightDrape, head});
    p.Part(pedestal, kStone);
    p.Part(Union({robe, arms, rightDrape}), kStone);
    p.Detail(Union(Segment({250, 170}, {246, 262}, 3), Segment({264, 170}, {266, 262}, 3)),
             kStone.dark);
    p.Part(head, kStone);
}

void Skyscraper(Picture& p) {
    const std::vector<Shape> city{
        RoundRect({64, 330, 136, 452}, 3), RoundRect({136, 386, 188, 452}, 3),
        RoundRect({330, 352, 386, 452}, 3), RoundRect({386, 296, 446, 452}, 3)};
    p.Silhouette(city);
    for (const Shape& b : city)
        p.Part(b, kSlate);
    p.Detail(
        Union({Grid(76, 124, 346, 430, 16, 22, 8, 12), Grid(148, 176, 400, 430, 16, 22, 8, 12),
               Grid(342, 376, 366, 430, 16, 22, 8, 12), Grid(398, 434, 312, 430, 16, 22, 8, 12)}),
        WithAlpha(kGoldLight, 0.9f));
    const std::vector<Shape> tiers{
        RoundRect({222, 190, 290, 452}, 3), RoundRect({232, 128, 280, 194}, 3),
        RoundRect({240, 76, 272, 132}, 3),  RoundRect({200, 300, 222, 452}, 3),
        RoundRect({290, 260, 312, 452}, 3), RoundRect({188, 380, 200, 452}, 2),
        RoundRect({312, 350, 326, 452}, 2)};
    const Shape spire = Polygon({{250, 80}, {256, 14}, {262, 80}});
    std::vector<Shape> all = tiers;
    all.push_back(spire);
    p.Silhouette(all);
    for (const Shape& t : tiers)
        p.Part(t, tones::kSilver);
    p.Part(spire, tones::kSilver);
    std::vector<Shape> floors;
    for (float y = 90; y < 448; y += 14)
        floors.push_back(RoundRect({186, y, 328, y + 3}, 0));
    p.Detail(Intersect(Union(floors), Grow(Union(tiers), -4)), WithAlpha(kSlate.dark, 0.55f));
    p.Detail(Intersect(RoundRect({252, 80, 258, 448}, 0), Union(tiers)), WithAlpha(kWhite, 0.7f));
}

}  // namespace tw::art::landmark
