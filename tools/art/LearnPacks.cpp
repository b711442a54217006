// Learn-pack icons, by position of the pack in the content: a badge with a waving flag and
// the pack's number (the number the pack list shows before its name).
#include <cstdio>

#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"
#include "raster/Path.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kPacks = 16;

Shape WavingFlag() {
    Path p({44, 30});
    p.CubicTo({62, 20}, {78, 40}, {100, 28})
        .LineTo({100, 70})
        .CubicTo({78, 82}, {62, 62}, {44, 72});
    return Polygon(p.Points());
}

}  // namespace

void MakeLearnPacks(Catalog& catalog) {
    for (int i = 0; i < kPacks; ++i) {
        Canvas c(128, 128);
        const StyleScale k{1};
        const Color base = kAccents[(i * 3 + 1) % kAccentCount];
        const Tone tone{base, Lighter(base, 0.35f), Darker(base, 0.25f)};
        Sticker(c, RoundRect({10, 10, 118, 118}, 28), tone, k);
        c.Fill(RoundRect({36, 24, 44, 104}, 3), kInk);
        const Shape flag = WavingFlag();
        c.Fill(Grow(flag, 3), kInk);
        c.Fill(flag, kWhite);
        c.Fill(Intersect(flag, RoundRect({44, 20, 100, 50}, 0)), Lighter(base, 0.55f));
        const Shape disc = Circle({92, 92}, 24);
        Backing(c, disc, {0.8f}, false);
        Face(c, disc, tones::kGold, {0.8f});
        c.Fill(catalog.Font().TextFitted(std::to_string(i + 1), {92, 92}, 20, 32), kInk);
        char name[32];
        std::snprintf(name, sizeof name, "learnpack_%02d", i);
        catalog.Add({"learnpack",
                     name,
                     std::string("art/learnpacks/") + name + ".png",
                     0,
                     0,
                     {},
                     {{"pack", std::to_string(i)}}},
                    c);
    }
}

}  // namespace tw::art
