// Landmarks, first half: the globe, the Eiffel Tower, Big Ben, the Statue of Liberty, the
// pyramids, the Taj Mahal, the Colosseum and the leaning tower.
#include <cmath>

#include "Landmarks.h"
#include "Shapes.h"
#include "raster/Path.h"

namespace tw::art::landmark {

using namespace raster;
using namespace palette;

namespace {

Shape Mirrored(std::vector<Vec2> leftHalf) {
    Path p(leftHalf.front());
    for (size_t i = 1; i < leftHalf.size(); ++i)
        p.LineTo(leftHalf[i]);
    p.MirroredX(256);
    return Polygon(p.Points());
}

// Rows of small windows in a grid, clipped to nothing: callers keep them inside their walls.
Shape Windows(float x0, float x1, float y0, float y1, int columns, int rows, float w, float h) {
    std::vector<Shape> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float cx =
                columns == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * float(c) / float(columns - 1);
            const float cy =
                rows == 1 ? (y0 + y1) / 2 : y0 + (y1 - y0) * float(r) / float(rows - 1);
            out.push_back(ArchShape(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2));
        }
    return Union(out);
}

}  // namespace

void Globe(Picture& p) {
    const Vec2 c{256, 236};
    const Shape sphere = Circle(c, 160);
    const Shape stand =
        Union({Arc(c, 184, kPi * 0.55f, kPi * 0.45f, 16), RoundRect({244, 396, 268, 430}, 4),
               RoundRect({176, 424, 336, 452}, 12)});
    p.Silhouette({sphere, stand});
    p.Part(stand, tones::kGold);
    p.Part(sphere, {kGemBlue, Lighter(kGemBlue, 0.4f), Darker(kGemBlue, 0.25f)});
    const Tone land{Hex(0x43C76B), Hex(0x8CE6A6), Hex(0x2A9148)};
    const Shape americas = RoundPolygon({{130, 120},
                                         {200, 100},
                                         {214, 150},
                                         {180, 196},
                                         {196, 236},
                                         {220, 270},
                                         {204, 340},
                                         {180, 372},
                                         {170, 300},
                                         {150, 250},
                                         {120, 200},
                                         {104, 150}},
                                        10);
    const Shape eurasia = RoundPolygon({{262, 96},
                                        {330, 84},
                                        {392, 112},
                                        {404, 160},
                                        {356, 176},
                                        {330, 160},
                                        {300, 176},
                                        {268, 150}},
                                       10);
    const Shape africa = RoundPolygon(
        {{272, 188}, {336, 186}, {362, 236}, {334, 300}, {312, 350}, {294, 300}, {262, 240}}, 10);
    for (const Shape& s : {americas, eurasia, africa})
        p.Part(Intersect(s, sphere), land);
    for (float r : {70.0f, 130.0f})
        p.Detail(Intersect(Outline(Ellipse(c, r, 160), 3), sphere), WithAlpha(kWhite, 0.35f));
    p.Detail(Intersect(Outline(Ellipse(c, 160, 56), 3), sphere), WithAlpha(kWhite, 0.35f));
    p.Detail(Rotate(Ellipse({180, 140}, 36, 18), {180, 140}, -0.7f), WithAlpha(kWhite, 0.35f));
}

void EiffelTower(Picture& p) {
    const Shape legs = Subtract(
        Mirrored(
            {{256, 40}, {246, 100}, {230, 190}, {214, 292}, {150, 452}, {204, 452}, {238, 380}}),
        Ellipse({256, 452}, 56, 80));
    const Shape deck1 = RoundRect({190, 280, 322, 300}, 4);
    const Shape deck2 = RoundRect({214, 180, 298, 196}, 4);
    const Shape cabin = RoundRect({244, 88, 268, 104}, 4);
    const Shape mast = Segment({256, 44}, {256, 14}, 6);
    p.Silhouette({legs, deck1, deck2, cabin, mast});
    p.Part(Union(legs, mast), kIron);
    // The lattice: crossed struts inside the legs.
    std::vector<Shape> struts;
    for (float y = 110; y < 440; y += 34)
        struts.push_back(
            Union(Segment({180, y}, {332, y + 34}, 3), Segment({332, y}, {180, y + 34}, 3)));
    p.Detail(Intersect(Union(struts), Grow(legs, -6)), WithAlpha(kIron.dark, 0.8f));
    p.Part(deck1, kSand);
    p.Part(deck2, kSand);
    p.Part(cabin, kSand);
}

