// The "SoundManager" object of the start-up scene: its three audio sources and the sound
// table of assets/editor/sounds.json, each clip from the asset folder's audio/ by identifier.
#pragma once

#include "services/SoundManager.h"

SoundManager* BuildSoundManager();
