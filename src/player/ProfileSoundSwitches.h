// The sound player's two switches as the profile keeps them (1: on), saved with the game.
#pragma once

#include "services/SoundManager.h"

class ProfileSoundSwitches : public SoundSwitches {
public:
    bool Read(bool& music, bool& sounds) override;
    void KeepMusic(bool on) override;
    void KeepSounds(bool on) override;
};
