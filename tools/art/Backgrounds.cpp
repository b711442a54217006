// Screen backgrounds at half the design size (540 x 960), scaled up by the renderer: the
// night-blue gradient, with stage spotlights for the match and a glow for the loader.
#include "Generators.h"
#include "Palette.h"
#include "raster/Rng.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kW = 540, kH = 960;

Canvas Night() {
    Canvas c(kW, kH);
    c.Fill(RoundRect(c.Bounds(), 0),
           Linear({0, 0}, {0, float(kH)}, {{0, kNight2}, {0.55f, kNight1}, {1, kNight0}}));
    return c;
}

void Stars(Canvas& c, uint64_t seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{rng.Range(0, kW), rng.Range(0, kH * 0.6f)};
        const float r = rng.Range(0.8f, 2.2f);
        c.Fill(Circle(at, r), WithAlpha(kWhite, rng.Range(0.15f, 0.5f)));
    }
}

void Add(Catalog& catalog, const std::string& name, const Canvas& c) {
    catalog.Add({.group = "background", .name = name, .file = "art/backgrounds/" + name + ".png"},
                c);
}

}  // namespace

void MakeBackgrounds(Catalog& catalog) {
    {
        Canvas c = Night();
        c.Fill(Circle({270, 180}, 420),
               Radial({270, 180}, 420, WithAlpha(kNight3, 0.8f), WithAlpha(kNight3, 0)));
        Stars(c, 11, 70);
        Add(catalog, "bg_home", c);
    }
    {
        Canvas c = Night();
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 lamp{270 + side * 220, -40};
            const Vec2 a{270 + side * 40, 980}, b{270 + side * 260, 980};
            c.Fill(Polygon({lamp, a, b}), WithAlpha(kPanelEdge, 0.07f), 40);
        }
        c.Fill(Circle({270, 1060}, 420),
               Radial({270, 1060}, 420, WithAlpha(kNight3, 0.9f), WithAlpha(kNight3, 0)));
        Stars(c, 23, 40);
        Add(catalog, "bg_match", c);
    }
    {
        Canvas c = Night();
        c.Fill(Circle({270, 440}, 380),
               Radial({270, 440}, 380, WithAlpha(kPanel, 0.55f), WithAlpha(kPanel, 0)));
        Stars(c, 37, 90);
        Add(catalog, "bg_loader", c);
    }
}

}  // namespace tw::art
