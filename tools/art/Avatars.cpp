// The built-in avatars: round flat portraits, 57 men under resources/100profiles/57males/
// (m1 to m57) and 43 women under resources/100profiles/43females/ (f1 to f43). An avatar
// code's first letter picks the folder, so each picture's name starts with that letter.
#include "AvatarHair.h"
#include "AvatarLook.h"
#include "Generators.h"
#include "Palette.h"
#include "Style.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

constexpr int kPixels = 256;
constexpr int kMen = 57, kWomen = 43;
const Vec2 kCentre{128, 128};
const Vec2 kHead{128, 112};
constexpr float kOutline = 6;
const Color kEye = Hex(0x1E1A2E);
const Color kLips = Hex(0x9A2F40);

Tone ToneOf(Color c) {
    return {c, Lighter(c, 0.22f), Darker(c, 0.2f)};
}

// Fills the shape inside the avatar's disc.
class Portrait {
public:
    explicit Portrait(Canvas& canvas) : c_(canvas), disc_(Circle(kCentre, 126)) {}

    void Fill(const Shape& s, Color colour) { c_.Fill(Intersect(s, disc_), colour); }
    void Ink(const Shape& s) { Fill(Grow(Bake(s, kOutline + 2), kOutline), kInk); }
    // A face in the sticker style: flat colour, shaded bottom rim, light top rim.
    void Face(const Shape& shape, const Tone& tone, float rim = 9) {
        const Shape s = Bake(shape, 2);
        Fill(s, tone.base);
        Fill(Subtract(s, Translate(s, {0, -rim})), tone.dark);
        const Shape inner = Grow(s, -3);
        Fill(Subtract(inner, Translate(inner, {0, 5})), WithAlpha(tone.light, 0.8f));
    }
    const Shape& Disc() const { return disc_; }

private:
    Canvas& c_;
    Shape disc_;
};

void Features(Portrait& p, const AvatarLook& look) {
    const Color brow = Darker(look.hairColour, 0.15f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{128 + side * 21, 122};
        p.Fill(Ellipse(eye, 6.5f, 8.5f), kEye);
        p.Fill(Circle(eye + Vec2{2, -3}, 2.3f), kWhite);
        p.Fill(Segment({128 + side * 12, 104 - (look.male ? 0.0f : 1.0f)},
                       {128 + side * 32, 101 + (look.male ? 0.0f : 2.0f)}, look.male ? 6.5f : 4.5f),
               brow);
        if (look.blush)
            p.Fill(Circle({128 + side * 32, 144}, 10), WithAlpha(Hex(0xFF6F8A), 0.35f));
    }
    const Color skinDark = Darker(look.skin, 0.22f);
    p.Fill(Arc({128, 130}, 8, kPi * 0.2f, kPi * 0.8f, 4.5f), skinDark);
    if (look.mouth == 1) {
        const Shape open =
            Intersect(Ellipse({128, 150}, 17, 14), RoundRect({100, 150, 156, 170}, 0));
        p.Fill(open, kLips);
        p.Fill(Intersect(open, RoundRect({100, 150, 156, 155}, 0)), kWhite);
    } else {
        const float r = look.mouth == 0 ? 16 : 10;
        p.Fill(Arc({128, 146 - r * 0.35f}, r, kPi * 0.22f, kPi * 0.78f, 5), kLips);
    }
}

void FacialHair(Portrait& p, const AvatarLook& look) {
    const Tone hair = ToneOf(look.hairColour);
    if (look.beard) {
        const Shape beard = Subtract(
            Intersect(Ellipse(kHead + Vec2{0, 8}, 56, 68), RoundRect({60, 128, 196, 200}, 0)),
            Ellipse({128, 150}, 20, 11));
        p.Face(beard, hair, 6);
    }
    if (look.beard || look.moustache)
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 at{128 + side * 10, 141};
            p.Fill(Rotate(Ellipse(at, 12, 5), at, side * 0.22f), hair.base);
        }
}

void Glasses(Portrait& p) {
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(Circle({128 + side * 21, 122}, 15), WithAlpha(kWhite, 0.18f));
        p.Fill(Outline(Circle({128 + side * 21, 122}, 15), 4.5f), kInk);
    }
    p.Fill(Segment({121, 120}, {135, 120}, 4), kInk);
}

