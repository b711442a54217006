/*
 * Builds small scenes in a 1080 x 1920 design space, draws them into an offscreen picture and
 * reads single pixels back, to check how images, fills, text, masks, transforms and the window fit
 * come out. The Draw fixture holds the world, the canvas and the picture. A test edits the tree,
 * calls Render, then asks At, CountNot or CountRed about points and rectangles in design units,
 * which the viewport turns into pixels. Pixels show the tree as it was at the last Render, so each
 * edit needs a new one before it can be checked. The fixtures below it reuse the same helpers for
 * fill amounts, Arabic words and a window of another shape.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/RightToLeft.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Builder.h"
#include "render/Fonts.h"
#include "render/Offscreen.h"
#include "support/TestPictures.h"
#include "support/TestWorld.h"

using namespace tw;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A canvas over a white background, drawn into a picture of the given size.
class Draw : public ::testing::Test {
protected:
    // At the default size one pixel covers two design units. The background is given no colour
    // here: tests on white rely on the one an Image starts with, and the text tests set it to
    // black themselves.
    explicit Draw(int width = 540, int height = 960) : picture(width, height) {
        canvas = ui::MakeCanvas("Canvas");
        background = ui::MakeFill("Background", canvas)->AddComponent<Image>();
    }
    void Render() { picture.Draw(); }
    // The colour at a design-space point.
    SDL_Color At(Vec2 p) {
        // Design y runs up and pixel y runs down, so the viewport flips it: at the default size
        // (540, 1140) becomes pixel (270, 390). The cast drops the fraction, so a point names the
        // pixel it falls in.
        Vec2 px = picture.viewport(world.world.designRect).ToPixels(p);
        return picture.At(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    // Compares red, green and blue only; alpha is ignored. The tolerance takes up rounding: 0.5
    // becomes 127, and with the default 8 anything from 119 to 135 passes.
    static bool Near(SDL_Color c, Color want, int tolerance = 8) {
        auto close = [&](Uint8 v, float w) {
            return std::abs(v - static_cast<int>(w * 255)) <= tolerance;
        };
        return close(c.r, want.r) && close(c.g, want.g) && close(c.b, want.b);
    }
    static std::string Show(SDL_Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
               ")";
    }
    // Pixels inside a design rectangle that differ from the colour.
    int CountNot(Rect r, Color c) {
        auto v = picture.viewport(world.world.designRect);
        // The rectangle's top edge, r.y + r.h, has the smaller pixel row, so it gives the start
        // corner and r.y the end. {140, 860, 800, 200} becomes columns 70 to 469 and rows 430 to
        // 529, the end corner left out.
        Vec2 a = v.ToPixels({r.x, r.y + r.h}), b = v.ToPixels({r.x + r.w, r.y});
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                n += !Near(picture.At(x, y), c, 40);
        return n;
    }
    int CountRed(Rect r) {
        auto v = picture.viewport(world.world.designRect);
        Vec2 a = v.ToPixels({r.x, r.y + r.h}), b = v.ToPixels({r.x + r.w, r.y});
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                SDL_Color c = picture.At(x, y);
                // Fixed limits instead of Near, so darker or blended edge pixels of red glyphs are
                // not counted, nor are white ones, whose green and blue are high.
                n += c.r > 200 && c.g < 80 && c.b < 80;
            }
        return n;
    }
    // The position is the offset of the box's centre from its parent's centre, so {0, 0} on the
    // canvas lies on kCentre. Without a parent the box goes on the canvas.
    Image* Box(const std::string& name, Vec2 pos, Vec2 size, Color color,
               GameObject* parent = nullptr) {
        return ui::MakeImage(name, parent ? parent : canvas, pos, size, color);
    }

    // Declared first, so it is built before the picture and before the constructor's body makes
    // the canvas, and it is destroyed last.
    TestWorld world;
    render::Offscreen picture;
    GameObject* canvas;
    Image* background;
};

const Vec2 kCentre{540, 960};

// The box covers x 440 to 640 and y 910 to 1010. The points tested lie 5 units inside and 10
// outside its edges, clear of any rounding at the edge itself.
TEST_F(Draw, AColouredRectangleFillsItsRectangleOnly) {
    Box("box", {0, 0}, {200, 100}, kRed);
    Render();
    EXPECT_TRUE(Near(At(kCentre), kRed)) << Show(At(kCentre));
    EXPECT_TRUE(Near(At({540 + 95, 960 + 45}), kRed));
    EXPECT_TRUE(Near(At({540 + 110, 960}), Color::White()));
    EXPECT_TRUE(Near(At({540, 960 + 60}), Color::White()));
}

TEST_F(Draw, PicturesAreTintedByTheImageColour) {
    // A white picture multiplied by the image's colour gives that colour, so pure green shows the
    // tint was applied.
    auto sprite = Sprite::FromPng("white", test::MakePng(8, 8, {255, 255, 255, 255}));
    auto* img = Box("box", {0, 0}, {200, 200}, {0, 1, 0, 1});
    img->sprite = sprite;
    Render();
    EXPECT_TRUE(Near(At(kCentre), {0, 1, 0, 1})) << Show(At(kCentre));
}

// Black at half alpha over white leaves 0.5. The inner group lies in the outer one, so its box is
// drawn at 0.5 x 0.5 = 0.25, which leaves 0.75 of the white.
TEST_F(Draw, FadeGroupsMultiplyTheirAlphaIntoEverythingBelow) {
    auto* panel = ui::MakeRect("panel", canvas, {0, 0}, {400, 400});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Box("dark", {-100, 0}, {100, 100}, Color::Black(), panel);
    auto* inner = ui::MakeRect("inner", panel, {100, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Box("darker", {0, 0}, {100, 100}, Color::Black(), inner);
    Render();
    EXPECT_TRUE(Near(At({440, 960}), {0.5f, 0.5f, 0.5f, 1})) << Show(At({440, 960}));
    EXPECT_TRUE(Near(At({640, 960}), {0.75f, 0.75f, 0.75f, 1})) << Show(At({640, 960}));
}

// One fill setting with sample points that must show the image's colour and points that must show
// the background. The points keep away from the fill's edge, where a pixel may be blended.
struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
    std::vector<Vec2> filled, empty;  // offsets from the image's centre (it is 400 x 400)
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in a failure, so
// it has to stay in FillCase's namespace.
void PrintTo(const FillCase& c, std::ostream* os) {
    const char* method = c.method == Image::FillMethod::Horizontal ? "horizontal"
                         : c.method == Image::FillMethod::Vertical ? "vertical"
                                                                   : "radial";
    *os << method << " from " << c.origin << " to " << c.amount;
}

class FillAmounts : public Draw, public ::testing::WithParamInterface<FillCase> {};

// Each case runs once as a plain colour and once with a white picture tinted to the same blue, so
// both must leave the same part empty.
TEST_P(FillAmounts, LeaveThePartBeyondTheAmountEmpty) {
    const FillCase& c = GetParam();
    for (bool withPicture : {false, true}) {
        auto* img = Box("fill", {0, 0}, {400, 400}, kBlue);
        if (withPicture)
            img->sprite = Sprite::FromPng("p", test::MakePng(40, 40, {255, 255, 255, 255}));
        img->type = Image::Type::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        Render();
        for (Vec2 d : c.filled)
            EXPECT_TRUE(Near(At(kCentre + d), kBlue))
                << "filled at " << d.x << ", " << d.y << (withPicture ? " (picture)" : "");
        for (Vec2 d : c.empty)
            EXPECT_TRUE(Near(At(kCentre + d), Color::White()))
                << "empty at " << d.x << ", " << d.y << (withPicture ? " (picture)" : "");
        // The first pass's image has to be gone before the second is drawn, or its blue would
        // cover for a part the second failed to fill.
        Destroy(img->gameObject());
        world.world.Tick();
    }
}

// Origin 0 fills from the left or the bottom, origin 1 from the opposite side. A vertical 0.25 of
// 400 units covers offsets -200 to -100, so -150 is filled and -50 is not. An amount of 0 must
// leave nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Draw, FillAmounts,
    ::testing::Values(
        FillCase{Image::FillMethod::Horizontal,
                 0,
                 0.5f,
                 {{-100, 0}, {-10, 150}},
                 {{10, 0}, {100, -150}}},
        FillCase{Image::FillMethod::Horizontal, 1, 0.5f, {{100, 0}}, {{-100, 0}}},
        FillCase{Image::FillMethod::Vertical, 0, 0.25f, {{0, -150}}, {{0, -50}, {0, 150}}},
        FillCase{Image::FillMethod::Vertical, 1, 0.5f, {{0, 100}}, {{0, -100}}},
        FillCase{Image::FillMethod::Horizontal, 0, 0.f, {}, {{-150, 0}, {0, 0}, {150, 0}}},
        // Radial fills run clockwise from the top (origin 0) or the bottom.
        FillCase{Image::FillMethod::Radial360,
                 0,
                 0.25f,
                 {{100, 100}},
                 {{-100, 100}, {100, -100}, {-100, -100}}},
        FillCase{Image::FillMethod::Radial360,
                 0,
                 0.75f,
                 {{100, 100}, {100, -100}, {-100, -100}},
                 {{-100, 100}}},
        FillCase{
            Image::FillMethod::Radial360, 1, 0.25f, {{-100, -100}}, {{100, -100}, {100, 100}}}));

// The track is 800 wide, so 0.3 fills 240 units from its left end: 200 units in is red, 260 units
// in shows the black track.
TEST_F(Draw, AProgressBarShowsItsValue) {
    auto* track = Box("track", {0, 0}, {800, 60}, Color::Black());
    auto* slider = track->gameObject()->AddComponent<Slider>();
    auto* fill = ui::MakeFill("Fill", track->gameObject())->AddComponent<Image>();
    fill->color = kRed;
    slider->fillRect = fill->gameObject();
    slider->SetValue(0.3f);
    Render();
    EXPECT_TRUE(Near(At({540 - 400 + 200, 960}), kRed));
    EXPECT_TRUE(Near(At({540 - 400 + 260, 960}), Color::Black()));
}

TEST_F(Draw, SlicedPicturesKeepTheirBordersWhileTheMiddleStretches) {
    auto png = test::MakePng(30, 30, {0, 0, 255, 255}, 10, {255, 0, 0, 255});
    // The simple image is the control: it has the same picture and the same border values, and
    // only the type decides whether they count. At 50 units from the left edge, the sliced panel
    // is past its 10-unit border and shows blue.
    for (auto type : {Image::Type::Sliced, Image::Type::Simple}) {
        auto* img = Box("panel", {0, 0}, {600, 300}, Color::White());
        img->sprite = Sprite::FromPng("panel", png);
        img->type = type;
        std::fill(img->border, img->border + 4, 10.f);
        Render();
        bool sliced = type == Image::Type::Sliced;
        EXPECT_TRUE(Near(At({540 - 295, 960}), kRed)) << "left border";
        EXPECT_TRUE(Near(At({540, 960 + 145}), kRed)) << "top border";
        // Stretched whole, the border would be 200 units wide.
        EXPECT_TRUE(Near(At({540 - 250, 960}), sliced ? kBlue : kRed))
            << Show(At({540 - 250, 960}));
        EXPECT_TRUE(Near(At(kCentre), kBlue));
        Destroy(img->gameObject());
        world.world.Tick();
    }
}

// Sprites made and dropped one after another: each draws its own picture, never the one found
// for a sprite before it.
TEST_F(Draw, EachNewSpriteDrawsItsOwnPicture) {
    // Matches fills entry by entry. Neighbouring sprites differ in colour while name and size stay
    // the same, so a picture left over from either of the two sprites before would show up as the
    // wrong colour.
    const Color colours[] = {kRed, kBlue, Color::Black()};
    const SDL_Color fills[] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}};
    for (int i = 0; i < 12; ++i) {
        auto* img = Box("picture", {0, 0}, {200, 200}, Color::White());
        img->sprite = Sprite::FromPng("p", test::MakePng(16, 16, fills[i % 3]));
        Render();
        EXPECT_TRUE(Near(At(kCentre), colours[i % 3])) << i << " " << Show(At(kCentre));
        // Gone from the screen and from the frames kept, the sprite is freed.
        Destroy(img->gameObject());
        world.world.Tick();
        Render();
        Render();
    }
}

// A 20 x 10 picture fits a 400 x 400 square at 400 x 200, which leaves 100 units empty above and
// below. 90 above the centre is still red; 110 either way is background.
TEST_F(Draw, KeptAspectCentresThePictureInItsRectangle) {
    auto* img = Box("flag", {0, 0}, {400, 400}, Color::White());
    img->sprite = Sprite::FromPng("flag", test::MakePng(20, 10, {255, 0, 0, 255}));
    img->preserveAspect = true;
    Render();
    EXPECT_TRUE(Near(At({540 - 190, 960 + 90}), kRed));
    EXPECT_TRUE(Near(At({540, 960 + 110}), Color::White()));
    EXPECT_TRUE(Near(At({540, 960 - 110}), Color::White()));
}

// Positive angles turn counter-clockwise, so the offset (180, 0) becomes (0, 180). The bar then
// reaches 200 units up and down, and its own red is read at the lower end because the tip covers
// the upper one.
TEST_F(Draw, RotationTurnsAnObjectAndItsChildrenAboutItsPivot) {
    auto* bar = Box("bar", {0, 0}, {400, 40}, kRed);
    bar->transform().rotation = 90;
    // A child at the bar's right end lands above the centre once the bar stands up.
    Box("tip", {180, 0}, {40, 40}, kBlue, bar->gameObject());
    Render();
    EXPECT_TRUE(Near(At({540, 960 - 150}), kRed));
    EXPECT_TRUE(Near(At({540 + 150, 960}), Color::White()));
    EXPECT_TRUE(Near(At({540, 960 + 180}), kBlue)) << Show(At({540, 960 + 180}));
}

// Scaled by 2 about its centre, the box reaches 100 units each way instead of 50, so the point 90
// out is inside only if the scale was applied.
TEST_F(Draw, ScaleGrowsTheObjectAboutItsPivot) {
    auto* box = Box("box", {0, 0}, {100, 100}, kRed);
    box->transform().localScale = {2, 2, 1};
    Render();
    EXPECT_TRUE(Near(At({540 + 90, 960 + 90}), kRed));
    EXPECT_TRUE(Near(At({540 + 110, 960}), Color::White()));
}

// The child reaches 300 units from the centre and the mask 100: the point 150 out would be red
// without the mask.
TEST_F(Draw, AMaskCutsItsChildrenToItsRectangle) {
    auto* mask = ui::MakeRect("mask", canvas, {0, 0}, {200, 200});
    mask->AddComponent<RectMask>();
    Box("big", {0, 0}, {600, 600}, kRed, mask);
    Render();
    EXPECT_TRUE(Near(At({540 + 90, 960}), kRed));
    EXPECT_TRUE(Near(At({540 + 150, 960}), Color::White()));
}

TEST_F(Draw, LabelsDrawTheirTextInsideTheirRectangle) {
    background->color = Color::Black();
    ui::MakeText("title", canvas, {0, 0}, {800, 200}, "Tarnwick", 64);
    Render();
    // The rectangle is the label's own: 800 x 200 about the centre. The count only has to show
    // that there is a good amount of ink, without fixing the glyphs' exact shapes.
    EXPECT_GT(CountNot({140, 860, 800, 200}, Color::Black()), 500);
    EXPECT_EQ(CountNot({0, 0, 1080, 850}, Color::Black()), 0);
}

TEST_F(Draw, RichTextTagsColourTheirWordsAndAreNotShown) {
    background->color = Color::Black();
    ui::MakeText("rich", canvas, {0, 300}, {1000, 150}, "<color=#ff0000>Red</color> <b>bold</b>",
                 64);
    auto* plain =
        ui::MakeText("plain", canvas, {0, -300}, {1000, 150}, "<color=#ff0000>Red</color>", 44);
    plain->richText = false;
    Render();
    // The bands are the two labels' rectangles: 150 high about y 960 + 300 and 960 - 300. In the
    // plain one the tags must leave ink behind, but none of it red.
    EXPECT_GT(CountRed({40, 960 + 225, 1000, 150}), 200);
    EXPECT_EQ(CountRed({40, 960 - 375, 1000, 150}), 0) << "tags are text when rich text is off";
    EXPECT_GT(CountNot({40, 960 - 375, 1000, 150}, Color::Black()), 500);
}

// The label spans x 290 to 790, so the strips on both sides reach to the screen's edges and catch
// any word that runs over. Ink both above and below the middle shows that the text was broken into
// lines.
TEST_F(Draw, LongTextWrapsWithinTheRectangleAndBestFitShrinksIt) {
    background->color = Color::Black();
    auto* label = ui::MakeText("long", canvas, {0, 0}, {500, 400},
                               "The capital of the country with the longest coast line", 60);
    Render();
    EXPECT_EQ(CountNot({0, 0, 290, 1920}, Color::Black()), 0) << "nothing left of the rectangle";
    EXPECT_EQ(CountNot({790, 0, 290, 1920}, Color::Black()), 0) << "nothing right of it";
    EXPECT_GT(CountNot({290, 960 + 50, 500, 60}, Color::Black()), 200) << "first line";
    EXPECT_GT(CountNot({290, 960 - 110, 500, 60}, Color::Black()), 200) << "last line";

    // The same label is used again with a font far too tall for its new 120-unit height. The
    // rectangle now ends at y 1020, and the check above it starts at 1030.
    label->text = "A word";
    label->fontSize = 200;
    label->bestFit = true;
    label->minFontSize = 40;
    label->transform().sizeDelta = {500, 120};
    Render();
    EXPECT_EQ(CountNot({0, 960 + 70, 1080, 900}, Color::Black()), 0) << "shrunk into its height";
    EXPECT_GT(CountNot({290, 900, 500, 120}, Color::Black()), 200);
}

TEST_F(Draw, ArabicTextIsDrawnFromFacesThatHaveItsLetters) {
    background->color = Color::Black();
    std::string shaped = ToVisualOrder("مرحبا بالعالم");
    ui::MakeText("arabic", canvas, {0, 0}, {900, 200}, shaped, 64);
    Render();
    EXPECT_GT(CountNot({90, 860, 900, 200}, Color::Black()), 500);
    // Ink alone proves little, since a font's missing-glyph box is ink too. So the text is split
    // into runs as for drawing, and each run's face is asked whether it has each of the run's
    // letters.
    auto& fonts = render::Fonts::Shared();
    for (auto& run : fonts.Runs(shaped, false, false, 64))
        for (char32_t c : DecodeUtf8(run.text))
            EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Get(run.face, false, false, 64), c))
                << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST_F(Draw, ASlicedPictureHasNoSeamsAtAnyScale) {
    // A white card in nine pieces over black: at a scale between whole pixels (a pop-up as
    // it grows) no line of the black shows through between two pieces.
    background->color = Color::Black();
    auto sprite = Sprite::FromPng("card", test::MakePng(64, 64, {255, 255, 255, 255}));
    Image* card = Box("card", {0, 0}, {781, 331}, Color::White());
    card->sprite = sprite;
    card->type = Image::Type::Sliced;
    for (float& b : card->border)
        b = 21;
    // Fourteen scales, from 0.5 to about 0.98. The odd step puts the edges between pieces at ever
    // different fractions of a pixel: at 0.5371 the card is about 209.7 pixels wide.
    for (float scale = 0.5f; scale <= 1.001f; scale += 0.0371f) {
        card->transform().localScale = {scale, scale, 1};
        Render();
        // Inside the card, two pixels in from its outline.
        const float halfW = 781 * scale / 2 - 4, halfH = 331 * scale / 2 - 4;
        // This flat band, two pixels high, crosses the upright joins between the pieces; the
        // narrow upright one below crosses the level joins. Together they meet the joins in both
        // directions.
        EXPECT_EQ(CountNot({540 - halfW, 960 - 2, 2 * halfW, 4}, Color::White()), 0) << scale;
        EXPECT_EQ(CountNot({540 - 2, 960 - halfH, 4, 2 * halfH}, Color::White()), 0) << scale;
    }
}

// Which pixel columns of a design rectangle hold ink (anything not black).
struct Ink {
    // One entry for each pixel column of the band, counted from the band's left edge and not from
    // the picture's.
    std::vector<bool> columns;
    int first = -1, last = -1;  // the outermost columns with ink
    // Columns without ink between the first and the last: the gaps between unjoined letters.
    int Gaps() const {
        // Counts each step from a blank column to an inked one, so a gap counts once however wide
        // it is: ink, blank, blank, ink, blank, ink gives 2. With no ink, first is -1, the loop
        // does not run and the result is 0.
        int gaps = 0;
        for (int x = first; x >= 0 && x < last; ++x)
            gaps += !columns[x] && columns[x + 1];
        return gaps;
    }
};

class ArabicDraw : public Draw {
protected:
    // The word drawn white on black, 120 px high in design space, and its ink.
    Ink DrawWord(const std::string& drawn, Rect band = {140, 860, 800, 200}) {
        background->color = Color::Black();
        // The label is made on the first call and then only given new text, so a second word
        // replaces the first instead of being drawn over it.
        if (!label)
            label = ui::MakeText("arabic", canvas, {0, 0}, {800, 200}, "", 120);
        label->text = drawn;
        Render();
        auto v = picture.viewport(world.world.designRect);
        Vec2 a = v.ToPixels({band.x, band.y + band.h}), b = v.ToPixels({band.x + band.w, band.y});
        Ink ink;
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            bool any = false;
            // One pixel that is clearly not black marks the column and ends its scan. The
            // tolerance of 60 keeps faint smoothing between two letters from closing the gap.
            for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y) && !any; ++y)
                any = !Near(picture.At(x, y), Color::Black(), 60);
            ink.columns.push_back(any);
            if (any) {
                if (ink.first < 0)
                    ink.first = static_cast<int>(ink.columns.size()) - 1;
                ink.last = static_cast<int>(ink.columns.size()) - 1;
            }
        }
        return ink;
    }
    Text* label = nullptr;
};

TEST_F(ArabicDraw, AWordIsDrawnJoinedAndFromRightToLeft) {
    // Three seens join into one unbroken stroke; unshaped, the same letters stand apart.
    const std::string seens = "\u0633\u0633\u0633";
    // The first call passes the word shaped and the second passes the raw letters. The second is
    // the control: it must find the two gaps between three separate letters.
    EXPECT_EQ(DrawWord(ToVisualOrder(seens)).Gaps(), 0);
    EXPECT_GE(DrawWord(seens).Gaps(), 2) << "the measure tells the two apart";

    // Alef then seen: read from the right, so the tall alef stands at the right end. Only the
    // alef reaches the upper band of the line.
    const std::string word = "\u0627\u0633";
    // A strip from 25 to 60 units above the label's centre, 17 pixel rows at this scale. Columns
    // are counted from the same left edge as in the full band, so positions in the two can be
    // compared.
    const Rect upper{140, 985, 800, 35};
    Ink tall = DrawWord(ToVisualOrder(word), upper);
    Ink all = DrawWord(ToVisualOrder(word));
    ASSERT_GE(tall.first, 0);
    EXPECT_GT(tall.first, (all.first + all.last) / 2) << "the alef is on the right";
    Ink reversed = DrawWord(word, upper);
    // Without ink, last would be -1 and the comparison below would hold for an empty strip, so ink
    // has to be found first.
    ASSERT_GE(reversed.first, 0);
    EXPECT_LT(reversed.last, (all.first + all.last) / 2) << "drawn in reading order it is left";
}

class Letterbox : public Draw {
protected:
    // The width allows a scale of 540 / 1080 = 0.5 and the height 1000 / 1920, about 0.52. The
    // smaller one is used, so the design space takes 960 rows and the 40 left over are split into
    // two bars of 20.
    Letterbox() : Draw(540, 1000) {}
};

TEST_F(Letterbox, ATallerWindowGetsBarsAboveAndBelow) {
    auto view = picture.viewport(world.world.designRect);
    EXPECT_FLOAT_EQ(view.scale, 0.5f);
    EXPECT_FLOAT_EQ(view.top, 20);
    EXPECT_FLOAT_EQ(view.left, 0);
    // Something above the design space stays out of the bar.
    Box("above", {0, 1100}, {1080, 200}, kRed);
    Render();
    for (auto [x, y] : {std::pair{270, 10}, {270, 990}, {5, 5}})
        EXPECT_TRUE(Near(picture.At(x, y), Color::Black())) << x << ", " << y;
    // Rows 20 to 979 belong to the design space. Two of these points lie one row inside its top
    // and bottom, in the first and last columns, so a bar that is too thick or one at the side
    // would show.
    for (auto [x, y] : {std::pair{270, 500}, {0, 21}, {539, 978}})
        EXPECT_TRUE(Near(picture.At(x, y), Color::White())) << x << ", " << y;
    // The way back from pixels: the first row below the upper bar is the top of the design space,
    // where y is at its largest.
    Vec2 top = view.ToDesign({270, 20});
    EXPECT_FLOAT_EQ(top.x, 540);
    EXPECT_FLOAT_EQ(top.y, 1920);
}

// The height limits the scale here: 960 / 1920 = 0.5 against 1000 / 1080, about 0.93. The design
// space is then 540 pixels wide, and (1000 - 540) / 2 = 230 stay free on each side. Its origin is
// the bottom left corner, so it lands on pixel row 960.
TEST(Viewport, AWiderWindowGetsBarsAtTheSides) {
    auto view = render::Viewport::Fit({0, 0, 1080, 1920}, 1000, 960);
    EXPECT_FLOAT_EQ(view.scale, 0.5f);
    EXPECT_FLOAT_EQ(view.left, 230);
    EXPECT_FLOAT_EQ(view.top, 0);
    Vec2 p = view.ToPixels({0, 0});
    EXPECT_FLOAT_EQ(p.x, 230);
    EXPECT_FLOAT_EQ(p.y, 960);
}

}  // namespace
