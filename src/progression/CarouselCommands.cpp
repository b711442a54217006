#include "progression/CarouselCommands.h"

#include <string>

#include "platform/automation/Script.h"
#include "platform/engine/Input.h"
#include "platform/text/Numbers.h"
#include "progression/Swipe.h"

namespace {

constexpr int kDragFrames = 8;
constexpr float kDragShare = 0.6f;  // of the view's width
constexpr double kSettleSeconds = 3;

// Presses on the middle of the carousel, moves by dx over a few frames and lets go.
tw::ScriptResult Drag(tw::ScriptRunner& r, tw::Ref<Swipe> carousel, float direction) {
    if (!carousel || !carousel->scroll)
        return tw::ScriptResult::Error("no level carousel on screen");
    tw::Rect view = tw::Layout::WorldRect(carousel->scroll->gameObject());
    tw::Vec2 start = view.Center();
    const float dx = direction * kDragShare * view.w;
    tw::Input::QueuePointer({tw::PointerEvent::Down, start});
    r.Step();
    for (int i = 1; i <= kDragFrames; ++i) {
        tw::Input::QueuePointer(
            {tw::PointerEvent::Move, {start.x + dx * i / kDragFrames, start.y}});
        r.Step();
    }
    tw::Input::QueuePointer({tw::PointerEvent::Up, {start.x + dx, start.y}});
    r.Step();
    if (!r.WaitFor([carousel] { return !carousel || carousel->Settled(); }, kSettleSeconds))
        return tw::ScriptResult::Error("the carousel did not come to rest");
    return tw::ScriptResult::Ok();
}

tw::ScriptResult SwipeCommand(tw::ScriptRunner& r, const std::vector<std::string>& a) {
    if (a.size() != 1 || (a[0] != "left" && a[0] != "right"))
        return tw::ScriptResult::Error("usage: swipe left|right");
    return Drag(r, tw::FindObjectOfType<Swipe>(), a[0] == "left" ? -1.f : 1.f);
}

tw::ScriptResult SelectLevel(tw::ScriptRunner& r, const std::vector<std::string>& a) {
    int level = -1;
    if (a.size() != 1 || !tw::ParseInt(a[0], level) || level < 0)
        return tw::ScriptResult::Error("usage: select-level N");
    tw::Ref<Swipe> carousel = tw::FindObjectOfType<Swipe>();
    if (!carousel)
        return tw::ScriptResult::Error("no level carousel on screen");
    if (level >= carousel->PanelCount())
        return tw::ScriptResult::Error("the carousel has " +
                                       std::to_string(carousel->PanelCount()) + " levels");
    for (int tries = carousel->PanelCount(); tries > 0 && carousel->current_level != level;
         --tries) {
        tw::ScriptResult step = Drag(r, carousel, carousel->current_level < level ? -1.f : 1.f);
        if (!step.ok)
            return step;
        if (!carousel)
            return tw::ScriptResult::Error("the carousel went away");
    }
    if (carousel->current_level != level)
        return tw::ScriptResult::Error("level " + std::to_string(carousel->current_level) +
                                       " is selected");
    return tw::ScriptResult::Ok();
}

}  // namespace

void RegisterCarouselCommands() {
    tw::ScriptRunner::RegisterCommand("swipe", SwipeCommand);
    tw::ScriptRunner::RegisterCommand("select-level", SelectLevel);
}
