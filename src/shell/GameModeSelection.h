// The choice of a game mode on the home screen and the fade into it.
#pragma once

#include <vector>

#include "platform/engine/World.h"
#include "shell/Fader.h"

class GameModeSelection : public tw::Component {
public:
    int current_selectedMode = 0;
    std::vector<tw::Ref<Fader>> modes_list;

    void ModeSelection(int mode_no);
    // Runs the first fade of the list.
    void Play();
};
