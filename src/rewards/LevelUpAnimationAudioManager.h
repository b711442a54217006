// The sounds of the level-up animation, played from its animation events.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"

class LevelUpAnimationAudioManager : public tw::Component {
public:
    tw::Ref<tw::AudioSource> wingsFlapping, chime;

    void PlayWingsFlapping();
    void PlayChine();
};