void ClockTower(Picture& p) {
    const Shape shaft = RoundRect({218, 236, 294, 452}, 2);
    const Shape clock = RoundRect({204, 140, 308, 240}, 4);
    const Shape roof = Polygon({{208, 142}, {256, 42}, {304, 142}});
    const Shape spire = Segment({256, 50}, {256, 16}, 5);
    const Shape leftWing = RoundRect({72, 340, 218, 452}, 2);
    const Shape rightWing = RoundRect({294, 360, 440, 452}, 2);
    std::vector<Shape> merlons;
    for (float x = 76; x < 214; x += 22)
        merlons.push_back(RoundRect({x, 326, x + 12, 342}, 1));
    for (float x = 298; x < 436; x += 22)
        merlons.push_back(RoundRect({x, 346, x + 12, 362}, 1));
    const Shape crenels = Union(merlons);
    p.Silhouette({shaft, clock, roof, spire, leftWing, rightWing, crenels});
    p.Part(Union({leftWing, rightWing, crenels}), kStone);
    p.Detail(Windows(92, 198, 372, 428, 5, 2, 12, 26), kWindow);
    p.Detail(Windows(314, 420, 390, 430, 5, 2, 12, 22), kWindow);
    p.Part(shaft, kSand);
    p.Detail(Windows(236, 276, 270, 420, 2, 4, 10, 26), kWindow);
    p.Part(roof, {kSlate.dark, kSlate.base, Darker(kSlate.dark, 0.3f)});
    p.Part(spire, tones::kGold);
    p.Part(clock, kSand);
    p.Detail(Circle({256, 190}, 38), kGold);
    p.Detail(Circle({256, 190}, 32), kWhite);
    p.Detail(Polyline({{256, 166}, {256, 190}, {274, 198}}, 5), kInk);
}

void StatueOfLiberty(Picture& p) {
    const Shape pedestal = Polygon({{186, 452}, {326, 452}, {306, 330}, {206, 330}});
    const Shape cornice = RoundRect({196, 318, 316, 336}, 3);
    const Shape robe =
        Polygon({{220, 320}, {292, 320}, {286, 214}, {272, 176}, {240, 176}, {226, 214}});
    const Shape head = Circle({256, 150}, 22);
    std::vector<Vec2> crownPts;
    for (int i = 0; i < 7; ++i) {
        const float a = kPi * (1.1f + 0.8f * float(i) / 6);
        crownPts.push_back(Polar({256, 150}, 48, a));
        crownPts.push_back(Polar({256, 150}, 20, a + 0.07f));
    }
    crownPts.push_back({276, 156});
    crownPts.push_back({236, 156});
    const Shape crown = Polygon(crownPts);
    const Shape arm = Segment({238, 190}, {212, 78}, 24);
    const Shape torch = RoundPolygon({{198, 56}, {226, 56}, {220, 80}, {204, 80}}, 3);
    Path flame({212, 58});
    flame.CubicTo({190, 50}, {200, 26}, {214, 12}).CubicTo({216, 26}, {234, 40}, {212, 58});
    const Shape fire = Polygon(flame.Points());
    const Shape tablet = Rotate(RoundRect({276, 200, 306, 248}, 4), {290, 224}, 0.25f);
    p.Silhouette({pedestal, cornice, robe, head, crown, arm, torch, fire, tablet});
    p.Part(pedestal, kStone);
    p.Detail(ArchShape(240, 360, 272, 420), kWindow);
    p.Part(cornice, kStone);
    p.Part(robe, kCopper);
    p.Detail(Union({Segment({246, 200}, {238, 312}, 4), Segment({262, 206}, {262, 314}, 4),
                    Segment({278, 214}, {284, 312}, 4)}),
             kCopper.dark);
    p.Part(arm, kCopper);
    p.Part(crown, kCopper);
    p.Part(head, kCopper);
    p.Part(tablet, kCopper);
    p.Part(torch, tones::kGold);
    p.Part(fire, {kRoseLight, kGoldLight, kRose});
    p.Detail(Scale(fire, {212, 44}, 0.5f), kGoldLight);
}

