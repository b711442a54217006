// Learn-pack and level icons, one per level package in content order: a badge with a waving
// flag and the pack's number (its position plus one, as the pack list shows it). A picture is
// named (and its file) by the lower-cased package name, which is how learn mode finds it; the
// manifest also gives its position ("pack"), which is how the level lists find it.
#include <iostream>
#include <set>

#include "FileNames.h"
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"
#include "raster/Path.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

Shape WavingFlag() {
    Path p({44, 30});
    p.CubicTo({62, 20}, {78, 40}, {100, 28})
        .LineTo({100, 70})
        .CubicTo({78, 82}, {62, 62}, {44, 72});
    return Polygon(p.Points());
}

void PackIcon(Catalog& catalog, const std::string& package, int index) {
    Canvas c(128, 128);
    const StyleScale k{1};
    const Color base = kAccents[(index * 3 + 1) % kAccentCount];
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
    c.Fill(catalog.Font().TextFitted(std::to_string(index + 1), {92, 92}, 20, 32), kInk);
    const std::string name = Lowered(package);
    catalog.Add({.group = "learnpack",
                 .name = name,
                 .file = "art/learnPackIcons/" + SafeFileName(name) + ".png",
                 .extras = {{"pack", std::to_string(index)}, {"package", package}}},
                c);
}

}  // namespace

Job LearnPackJob(std::vector<std::string> packages) {
    return [packages = std::move(packages)](Catalog& catalog) {
        std::set<std::string> seen;
        for (size_t i = 0; i < packages.size(); ++i) {
            // Learn mode finds the first picture of a name; a later package of the same
            // lower-cased name (or file name) gets none.
            if (!seen.insert(SafeFileName(Lowered(packages[i]))).second) {
                std::cerr << "tarnwick_art: package " << packages[i]
                          << " repeats a name; no icon\n";
                continue;
            }
            PackIcon(catalog, packages[i], int(i));
        }
    };
}

}  // namespace tw::art
