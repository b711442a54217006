// Nine-slice interface pieces: panels, buttons in normal and pressed states, the four answer
// options in each of their states, the tintable level card and disc, and progress bars.
#include "Generators.h"
#include "Tones.h"

namespace tw::art {
namespace {

using namespace raster;
using namespace palette;

void Panel(Catalog& catalog, const std::string& name, Color fill, Color rim, Color lip) {
    constexpr int kSize = 128;
    constexpr float kRadius = 40;
    Canvas c(kSize, kSize);
    const Shape body = RoundRect(c.Bounds(), kRadius);
    c.Fill(body, fill);
    c.Fill(Outline(Grow(body, -2), 4), WithAlpha(rim, 0.75f));
    c.Fill(Subtract(body, Translate(body, {0, -8})), lip);
    catalog.Add({.group = "ui",
                 .name = name,
                 .file = "art/ui/" + name + ".png",
                 .border = Border{48, 48, 48, 48}},
                c);
}

// A raised button: the face sits on a darker lip inside an ink frame; pressed, the face
// sinks onto the lip. Both states share size and borders so swapping them never moves text.
void Button(Catalog& catalog, const std::string& colour, const Tone& tone) {
    constexpr int kW = 160, kH = 144;
    constexpr float kRadius = 44, kInset = 5;
    for (bool pressed : {false, true}) {
        Canvas c(kW, kH);
        c.Fill(RoundRect(c.Bounds(), kRadius), kInk);
        const float lip = pressed ? 5 : 14;
        const Rect inner = c.Bounds().Grown(-kInset);
        const Rect face{inner.x0, inner.y0 + (14 - lip), inner.x1, inner.y1 - lip};
        c.Fill(RoundRect({inner.x0, face.y0 + 8, inner.x1, inner.y1}, kRadius - kInset), tone.dark);
        const Shape faceShape = RoundRect(face, kRadius - kInset);
        c.Fill(faceShape, tone.base);
        const Shape gloss = Grow(faceShape, -3);
        c.Fill(Subtract(gloss, Translate(gloss, {0, 6})), WithAlpha(tone.light, 0.9f));
        const std::string name = "button_" + colour + (pressed ? "_pressed" : "_normal");
        catalog.Add({.group = "ui",
                     .name = name,
                     .file = "art/ui/" + name + ".png",
                     .border = Border{48, 48, 48, 60}},
                    c);
    }
}

// One answer option: a wide capsule with a bright rim.
void Option(Catalog& catalog, const std::string& state, Color fill, Color fillLow, Color rim) {
    constexpr int kW = 240, kH = 128;
    Canvas c(kW, kH);
    const Shape outer = RoundRect(c.Bounds(), 44);
    c.Fill(outer, kInk);
    const Shape ring = RoundRect(c.Bounds().Grown(-3), 41);
    c.Fill(ring, rim);
    const Rect in = c.Bounds().Grown(-9);
    c.Fill(RoundRect(in, 35), Linear({0, in.y0}, {0, in.y1}, fill, fillLow));
    const Shape gloss = RoundRect(in.Grown(-4), 31);
    c.Fill(Subtract(gloss, Translate(gloss, {0, 5})), WithAlpha(kWhite, 0.22f));
    const std::string name = "option_" + state;
    catalog.Add({.group = "ui",
                 .name = name,
                 .file = "art/ui/" + name + ".png",
                 .border = Border{52, 52, 52, 52}},
                c);
}

void OptionLetter(Catalog& catalog) {
    Canvas c(96, 96);
    const Shape disc = Circle({48, 48}, 42);
    c.Fill(Grow(disc, 4), kInk);
    c.Fill(disc, kGold);
    c.Fill(Subtract(disc, Translate(disc, {0, -6})), kGoldDark);
    const Shape inner = Grow(disc, -3);
    c.Fill(Subtract(inner, Translate(inner, {0, 4})), kGoldLight);
    catalog.Add({.group = "ui", .name = "option_letter", .file = "art/ui/option_letter.png"}, c);
}

// A plain white disc, tinted where it is placed (the back of the question timer).
void Disc(Catalog& catalog) {
    Canvas c(128, 128);
    c.Fill(Circle({64, 64}, 62), kWhite);
    catalog.Add({.group = "ui", .name = "disc", .file = "art/ui/disc.png"}, c);
}

// A see-through night veil stretched over the whole screen behind a notice: drawn white-tinted
// as it is, it dims what lies beneath without hiding it.
void Veil(Catalog& catalog) {
    Canvas c(8, 8);
    c.Fill(RoundRect(c.Bounds(), 0), WithAlpha(kNight0, 0.78f));
    catalog.Add({.group = "ui", .name = "veil", .file = "art/ui/veil.png"}, c);
}

// A soft white halo around a panel's rounded edge, tinted where it is placed: drawn over a
// panel and 14 px larger on each side, it lights the rim and leaves the panel's face clear.
void Glow(Catalog& catalog) {
    constexpr int kWidth = 14, kRadius = 40;  // the halo's; the panels' corners'
    constexpr int kBorder = kWidth + kRadius;
    Canvas c(2 * kBorder + 4, 2 * kBorder + 4);
    const Shape face = RoundRect(c.Bounds().Grown(-kWidth), kRadius);
    for (int k = 0; k < kWidth; ++k)
        c.Fill(Subtract(RoundRect(c.Bounds().Grown(static_cast<float>(-k)),
                                  static_cast<float>(kBorder - k)),
                        face),
               WithAlpha(kWhite, 0.1f));
    catalog.Add({.group = "ui",
                 .name = "glow",
                 .file = "art/ui/glow.png",
                 .border = Border{kBorder, kBorder, kBorder, kBorder}},
                c);
}

// The level panel's card: white so that the level's colour tints it.
void Card(Catalog& catalog) {
    Canvas c(192, 192);
    const Shape body = RoundRect(c.Bounds(), 56);
    c.Fill(body, kMist);
    const Shape face = RoundRect({0, 0, 192, 180}, 56);
    c.Fill(face, kWhite);
    c.Fill(Outline(Grow(face, -4), 3), WithAlpha(kWhite, 0.6f));
    catalog.Add({.group = "ui",
                 .name = "card",
                 .file = "art/ui/card.png",
                 .border = Border{64, 64, 64, 64}},
                c);
}

void Bars(Catalog& catalog) {
    {
        Canvas c(96, 52);
        c.Fill(RoundRect(c.Bounds(), 22), kInk);
        c.Fill(RoundRect(c.Bounds().Grown(-4), 18), kPanelDeep);
        c.Fill(RoundRect({4, 4, 92, 14}, 18, 18, 0, 0), WithAlpha(kNight0, 0.35f));
        catalog.Add({.group = "ui",
                     .name = "bar_track",
                     .file = "art/ui/bar_track.png",
                     .border = Border{24, 24, 24, 24}},
                    c);
    }
    for (auto [name, tone] :
         {std::pair{"bar_fill_gold", tones::kGold}, std::pair{"bar_fill_green", tones::kGreen},
          std::pair{"bar_fill_rose", tones::kRose}}) {
        Canvas c(96, 52);
        const Shape fill = RoundRect(c.Bounds().Grown(-4), 18);
        c.Fill(fill, tone.base);
        c.Fill(Subtract(fill, Translate(fill, {0, -7})), tone.dark);
        const Shape gloss = Grow(fill, -3);
        c.Fill(Subtract(gloss, Translate(gloss, {0, 5})), tone.light);
        catalog.Add({.group = "ui",
                     .name = name,
                     .file = std::string("art/ui/") + name + ".png",
                     .border = Border{24, 24, 24, 24}},
                    c);
    }
}

}  // namespace

void MakeInterface(Catalog& catalog) {
    Panel(catalog, "panel", kPanel, kPanelEdge, kPanelDark);
    Panel(catalog, "panel_dark", kPanelDark, kPanel, kPanelDeep);
    Panel(catalog, "panel_night", kNight1, kPanelDark, kNight0);
    Glow(catalog);
    Button(catalog, "blue", tones::kSky);
    Button(catalog, "gold", tones::kGold);
    Button(catalog, "green", tones::kGreen);
    Button(catalog, "red", tones::kRed);
    Button(catalog, "rose", tones::kRose);
    Button(catalog, "grey", tones::kGrey);
    Option(catalog, "normal", kPanelDark, kPanelDeep, kPanelEdge);
    Option(catalog, "pressed", kPanel, kPanelDark, kWhite);
    Option(catalog, "selected", kGold, kGoldDark, kGoldLight);
    Option(catalog, "right", kGreen, kGreenDark, kGreenLight);
    Option(catalog, "wrong", kRed, kRedDark, kRedLight);
    Option(catalog, "disabled", Hex(0x27335A), Hex(0x1D2747), Hex(0x4A5678));
    OptionLetter(catalog);
    Disc(catalog);
    Veil(catalog);
    Card(catalog);
    Bars(catalog);
}

}  // namespace tw::art
