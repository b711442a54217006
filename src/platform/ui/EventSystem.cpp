#include "platform/ui/EventSystem.h"

#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace tw {
namespace {

struct PressState {
    Ref<Selectable> pressed;
};

PressState& State() {
    static PressState s;
    return s;
}

Selectable* ControlOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled())
                return s;
    return nullptr;
}

}  // namespace

void EventSystem::Install(World& world) {
    State().pressed.reset();
    world.onPointer = [](const PointerEvent& e) { Deliver(e); };
    Tweens::readAlpha = &UiTree::ReadAlpha;
    Tweens::writeAlpha = &UiTree::WriteAlpha;
}

GameObject* EventSystem::HitObject(Vec2 p) {
    auto nodes = UiTree::Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts)
            continue;
        auto* g = it->obj->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget)
            continue;
        if (it->clipped && !it->clip.Contains(p))
            continue;
        if (it->frame.WorldRect().Contains(p))
            return it->obj;
    }
    return nullptr;
}

Selectable* EventSystem::HitControl(Vec2 p) {
    GameObject* hit = HitObject(p);
    return hit ? ControlOf(hit) : nullptr;
}

void EventSystem::Deliver(const PointerEvent& e) {
    auto& s = State();
    switch (e.kind) {
        case PointerEvent::Down: {
            Selectable* c = HitControl(e.position);
            s.pressed = c && c->IsInteractable() ? c : nullptr;
            if (auto* p = s.pressed.get())
                p->OnPointerDown(e.position);
            break;
        }
        case PointerEvent::Move:
            if (auto* p = s.pressed.get(); p && p->IsInteractable())
                p->OnDrag(e.position);
            break;
        case PointerEvent::Up: {
            Selectable* p = s.pressed.get();
            s.pressed.reset();
            if (!p)
                break;
            p->OnPointerUp(e.position);
            // A click needs the release over the control that took the press.
            if (p->IsInteractable() && HitControl(e.position) == p)
                p->OnClick();
            break;
        }
    }
}

void EventSystem::Tap(GameObject* obj) {
    if (!obj)
        return;
    Vec2 c = Layout::WorldRect(obj).Center();
    Input::QueuePointer({PointerEvent::Down, c});
    Input::QueuePointer({PointerEvent::Up, c});
}

}  // namespace tw
