#include "services/UiSounds.h"

#include "services/SoundManager.h"

namespace uisound {

void Play(SoundEffects effect) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlaySound(effect);
}

void PlayClip(const tw::AudioClipPtr& clip) {
    if (SoundManager* sounds = SoundManager::Instance.get())
        sounds->PlayOtherSound(clip);
}

}  // namespace uisound