void Pyramids(Picture& p) {
    const Shape sun = Circle({376, 124}, 48);
    const Shape big = Polygon({{250, 130}, {424, 452}, {76, 452}});
    const Shape left = Polygon({{116, 286}, {206, 452}, {26, 452}});
    const Shape right = Polygon({{388, 304}, {486, 452}, {290, 452}});
    p.Silhouette({sun});
    p.Part(sun, tones::kGold);
    p.Silhouette({big, left, right});
    // Back to front, each with its shaded side.
    const std::pair<const Shape*, std::vector<Vec2>> order[] = {
        {&right, {{388, 304}, {486, 452}, {404, 452}}},
        {&left, {{116, 286}, {206, 452}, {130, 452}}},
        {&big, {{250, 130}, {424, 452}, {282, 452}}},
    };
    for (const auto& [shape, shade] : order) {
        p.Part(*shape, kSand);
        p.Detail(Polygon(shade), WithAlpha(kSand.dark, 0.9f));
    }
    std::vector<Shape> courses;
    for (float y = 180; y < 450; y += 36)
        courses.push_back(RoundRect({0, y, 512, y + 3}, 0));
    p.Detail(Intersect(Union(courses), Grow(big, -4)), WithAlpha(kSand.dark, 0.5f));
}

void TajMahal(Picture& p) {
    const Shape plinth = RoundRect({64, 420, 448, 452}, 4);
    const Shape hall = RoundRect({146, 292, 366, 422}, 2);
    const Shape drum = RoundRect({206, 270, 306, 296}, 2);
    const Shape dome = Onion(256, 276, 70, 150);
    const Shape finial = Union(Segment({256, 128}, {256, 96}, 5), Circle({256, 104}, 7));
    const Shape smallDomes = Union(Onion(176, 294, 26, 56), Onion(336, 294, 26, 56));
    const Shape minarets =
        Union({RoundRect({84, 232, 110, 422}, 3), RoundRect({402, 232, 428, 422}, 3),
               Onion(97, 236, 20, 40), Onion(415, 236, 20, 40)});
    p.Silhouette({plinth, hall, drum, dome, finial, smallDomes, minarets});
    p.Part(minarets, kStone);
    for (float x : {97.0f, 415.0f})
        for (float y : {290.0f, 350.0f})
            p.Detail(RoundRect({x - 15, y, x + 15, y + 5}, 2), kStone.dark);
    p.Part(plinth, kStone);
    p.Part(hall, kStone);
    p.Detail(ArchShape(226, 318, 286, 422), kWindow);
    p.Detail(Union(Arcade(160, 210, 320, 360, 2, 10), Arcade(302, 352, 320, 360, 2, 10)), kWindow);
    p.Detail(Union(Arcade(160, 210, 374, 414, 2, 10), Arcade(302, 352, 374, 414, 2, 10)), kWindow);
    p.Part(smallDomes, kStone);
    p.Part(drum, kStone);
    p.Part(dome, kStone);
    p.Part(finial, tones::kGold);
}

void Colosseum(Picture& p) {
    const Shape wall = Polygon({{56, 452},
                                {56, 214},
                                {290, 204},
                                {320, 226},
                                {352, 262},
                                {400, 282},
                                {456, 300},
                                {456, 452}});
    p.Silhouette({wall});
    p.Part(wall, kSand);
    std::vector<Shape> arches;
    const float rows[][2] = {{388, 440}, {318, 372}, {252, 302}};
    for (const auto& row : rows)
        for (float x = 68; x < 446; x += 42)
            arches.push_back(ArchShape(x, row[0], x + 26, row[1]));
    p.Detail(Intersect(Union(arches), Grow(wall, -10)), Darker(kSand.dark, 0.25f));
    for (float y : {376.0f, 306.0f, 240.0f})
        p.Detail(Intersect(RoundRect({56, y, 456, y + 8}, 0), wall), kSand.light);
}

void LeaningTower(Picture& p) {
    const Vec2 base{256, 452};
    const float lean = 0.11f;
    const Shape shaft = Rotate(RoundRect({204, 122, 308, 452}, 6), base, lean);
    const Shape belfry = Rotate(RoundRect({218, 84, 294, 126}, 6), base, lean);
    const Shape roof = Rotate(Ellipse({256, 86}, 30, 12), base, lean);
    p.Silhouette({shaft, belfry, roof});
    p.Part(shaft, kStone);
    p.Part(belfry, kStone);
    p.Part(roof, kStone);
    std::vector<Shape> bands, arches;
    for (int tier = 0; tier < 7; ++tier) {
        const float y = 140 + 44.0f * float(tier);
        bands.push_back(RoundRect({200, y, 312, y + 6}, 2));
        arches.push_back(Arcade(214, 298, y + 12, y + 38, 4, 8));
    }
    arches.push_back(Arcade(230, 282, 94, 118, 2, 10));
    p.Detail(Rotate(Intersect(Union(bands), RoundRect({204, 122, 308, 452}, 6)), base, lean),
             kStone.dark);
    p.Detail(Rotate(Union(arches), base, lean), WithAlpha(kWindow, 0.85f));
}

}  // namespace tw::art::landmark
