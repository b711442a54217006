// Reward chests of the three tiers, each as a body and a lid drawn on canvases of the same
// size: stacked at the same place they make the closed chest, and the lid can lift away.
#include "Generators.h"
#include "Shapes.h"
#include "Tones.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kPixels = 320;
constexpr float kLeft = 40, kRight = 280;
constexpr float kLidTop = 64, kSeam = 170, kBottom = 292;
const StyleScale kScale{2.2f};

struct Tier {
    const char* name;
    Tone wood;
    Tone metal;
};

void Bands(Canvas& c, const Shape& clip, const Tone& metal, float top, float bottom) {
    for (float x : {88.0f, 232.0f}) {
        const Shape band = Intersect(clip, RoundRect({x - 13, top, x + 13, bottom}, 0));
        c.Fill(band, metal.base);
        c.Fill(Intersect(band, RoundRect({x + 6, top, x + 13, bottom}, 0)), metal.dark);
        c.Fill(Intersect(band, RoundRect({x - 13, top, x - 8, bottom}, 0)), metal.light);
    }
}

void Body(Catalog& catalog, const Tier& tier) {
    Canvas c(kPixels, kPixels);
    const Shape box = RoundRect({kLeft, kSeam - 14, kRight, kBottom}, 6, 6, 22, 22);
    c.Shadow(Ellipse({160, kBottom + 4}, 130, 14), {0, 0}, 10, WithAlpha(kNight0, 0.55f));
    Backing(c, box, kScale, false);
    // The open top shows the dark inside.
    c.Fill(box, tier.wood.base);
    c.Fill(RoundRect({kLeft + 10, kSeam - 14, kRight - 10, kSeam + 4}, 4),
           Darker(tier.wood.dark, 0.5f));
    const Shape front = RoundRect({kLeft, kSeam + 4, kRight, kBottom}, 0, 0, 22, 22);
    c.Fill(front, tier.wood.base);
    for (float y : {206.0f, 246.0f})
        c.Fill(RoundRect({kLeft + 8, y, kRight - 8, y + 4}, 2), WithAlpha(tier.wood.dark, 0.8f));
    c.Fill(Subtract(front, Translate(front, {0, -14})), tier.wood.dark);
    Bands(c, front, tier.metal, kSeam + 4, kBottom);
    // Metal rim along the top edge and the lock plate hanging from the lid.
    const Shape rim = RoundRect({kLeft, kSeam + 4, kRight, kSeam + 20}, 3);
    c.Fill(rim, tier.metal.base);
    c.Fill(RoundRect({kLeft, kSeam + 15, kRight, kSeam + 20}, 2), tier.metal.dark);
    const Shape plate = RoundRect({134, kSeam + 6, 186, kSeam + 62}, 10);
    c.Fill(Grow(plate, 4), kInk);
    c.Fill(plate, tier.metal.base);
    c.Fill(Subtract(plate, Translate(plate, {0, -6})), tier.metal.dark);
    c.Fill(
        Union(Circle({160, kSeam + 28}, 8),
              RoundPolygon(
                  {{155, kSeam + 30}, {165, kSeam + 30}, {168, kSeam + 50}, {152, kSeam + 50}}, 2)),
        kInk);
    const std::string name = std::string("chest_") + tier.name;
    catalog.Add({.group = "chest",
                 .name = name,
                 .file = "art/chests/" + name + ".png",
                 .extras = {{"lid", name + "_lid"}}},
                c);
}

void Lid(Catalog& catalog, const Tier& tier) {
    Canvas c(kPixels, kPixels);
    const Shape lid = RoundRect({kLeft - 4, kLidTop, kRight + 4, kSeam}, 70, 70, 6, 6);
    Backing(c, lid, kScale);
    c.Fill(lid, tier.wood.base);
    c.Fill(Intersect(lid, Ellipse({160, kLidTop + 6}, 110, 30)), WithAlpha(tier.wood.light, 0.5f));
    c.Fill(Subtract(lid, Translate(lid, {0, -12})), tier.wood.dark);
    Bands(c, lid, tier.metal, kLidTop, kSeam);
    const Shape rim = RoundRect({kLeft - 4, kSeam - 20, kRight + 4, kSeam}, 4);
    c.Fill(rim, tier.metal.base);
    c.Fill(RoundRect({kLeft - 4, kSeam - 7, kRight + 4, kSeam}, 3), tier.metal.dark);
    c.Fill(RoundRect({kLeft, kSeam - 18, kRight, kSeam - 14}, 2), tier.metal.light);
    const Shape hasp = RoundRect({144, kSeam - 26, 176, kSeam + 4}, 8);
    c.Fill(Grow(hasp, 4), kInk);
    c.Fill(hasp, tier.metal.base);
    c.Fill(Star({160, 112}, 20, 9, 5, 2), tier.metal.light);
    const std::string name = std::string("chest_") + tier.name + "_lid";
    catalog.Add({.group = "chest", .name = name, .file = "art/chests/" + name + ".png"}, c);
}

}  // namespace

void MakeChests(Catalog& catalog) {
    const Tier tiers[] = {
        {"gold", {Hex(0xB8372E), Hex(0xD9584A), Hex(0x7E2020)}, tones::kGold},
        {"silver", {Hex(0x3C5EA8), Hex(0x5E80C9), Hex(0x253F7A)}, tones::kSilver},
        {"bronze", {Hex(0x8A5332), Hex(0xA86F49), Hex(0x5E361F)}, tones::kBronze},
    };
    for (const Tier& tier : tiers) {
        Body(catalog, tier);
        Lid(catalog, tier);
    }
}

}  // namespace tw::art
