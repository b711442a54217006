#include "platform/engine/Input.h"

#include <mutex>
#include <vector>

namespace tw {
namespace {

struct InputState {
    std::mutex mutex;
    std::vector<KeyCode> queuedKeys, keys;
    std::vector<PointerEvent> queuedPointer, pointer;
    std::set<KeyCode> keysDown;
    bool held = false, down = false, up = false;
    Vec2 position;
};

InputState& S() {
    static InputState s;
    return s;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return S().keysDown.count(key) > 0;
}
bool Input::GetMouseButton() {
    return S().held;
}
bool Input::GetMouseButtonDown() {
    return S().down;
}
bool Input::GetMouseButtonUp() {
    return S().up;
}
Vec2 Input::mousePosition() {
    return S().position;
}

void Input::QueueKey(KeyCode key) {
    std::lock_guard lock(S().mutex);
    S().queuedKeys.push_back(key);
}

void Input::QueuePointer(PointerEvent e) {
    std::lock_guard lock(S().mutex);
    S().queuedPointer.push_back(e);
}

void Input::BeginFrame(const std::function<void(const PointerEvent&)>& deliver) {
    auto& s = S();
    s.keys.clear();
    s.pointer.clear();
    {
        std::lock_guard lock(s.mutex);
        s.keys.swap(s.queuedKeys);
        s.pointer.swap(s.queuedPointer);
    }
    if (!s.keysDown.empty())
        s.keysDown.clear();
    s.keysDown.insert(s.keys.begin(), s.keys.end());
    s.down = s.up = false;
    for (const PointerEvent& e : s.pointer) {
        s.position = e.position;
        if (e.kind == PointerEvent::Down)
            s.held = s.down = true;
        if (e.kind == PointerEvent::Up) {
            s.held = false;
            s.up = true;
        }
        if (deliver)
            deliver(e);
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
