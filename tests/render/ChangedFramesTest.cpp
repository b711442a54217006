// Frames drawn from what changed since the last one, against the same frames drawn whole: on a
// small tree edited in every way a frame can change it, and on the game's own screens with
// their animations running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "match/MatchWorld.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Builder.h"
#include "render/Offscreen.h"
#include "scenes/HomeWorld.h"
#include "support/TestPictures.h"

using namespace tw;

namespace {

// The same world drawn into two pictures: one from its changes, one whole every frame from
// commands made anew.
struct TwoPictures {
    render::Offscreen tracked{540, 960}, whole{540, 960};
    TwoPictures() { whole.renderer().TakeOverCommands(false); }

    // Draws the frame both ways; fails at the first pixel that differs.
    ::testing::AssertionResult Draw() {
        tracked.Draw();
        whole.Redraw();
        const std::vector<Uint32> a = tracked.Pixels(), b = whole.Pixels();
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return ::testing::AssertionFailure()
                       << "pixel (" << i % 540 << ", " << i / 540 << ") is " << std::hex << a[i]
                       << " drawn from the changes, " << b[i] << " drawn whole";
        return ::testing::AssertionSuccess();
    }
    const render::Renderer::Damage& damage() { return tracked.renderer().lastDamage(); }
};

struct Edit {
    const char* what;
    std::function<void(GameObject* canvas)> apply;
};

TEST(ChangedFrames, EveryKindOfChangeRedrawsWhatItTouchesAndNothingElse) {
    const SpritePtr ring =
        Sprite::FromPng("ring", test::MakePng(40, 30, {250, 200, 20, 255}, 6, {10, 10, 10, 128}));
    const SpritePtr solid = Sprite::FromPng("solid", test::MakePng(16, 16, {20, 160, 90, 255}));
    const Edit edits[] = {
        {"a moved node",
         [](GameObject* c) { c->FindChild("a")->transform.anchoredPosition.x += 37; }},
        {"a faded node",
         [](GameObject* c) { c->FindChild("b")->GetComponent<Image>()->color.a = 0.4f; }},
        {"a re-coloured node",
         [](GameObject* c) {
             c->FindChild("panel/c")->GetComponent<Image>()->color = {0, 1, 1, 1};
         }},
        {"a re-texted node",
         [](GameObject* c) { c->FindChild("panel/label")->GetComponent<Text>()->text = "Paris"; }},
        {"re-ordered nodes", [](GameObject* c) { c->FindChild("a")->SetAsLastSibling(); }},
        {"a rotated node", [](GameObject* c) { c->FindChild("b")->transform.rotation = 20; }},
        {"a scaled node",
         [](GameObject* c) {
             c->FindChild("panel")->transform.localScale = {1.07f, 1.07f, 1};
         }},
        {"a faded group",
         [](GameObject* c) { c->FindChild("panel")->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a hidden node", [](GameObject* c) { c->FindChild("a")->SetActive(false); }},
        {"a new node",
         [](GameObject* c) {
             ui::MakeImage("late", c, {-150, 300}, {120, 90}, {1, 0, 1, 0.6f});
         }},
        {"a filled amount",
         [](GameObject* c) {
             Image* i = c->FindChild("b")->GetComponent<Image>();
             i->type = Image::Type::Filled;
             i->fillMethod = Image::FillMethod::Radial360;
             i->fillAmount = 0.3f;
         }},
        {"a scrolled mask's content",
         [](GameObject* c) { c->FindChild("panel/c")->transform.anchoredPosition.y -= 55; }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        TestWorld world;
        GameObject* canvas = ui::MakeCanvas("Canvas");
        ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
        ui::MakeImage("a", canvas, {-200, -300}, {300, 200}, {1, 1, 1, 1}, ring);
        ui::MakeImage("b", canvas, {100, -250}, {260, 260}, {1, 1, 1, 0.8f}, solid);
        Image* panel =
            ui::MakeImage("panel", canvas, {0, 200}, {700, 400}, {0.3f, 0.4f, 0.9f, 0.7f});
        panel->gameObject()->AddComponent<RectMask>();
        ui::MakeImage("c", panel->gameObject(), {-150, 150}, {200, 200}, {1, 0.2f, 0.2f, 1});
        ui::MakeText("label", panel->gameObject(), {100, 0}, {400, 120}, "London", 60);
        TwoPictures pictures;
        // Once their size has held for a few frames, scaled pictures are drawn from resized
        // copies.
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(pictures.Draw());
        EXPECT_EQ(pictures.damage().pixels, 0) << "an unchanged frame touches no pixel";
        EXPECT_EQ(pictures.damage().drawn, 0);
        edit.apply(canvas);
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw());
        EXPECT_GT(pictures.damage().pixels, 0);
        EXPECT_LT(pictures.damage().pixels, 540 * 960 / 2) << "only the changed part is redrawn";
    }
}

TEST(ChangedFrames, AnOpaquePictureOverTheWholeScreenHidesWhatIsBeneath) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    for (int i = 0; i < 5; ++i)
        ui::MakeImage("under" + std::to_string(i), canvas, {0, i * 100.f}, {500, 300},
                      {1, 0, 0, 0.5f});
    ui::MakeFill("Cover", canvas)->AddComponent<Image>()->sprite =
        Sprite::FromPng("cover", test::MakePng(54, 96, {30, 60, 120, 255}));
    ui::MakeImage("over", canvas, {0, 0}, {200, 200}, {1, 1, 1, 0.5f});
    TwoPictures pictures;
    ASSERT_TRUE(pictures.Draw());
    EXPECT_EQ(pictures.damage().drawn, 2) << "the cover and what lies on it";
    EXPECT_EQ(pictures.damage().hidden + pictures.damage().drawn, 2)
        << "drawing starts at the cover, which hides the rest";
}

// The list drawn last submitted again, whole or from its changes, without a new one prepared:
// the same picture, and no region redrawn from the changes.
TEST(ChangedFrames, AListSubmittedAgainDrawsTheSamePicture) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.1f, 0.2f, 0.4f, 1};
    Image* moving = ui::MakeImage("moving", canvas, {-100, 0}, {120, 90}, {1, 0.5f, 0, 1});
    TwoPictures pictures;
    ASSERT_TRUE(pictures.Draw());
    moving->transform().anchoredPosition.x = 150;
    world.world.Tick();
    ASSERT_TRUE(pictures.Draw());
    const std::vector<Uint32> drawn = pictures.tracked.Pixels();
    pictures.tracked.renderer().Submit();
    SDL_RenderFlush(pictures.tracked.renderer().target());
    EXPECT_TRUE(pictures.tracked.Pixels() == drawn) << "submitted whole again";
    pictures.tracked.renderer().SubmitChanges();
    SDL_RenderFlush(pictures.tracked.renderer().target());
    EXPECT_EQ(pictures.damage().regions, 0);
    EXPECT_TRUE(pictures.tracked.Pixels() == drawn) << "submitted from its changes again";
}

