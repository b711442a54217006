#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.h"
#include "render/SdlInput.h"

using namespace tw;

namespace {

class WindowInput : public ::testing::Test {
protected:
    WindowInput() {
        Input::Reset();
        // A 540 x 1000 window: half scale, bars of 20 pixels above and below.
        input.SetView(render::Viewport::Fit({0, 0, 1080, 1920}, 540, 1000), 1);
    }
    ~WindowInput() override { Input::Reset(); }
    std::vector<PointerEvent> Delivered() {
        std::vector<PointerEvent> out;
        Input::BeginFrame([&](const PointerEvent& e) { out.push_back(e); });
        return out;
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, int repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
    render::SdlInput input;
};

TEST_F(WindowInput, MouseClicksArriveInDesignSpace) {
    EXPECT_TRUE(input.Feed(Button(SDL_MOUSEBUTTONDOWN, 270, 20)));
    EXPECT_TRUE(input.Feed(Button(SDL_MOUSEBUTTONUP, 0, 980)));
    auto events = Delivered();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PointerEvent::Down);
    EXPECT_FLOAT_EQ(events[0].position.x, 540);
    EXPECT_FLOAT_EQ(events[0].position.y, 1920);
    EXPECT_EQ(events[1].kind, PointerEvent::Up);
    EXPECT_FLOAT_EQ(events[1].position.x, 0);
    EXPECT_FLOAT_EQ(events[1].position.y, 0);
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(WindowInput, HighDensityWindowsScaleWindowCoordinatesToPixels) {
    input.SetView(render::Viewport::Fit({0, 0, 1080, 1920}, 1080, 2000), 2);
    input.Feed(Button(SDL_MOUSEBUTTONDOWN, 135, 250));
    auto events = Delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].position.x, 270);
    EXPECT_FLOAT_EQ(events[0].position.y, 1920 - (500 - 40));
}

TEST_F(WindowInput, TheFirstFingerIsThePointerAndMouseCopiesOfTouchesAreIgnored) {
    EXPECT_TRUE(input.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)));
    EXPECT_FALSE(input.Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
    EXPECT_FALSE(input.Feed(Button(SDL_MOUSEBUTTONDOWN, 270, 500, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(input.Feed(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)));
    EXPECT_TRUE(input.Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)));
    EXPECT_TRUE(input.Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)));
    auto events = Delivered();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Down);
    EXPECT_FLOAT_EQ(events[0].position.x, 540);
    EXPECT_FLOAT_EQ(events[0].position.y, 960);
    EXPECT_EQ(events[1].kind, PointerEvent::Move);
    EXPECT_FLOAT_EQ(events[1].position.x, 270);
    EXPECT_EQ(events[2].kind, PointerEvent::Up);
    // A new finger may take over once the first is lifted.
    EXPECT_TRUE(input.Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f)));
}

TEST_F(WindowInput, SpaceAndTheBackKeysReachTheGame) {
    EXPECT_TRUE(input.Feed(Key(SDLK_SPACE)));
    Delivered();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        EXPECT_TRUE(input.Feed(Key(back)));
        Delivered();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    }
    EXPECT_FALSE(input.Feed(Key(SDLK_SPACE, 1))) << "a held key repeats nothing";
    EXPECT_FALSE(input.Feed(Key(SDLK_a)));
    Delivered();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

}  // namespace
