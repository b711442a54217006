#include "shell/GameModeSelection.h"

#include "shell/UiSounds.h"

void GameModeSelection::ModeSelection(int mode_no) {
    current_selectedMode = mode_no;
    uisound::Play(SoundEffects::click_audio);
}

void GameModeSelection::Play() {
    if (!modes_list.empty())
        if (Fader* fade = modes_list.front().get())
            fade->OnLoad();
    uisound::Play(SoundEffects::click_audio);
}
