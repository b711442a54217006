// The back button (Escape): it closes the pop-up drawn on top, or does what the panel or the
// screen under it gives as its back action.
#pragma once

#include <functional>

#include "platform/engine/World.h"

// What back does while this object is the top one that answers to it: a panel's dismissing
// button, or a screen's own way back.
class BackAction : public tw::Component {
public:
    std::function<void()> action;
};

// Back over `panel` taps its dismissing answer: the first of `card`'s no, no-thanks, later, ok,
// close, resume, home or continue buttons that is shown and takes taps.
void BackDismisses(tw::GameObject* panel, tw::GameObject* card);

// One per screen: reads the key every frame.
class BackButton : public tw::Component {
public:
    // Back on the current screen: the top open sliding or scaling pop-up closes, or the top
    // object with a back action runs it. False when nothing answers.
    static bool Press();

protected:
    void Update() override;
};