void Cap(Portrait& p, const AvatarLook& look) {
    const Tone tone = ToneOf(look.shirt);
    const Shape dome = Above(Ellipse(kHead + Vec2{0, -10}, 60, 62), 88);
    const Shape brim = RoundRect({100, 80, 200, 94}, 7);
    p.Ink(Union(dome, brim));
    p.Face(dome, tone);
    p.Face(brim, {tone.dark, tone.base, Darker(tone.dark, 0.2f)}, 4);
    p.Fill(Circle({128, 50}, 5), tone.dark);
}

void DrawAvatar(Canvas& c, const AvatarLook& look) {
    Portrait p(c);
    c.Fill(p.Disc(), look.backdrop);
    c.Fill(Circle({128, 116}, 100), Lighter(look.backdrop, 0.12f));

    const HairShapes hair = HairFor(look.hair);
    const Tone hairTone = ToneOf(look.hairColour);
    const Tone skin = ToneOf(look.skin);
    const Tone shirt = ToneOf(look.shirt);
    const Tone scarf = ToneOf(look.scarf);

    if (hair.back) {
        p.Ink(*hair.back);
        p.Face(*hair.back, hairTone);
    }
    const Shape torso = Ellipse({128, 282}, 104, 88);
    const Shape neck = RoundRect({108, 150, 148, 206}, 12);
    if (look.hair == Hair::Scarf) {
        const Shape wrap = Union(Ellipse({128, 108}, 70, 78), Ellipse({128, 210}, 96, 60));
        p.Ink(Union(wrap, torso));
        p.Face(torso, shirt);
        p.Face(wrap, scarf);
    } else {
        p.Ink(Union(torso, neck));
        p.Face(neck, {Darker(look.skin, 0.1f), look.skin, Darker(look.skin, 0.2f)});
        p.Face(torso, shirt);
        p.Fill(Polygon({{108, 194}, {148, 194}, {128, 220}}), Darker(look.skin, 0.1f));
    }

    const Shape head = Ellipse(kHead, 52, 62);
    const Shape ears =
        look.hair == Hair::Scarf ? head : Union(Circle({78, 120}, 12), Circle({178, 120}, 12));
    p.Ink(hair.front ? Union({head, ears, *hair.front}) : Union(head, ears));
    p.Face(ears, skin, 4);
    p.Face(head, skin, 10);
    if (look.earrings)
        for (float x : {74.0f, 182.0f}) {
            p.Fill(Circle({x, 136}, 6.5f), kInk);
            p.Fill(Circle({x, 136}, 4.5f), kGold);
        }
    Features(p, look);
    if (look.male)
        FacialHair(p, look);
    if (hair.front)
        p.Face(*hair.front, hairTone, 6);
    if (hair.extra) {
        p.Ink(*hair.extra);
        p.Face(*hair.extra, hairTone, 5);
    }
    if (look.glasses)
        Glasses(p);
    if (look.cap)
        Cap(p, look);
}

void Avatar(Catalog& catalog, bool male, int index) {
    Canvas c(kPixels, kPixels);
    DrawAvatar(c, ChooseLook(male, index));
    const std::string folder =
        male ? "resources/100profiles/57males/" : "resources/100profiles/43females/";
    const std::string name = (male ? "m" : "f") + std::to_string(index + 1);
    // The profile screen's list of avatars reads the same pictures from art/profileIcons/.
    catalog.Add({.group = "avatar",
                 .name = name,
                 .file = folder + name + ".png",
                 .copies = {"art/profileIcons/" + name + ".png"}},
                c);
}

}  // namespace

std::vector<Job> AvatarJobs() {
    std::vector<Job> jobs;
    for (int i = 0; i < kMen; ++i)
        jobs.push_back([i](Catalog& c) { Avatar(c, true, i); });
    for (int i = 0; i < kWomen; ++i)
        jobs.push_back([i](Catalog& c) { Avatar(c, false, i); });
    return jobs;
}

}  // namespace tw::art
