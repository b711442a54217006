/*
 * Turns the Escape key into one dismissal per press. Press walks a snapshot of the UI tree from
 * the top of the drawing order and stops at the first active object that answers. BackDismisses
 * prepares such an answer in advance by attaching an action to a panel, which Press runs later.
 */
#include "navigation/BackButton.h"

#include "platform/engine/Input.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTree.h"
#include "widgets/Popper.h"
#include "widgets/ScreenPop.h"

bool BackButton::Press() {
    const std::vector<tw::UiNode> nodes = tw::UiTree::Collect();
    // From the top of the drawing order down: the first object that answers takes the press.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        tw::GameObject* obj = it->obj;
        if (!obj->activeInHierarchy())
            continue;
        // On one object a back action wins over ScreenPop, and ScreenPop over Popper, so a pop-up
        // can replace its plain closing with an action of its own.
        if (auto* back = obj->GetComponent<BackAction>(); back && back->enabled() && back->action) {
            // The copy keeps the callable alive while it runs, even if the action destroys the
            // component that holds it.
            std::function<void()> action = back->action;
            action();
            return true;
        }
        if (auto* pop = obj->GetComponent<ScreenPop>(); pop && pop->enabled()) {
            pop->Close();
            return true;
        }
        if (auto* slide = obj->GetComponent<Popper>(); slide && slide->enabled()) {
            slide->Close();
            return true;
        }
    }
    return false;
}

void BackButton::Update() {
    if (tw::Input::GetKeyDown(tw::KeyCode::Escape))
        Press();
}

void BackDismisses(tw::GameObject* panel, tw::GameObject* card) {
    // The panel's answer that leaves things as they were, whichever it has and takes taps.
    static const char* const kDismissing[] = {"NoButton",     "NoThanksButton", "LaterButton",
                                              "OkButton",     "CloseButton",    "Close",
                                              "ResumeButton", "HomeButton",     "ContinueButton"};
    tw::Ref<tw::GameObject> target = card;
    // The button is chosen at the moment of the press: with LaterButton and CloseButton both
    // usable, LaterButton is tapped because it comes first in the list. If none is usable nothing
    // is tapped, yet Press still returns true and objects below get no turn.
    panel->AddComponent<BackAction>()->action = [target] {
        if (!target)
            return;
        for (const char* name : kDismissing)
            if (tw::GameObject* child = target->FindChild(name);
                child && child->activeInHierarchy())
                if (auto* button = child->GetComponent<tw::Button>();
                    button && button->IsInteractable()) {
                    button->onClick.Invoke();
                    return;
                }
    };
}
