// The first-launch shortcut: on the program's very first run, straight into level 0.
#pragma once

#include "platform/engine/World.h"

class DirectGameLoader : public tw::Component {
public:
    // Once per run at most, and only while the first-run flag is set: opens the game screen
    // at level 0 when the content's settings ask for it, and clears the flag.
    void DirectGameLoad();
    // Prepares level 0 and opens the game screen when `apply` is set.
    void CheckToLoad(bool apply);

private:
    static void OpenFirstLevel();
};
