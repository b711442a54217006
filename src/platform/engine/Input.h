// Keys and the pointer as the game reads them each frame. Front-ends and the automation
// script queue raw events; the frame's input step turns them into this frame's state.
#pragma once

#include <functional>
#include <set>

#include "platform/engine/Math.h"

namespace tw {

enum class KeyCode { Space, Escape, Return, Backspace };

struct PointerEvent {
    enum Kind { Down, Move, Up } kind;
    Vec2 position;  // design space
};

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    // The pointer (finger or left mouse button).
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    static Vec2 mousePosition();

    // --- fed by front-ends and scripts ---
    static void QueueKey(KeyCode key);
    static void QueuePointer(PointerEvent e);
    // Starts a frame: this frame's keys and pointer edges; pointer events are handed to
    // `deliver` (the event system) in order.
    static void BeginFrame(const std::function<void(const PointerEvent&)>& deliver);
    static void Reset();
};

}  // namespace tw
