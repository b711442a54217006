// Watches the play button: its first press in a screen's life, while the preference
// "GamePlayCount" is 1, asks the player to rate the game (once: the count becomes 2).
#pragma once

#include "platform/engine/World.h"

class PlaybtnTracker : public tw::Component {
public:
    bool triggered = false;  // the button has been pressed in this screen's life
    tw::ObjectTemplate ratePanel;
    tw::Ref<tw::GameObject> ratePanelParent;

    void OnPlayClicked();
    // The next press asks for a rating: the screen then stays, so that the question is seen
    // rather than opened under the way into a match.
    bool WillAsk() const;

protected:
    void Start() override;
};