// A glow pulsing beneath an opaque panel that hides its middle: only the rim that shows
// around the panel is redrawn, and the picture is the whole redraw's.
TEST(ChangedFrames, AChangeBeneathAnOpaquePictureRedrawsOnlyWhatShowsAroundIt) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
    Image* glow = ui::MakeImage("glow", canvas, {0, 0}, {240, 240}, {1, 0.8f, 0.2f, 0.5f});
    Image* face = ui::MakeImage("face", canvas, {0, 0}, {200, 200}, {0.1f, 0.1f, 0.2f, 1});
    ui::MakeText("label", face->gameObject(), {0, 0}, {180, 80}, "Chest", 40);
    TwoPictures pictures;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(pictures.Draw());
    for (float alpha : {0.3f, 0.45f, 0.6f}) {
        glow->color.a = alpha;
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << alpha;
        // At half size the glow is 120 pixels square and the panel 100: the rim is a third.
        EXPECT_GT(pictures.damage().pixels, 0);
        EXPECT_LT(pictures.damage().pixels, 120 * 120 / 2) << "the panel's pixels stay as they are";
    }
}

// A halo pulsing around a panel: a sliced ring whose middle and inner margins are see-through.
// Only its visible pixels are redrawn, not the bands of its slices nor the panel inside it.
TEST(ChangedFrames, APulsingRingRedrawsOnlyItsVisiblePixels) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
    ui::MakeImage("face", canvas, {0, 0}, {560, 360}, {0.2f, 0.3f, 0.6f, 1});
    const SpritePtr ring =
        Sprite::FromPng("ring", test::MakePng(64, 64, {0, 0, 0, 0}, 8, {255, 210, 80, 200}));
    Image* halo = ui::MakeImage("halo", canvas, {0, 0}, {600, 400}, {1, 1, 1, 0.9f}, ring);
    halo->type = Image::Type::Sliced;
    std::fill(halo->border, halo->border + 4, 24.f);
    TwoPictures pictures;
    // A pulse through three tints, over and over: past the first rounds, each has its copy.
    for (int round = 0; round < 7; ++round)
        for (float alpha : {0.3f, 0.5f, 0.7f}) {
            halo->color.a = alpha;
            world.world.Tick();
            ASSERT_TRUE(pictures.Draw()) << round << " " << alpha;
            // At half size: the ring's 4-pixel sides with its corners are about 7,000 pixels;
            // the bands of its 12-pixel slices would be about 11,000.
            if (round < 5)
                continue;
            EXPECT_GT(pictures.damage().pixels, 0);
            EXPECT_LT(pictures.damage().pixels, 8000) << alpha;
        }
}

