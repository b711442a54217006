#include "render/SdlInput.h"

#include "platform/engine/Input.h"

namespace tw::render {

Vec2 SdlInput::FromWindow(float x, float y) const {
    return view_.ToDesign({x * pixelsPerPoint_, y * pixelsPerPoint_});
}

bool SdlInput::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as finger events; SDL's mouse copies of them are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Input::QueuePointer(
                {down ? PointerEvent::Down : PointerEvent::Up,
                 FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            Input::QueuePointer({PointerEvent::Move, FromWindow(static_cast<float>(e.motion.x),
                                                                static_cast<float>(e.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down is the pointer until it lifts; others are ignored.
            if (e.type == SDL_FINGERDOWN && !fingerHeld_) {
                fingerHeld_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerHeld_ || e.tfinger.fingerId != finger_ || e.type == SDL_FINGERDOWN) {
                return false;
            }
            Vec2 p = view_.ToDesign({e.tfinger.x * view_.width, e.tfinger.y * view_.height});
            auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Up
                                                 : PointerEvent::Move;
            if (kind == PointerEvent::Up)
                fingerHeld_ = false;
            Input::QueuePointer({kind, p});
            return true;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat)
                return false;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                    Input::QueueKey(KeyCode::Space);
                    return true;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    Input::QueueKey(KeyCode::Escape);
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Input::QueueKey(KeyCode::Return);
                    return true;
                case SDLK_BACKSPACE:
                    Input::QueueKey(KeyCode::Backspace);
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

}  // namespace tw::render
