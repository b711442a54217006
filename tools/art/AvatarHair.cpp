#include "AvatarHair.h"

#include <cmath>

#include "raster/Path.h"

namespace tw::art {

using namespace raster;

namespace {

const Vec2 kHead{128, 112};

// The hair that covers the crown, its hairline `hairline` high over the middle of the
// forehead and arching down to the temples.
Shape Cap(float hairline, float grow = 0) {
    const Shape crown = Ellipse(kHead + Vec2{0, -8}, 58 + grow, 64 + grow);
    return Above(Subtract(crown, Ellipse({128, hairline + 44}, 44, 44)), hairline + 26);
}

Shape Sideburns(float bottom) {
    return Union(RoundRect({72, 84, 86, bottom}, 5), RoundRect({170, 84, 184, bottom}, 5));
}

// A fringe sweeping from the right temple across the forehead to the left.
Shape SweptFringe() {
    Path p({184, 96});
    p.CubicTo({170, 70}, {120, 66}, {76, 108})
        .CubicTo({90, 84}, {120, 80}, {150, 84})
        .CubicTo({166, 86}, {176, 92}, {184, 104});
    return Polygon(p.Points());
}

Shape Curls(float radius, float from, float to, int count, Vec2 centre, float rx, float ry) {
    std::vector<Shape> parts;
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * float(i) / float(count - 1);
        parts.push_back(Circle({centre.x + rx * Cos(a), centre.y + ry * Sin(a)}, radius));
    }
    return Union(parts);
}

}  // namespace

HairShapes HairFor(Hair hair) {
    HairShapes h;
    switch (hair) {
        case Hair::Crop:
            h.front = Union(Cap(92), Sideburns(118));
            break;
        case Hair::SidePart:
            h.front = Union({Cap(86), Sideburns(116), SweptFringe()});
            break;
        case Hair::Buzz:
            h.front = Union(Cap(88, -3), Sideburns(108));
            break;
        case Hair::Curly:
            h.front =
                Union({Cap(90), Curls(16, kPi * 1.0f, kPi * 2.0f, 9, kHead + Vec2{0, -8}, 56, 60),
                       Sideburns(112)});
            break;
        case Hair::Spiky: {
            std::vector<Vec2> pts{{70, 104}};
            for (int i = 0; i <= 8; ++i) {
                const float x = 70 + 116 * float(i) / 8;
                pts.push_back({x, i % 2 ? 28.0f + float(i % 4) * 4 : 52.0f});
            }
            pts.push_back({186, 104});
            h.front = Union({Cap(92), Polygon(pts), Sideburns(112)});
            break;
        }
        case Hair::Quiff:
            h.front = Union(
                {Cap(90), Rotate(Ellipse({114, 52}, 46, 26), {114, 52}, -0.25f), Sideburns(114)});
            break;
        case Hair::Bald:
            h.front = Union(Intersect(Ellipse(kHead, 60, 60), RoundRect({66, 84, 88, 122}, 8)),
                            Intersect(Ellipse(kHead, 60, 60), RoundRect({168, 84, 190, 122}, 8)));
            break;
        case Hair::Shoulder:
            h.back = RoundRect({62, 60, 194, 196}, 56, 56, 24, 24);
            h.front = Union(Cap(94), SweptFringe());
            break;
        case Hair::Long:
            h.back = RoundRect({58, 56, 198, 232}, 64, 64, 30, 30);
            h.front =
                Union(Subtract(Cap(100), Polygon({{128, 54}, {150, 104}, {106, 104}})),
                      Union(RoundRect({68, 80, 86, 170}, 9), RoundRect({170, 80, 188, 170}, 9)));
            break;
        case Hair::Bob:
            h.back = RoundRect({56, 54, 200, 172}, 64, 64, 16, 16);
            h.front = Union(Cap(98), RoundRect({70, 60, 186, 98}, 30, 30, 6, 6));
            break;
        case Hair::Bun:
            h.back = Circle({128, 40}, 28);
            h.front = Union(Cap(94), Sideburns(110));
            break;
        case Hair::Ponytail:
            h.back = Rotate(Ellipse({188, 150}, 24, 58), {188, 150}, -0.3f);
            h.front = Union({Cap(92), SweptFringe(), Circle({184, 86}, 12)});
            break;
        case Hair::Afro:
            h.back = Union(Curls(30, 0, 2 * kPi * 0.95f, 14, kHead + Vec2{0, -6}, 62, 60),
                           Circle(kHead + Vec2{0, -6}, 70));
            h.front = Curls(15, kPi * 1.05f, kPi * 1.95f, 8, kHead + Vec2{0, -10}, 50, 54);
            break;
        case Hair::Pixie:
            h.front = Union({Cap(88), SweptFringe(), Sideburns(120)});
            break;
        case Hair::Braids: {
            h.front = Subtract(Cap(96), Polygon({{128, 50}, {140, 100}, {116, 100}}));
            std::vector<Shape> braids;
            for (float x : {76.0f, 180.0f})
                for (int i = 0; i < 5; ++i)
                    braids.push_back(Ellipse({x, 132.0f + 20 * float(i)}, 13, 12));
            h.extra = Union(braids);
            h.back = Union(RoundRect({62, 70, 92, 150}, 14), RoundRect({164, 70, 194, 150}, 14));
            break;
        }
        case Hair::Scarf:
            break;
    }
    return h;
}

}  // namespace tw::art