// A tinted sliced glow pulsing over a panel and a strip of pictures moving by fractions of a
// pixel, as on the home screen: tinted pictures are drawn from copies with their tint in them
// (also the tints a pulse comes back to), pictures that move keep their size, and every frame is
// the whole redraw's.
TEST(ChangedFrames, APulsingTintedGlowAndAMovingStripAreDrawnFromKeptCopies) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
    const SpritePtr panel = Sprite::FromPng(
        "panel", test::MakePng(48, 48, {200, 200, 220, 255}, 10, {250, 250, 250, 120}));
    Image* face =
        ui::MakeImage("face", canvas, {0, -200}, {300, 200}, {0.3f, 0.5f, 0.9f, 1}, panel);
    Image* glow = ui::MakeImage("glow", face->gameObject(), {0, 0}, {340, 240},
                                {1, 0.8f, 0.3f, 0.55f}, panel);
    for (Image* i : {face, glow}) {
        i->type = Image::Type::Sliced;
        std::fill(i->border, i->border + 4, 12.f);
    }
    Tweens::Alpha(glow->gameObject(), 0.25f, 0.25f).setLoopPingPong(-1);
    const SpritePtr flag = Sprite::FromPng("flag", test::MakePng(25, 15, {230, 40, 40, 255}));
    GameObject* strip = ui::MakeRect("strip", canvas, {0, 300}, {1000, 80});
    for (int i = 0; i < 6; ++i)
        ui::MakeImage("flag" + std::to_string(i), strip, {-400.f + 160 * i, 0}, {91, 55},
                      {1, 1, 1, 1}, flag);
    TwoPictures pictures;
    // The face drawn tinted as it is, before its copy is made, for the comparison below.
    glow->gameObject()->SetActive(false);
    ASSERT_TRUE(pictures.Draw());
    const std::vector<Uint32> tintedAsDrawn = pictures.tracked.Pixels();
    glow->gameObject()->SetActive(true);
    int64_t late = 0;
    for (int i = 0; i < 150; ++i) {
        strip->transform.anchoredPosition.x -= 0.37f;
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "frame " << i;
        if (i >= 120)
            late += pictures.damage().pixels;
    }
    // Past the first periods, a frame redraws the glow and the strip only (at half size 170 x
    // 120 and about 450 x 28 pixels).
    EXPECT_GT(late, 0);
    EXPECT_LT(late / 30, 540 * 960 / 8);
    // The copy with the tint in it blends as SDL's own tinting does, to within rounding.
    glow->gameObject()->SetActive(false);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(pictures.Draw());
    const std::vector<Uint32> fromCopy = pictures.tracked.Pixels();
    const int x0 = 270 - 75, y0 = 480 + 100 - 50;
    for (int y = y0; y < y0 + 100; ++y)
        for (int x = x0; x < x0 + 150; ++x) {
            const Uint32 a = tintedAsDrawn[static_cast<size_t>(y * 540 + x)];
            const Uint32 b = fromCopy[static_cast<size_t>(y * 540 + x)];
            for (int shift : {0, 8, 16})
                ASSERT_LE(std::abs(static_cast<int>((a >> shift) & 255) -
                                   static_cast<int>((b >> shift) & 255)),
                          2)
                    << "pixel (" << x << ", " << y << ")";
        }
}

// A flag whose outermost pixels are soft, enlarged over a square that changes colour: the flag
// is copied where it is opaque, which hides the square; only its soft edges are blended.
TEST(ChangedFrames, AChangeBeneathASoftEdgedPictureRedrawsNothing) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
    Image* under = ui::MakeImage("under", canvas, {0, 0}, {200, 200}, {1, 1, 1, 1});
    const SpritePtr flag =
        Sprite::FromPng("flag", test::MakePng(100, 60, {230, 40, 40, 255}, 1, {230, 40, 40, 128}));
    ui::MakeImage("flag", canvas, {0, 0}, {400, 240}, {1, 1, 1, 1}, flag);
    TwoPictures pictures;
    for (int i = 0; i < 12; ++i) {
        under->color = {0.1f * static_cast<float>(i % 8), 0.5f, 0.2f, 1};
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "frame " << i;
        // Once the enlarged copy is made (a few frames), the square is beneath its core.
        if (i >= 6) {
            EXPECT_EQ(pictures.damage().pixels, 0) << "frame " << i;
        }
    }
    const SDL_Color middle = pictures.tracked.At(270, 480), edge = pictures.tracked.At(270, 420);
    EXPECT_EQ((std::array<int, 3>{middle.r, middle.g, middle.b}),
              (std::array<int, 3>{230, 40, 40}));
    // Between the background's red (13) and the flag's: blended.
    EXPECT_GT(edge.r, 40) << "the soft edge is blended over the background";
    EXPECT_LT(edge.r, 210) << "the soft edge is blended over the background";
}

