// Interface sounds of the screens through the one sound player; silent when there is none.
#pragma once

#include "platform/audio/AudioClip.h"
#include "services/SoundEffects.h"

namespace uisound {

void Play(SoundEffects effect);
void PlayClip(const tw::AudioClipPtr& clip);

}  // namespace uisound
