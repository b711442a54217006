#include "Paint.h"

#include <memory>

namespace tw::raster {
namespace {

Color Sample(const std::vector<Stop>& stops, float t) {
    if (t <= stops.front().at)
        return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return Mix(stops[i - 1].color, stops[i].color,
                       span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().color;
}

}  // namespace

Paint Solid(Color c) {
    return [c](Vec2) { return c; };
}

Paint Linear(Vec2 a, Vec2 b, Color ca, Color cb) {
    return Linear(a, b, {{0, ca}, {1, cb}});
}

Paint Linear(Vec2 a, Vec2 b, std::vector<Stop> stops) {
    const Vec2 d = b - a;
    const float len2 = Dot(d, d);
    auto data = std::make_shared<const std::vector<Stop>>(std::move(stops));
    return [=](Vec2 p) { return Sample(*data, Clamp01(Dot(p - a, d) / len2)); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return Mix(inner, outer, Clamp01(Length(p - centre) / radius)); };
}

}  // namespace tw::raster