// A glow pulsing over still panels: once the pulse comes back to its states, its regions are
// copied as they were composed; a change beneath it is composed anew.
TEST(ChangedFrames, APulseOverStillLayersIsCopiedFromTheRegionsKept) {
    TestWorld world;
    GameObject* canvas = ui::MakeCanvas("Canvas");
    ui::MakeFill("Background", canvas)->AddComponent<Image>()->color = {0.05f, 0.1f, 0.3f, 1};
    Image* beneath = ui::MakeImage("beneath", canvas, {0, 0}, {500, 340}, {0.4f, 0.2f, 0.5f, 1});
    const SpritePtr ring =
        Sprite::FromPng("ring", test::MakePng(64, 64, {0, 0, 0, 0}, 8, {255, 210, 80, 200}));
    Image* glow = ui::MakeImage("glow", canvas, {0, 0}, {600, 400}, {1, 0.8f, 0.3f, 0.9f}, ring);
    glow->type = Image::Type::Sliced;
    std::fill(glow->border, glow->border + 4, 24.f);
    ui::MakeImage("face", canvas, {0, 0}, {520, 320}, {0.2f, 0.3f, 0.6f, 0.8f});
    Tweens::Alpha(glow->gameObject(), 0.3f, 0.25f).setLoopPingPong(-1);
    TwoPictures pictures;
    int copied = 0;
    for (int i = 0; i < 200; ++i) {
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "frame " << i;
        if (i >= 140)
            copied += pictures.damage().fromCache;
    }
    EXPECT_GT(copied, 0);
    beneath->color = {0.9f, 0.9f, 0.2f, 1};
    for (int i = 0; i < 40; ++i) {
        world.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "frame " << i << " after the change beneath";
    }
}

// A returning player with several open levels, on the home screen.
TEST(ChangedFrames, TheHomeScreenDrawnFromItsChangesEqualsTheWholeRedraw) {
    HomeWorld w;
    w.StoreProfile([](PlayerStat& s) {
        for (int n = 0; n < 5; ++n)
            s.levelOptions[static_cast<size_t>(n)].unlocked = true;
        s.totalLevelsUnlocked = 5;
    });
    ASSERT_TRUE(w.Launch(1));
    TwoPictures pictures;
    int fromBackdrop = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            w.Frames(1);
            ASSERT_TRUE(pictures.Draw()) << "frame " << i;
            fromBackdrop += pictures.damage().fromBackdrop;
        }
    };
    // Long enough for the settled layers to be kept as a backdrop.
    frames(45);
    EXPECT_GT(fromBackdrop, 0);
    // A finger drags the carousel a panel on and lets go; it eases onto the next panel.
    Swipe& swipe = *w.Levels().swipe;
    const Vec2 c = Layout::WorldRect(swipe.scroll->gameObject()).Center();
    Input::QueuePointer({PointerEvent::Down, c});
    frames(1);
    for (int i = 1; i <= 8; ++i) {
        Input::QueuePointer({PointerEvent::Move, {c.x - 40.f * i, c.y}});
        frames(1);
    }
    Input::QueuePointer({PointerEvent::Up, {c.x - 320, c.y}});
    frames(60);
    // A pop-up over the screen.
    EventSystem::Tap(w.Object("Canvas/TopBar/SettingsButton"));
    frames(45);
}

TEST(ChangedFrames, TheQuestionScreenWithItsTimerRunningEqualsTheWholeRedraw) {
    MatchWorld w;
    w.TutorialDone();
    w.OpenMatch();
    TwoPictures pictures;
    ASSERT_TRUE(pictures.Draw());
    for (int i = 0; i < 400 && !OptionsTakeTaps(w.questions()); ++i) {
        w.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "countdown frame " << i;
    }
    for (int i = 0; i < 90; ++i) {
        w.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "question frame " << i;
    }
    w.AnswerRight();
    for (int i = 0; i < 60; ++i) {
        w.world.Tick();
        ASSERT_TRUE(pictures.Draw()) << "answered frame " << i;
    }
}

}  // namespace
