// Hit-tests pointer events against the interface tree and delivers presses, releases, clicks
// and drags to the control under the pointer. Tests and scripts press controls the same way.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"

namespace tw {

class Selectable;
class World;

class EventSystem {
public:
    // Hooks the event system into the world's input step (and the tween engine's fade).
    static void Install(World& world);
    // The topmost element that catches a press at p, and the control that would take it.
    static GameObject* HitObject(Vec2 p);
    static Selectable* HitControl(Vec2 p);
    // Queues a press and release at the centre of the object's rectangle, as a finger would;
    // it is delivered at the next frame's input step.
    static void Tap(GameObject* obj);
    static void Deliver(const PointerEvent& e);
};

}  // namespace tw
