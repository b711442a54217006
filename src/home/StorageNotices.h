// Shows on the home screen's message line what the player must hear about the game's files:
// progress that cannot be saved (and saving that works again), a save file set aside. One
// notice after another, each once the line is free; notices wait while the home screen is
// not open or is on its way into a match.
#pragma once

#include "platform/engine/World.h"

class StorageNotices : public tw::Component {
protected:
    void Update() override;
};
