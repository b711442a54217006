#include "rewards/LevelUpAnimationAudioManager.h"

void LevelUpAnimationAudioManager::PlayWingsFlapping() {
    if (tw::AudioSource* source = wingsFlapping.get())
        source->Play();
}

void LevelUpAnimationAudioManager::PlayChine() {
    if (tw::AudioSource* source = chime.get())
        source->Play();
}
