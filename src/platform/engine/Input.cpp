#include "platform/engine/Input.h"

#include <mutex>

namespace tw {
namespace {

struct InputState {
    std::mutex mutex;
    std::deque<KeyCode> queuedKeys;
    std::deque<PointerEvent> queuedPointer;
    std::set<KeyCode> keysDown;
    bool held = false, down = false, up = false;
    Vec2 position;
};

InputState& S() {
    static InputState s;
    return s;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetMouseButton() { return S().held; }
bool Input::GetMouseButtonDown() { return S().down; }
bool Input::GetMouseButtonUp() { return S().up; }
Vec2 Input::mousePosition() { return S().position; }

void Input::QueueKey(KeyCode key) {
    std::lock_guard lock(S().mutex);
    S().queuedKeys.push_back(key);
}

void Input::QueuePointer(PointerEvent e) {
    std::lock_guard lock(S().mutex);
    S().queuedPointer.push_back(e);
}

void Input::BeginFrame(const std::function<void(const PointerEvent&)>& deliver) {
    std::deque<KeyCode> keys;
    std::deque<PointerEvent> pointer;
    {
        std::lock_guard lock(S().mutex);
        keys.swap(S().queuedKeys);
        pointer.swap(S().queuedPointer);
    }
    auto& s = S();
    s.keysDown = {keys.begin(), keys.end()};
    s.down = s.up = false;
    for (auto& e : pointer) {
        s.position = e.position;
        if (e.kind == PointerEvent::Down) s.held = s.down = true;
        if (e.kind == PointerEvent::Up) {
            s.held = false;
            s.up = true;
        }
        if (deliver) deliver(e);
    }
}

void Input::Reset() {
    std::lock_guard lock(S().mutex);
    auto& s = S();
    s.queuedKeys.clear();
    s.queuedPointer.clear();
    s.keysDown.clear();
    s.held = s.down = s.up = false;
}

}  // namespace tw
