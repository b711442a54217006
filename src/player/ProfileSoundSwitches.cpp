#include "player/ProfileSoundSwitches.h"

#include "player/PGameManager.h"
#include "player/ProfileManager.h"

namespace {

ProfileInfo* Profile() {
    ProfileManager* manager = ProfileManager::Instance();
    return manager ? manager->_ProfileInfo.get() : nullptr;
}

void SaveProfile() {
    if (PGameManager* wallet = PGameManager::instance.get())
        wallet->SaveGame();
}

}  // namespace

bool ProfileSoundSwitches::Read(bool& music, bool& sounds) {
    ProfileInfo* p = Profile();
    if (!p)
        return false;
    music = p->musicAudio == 1;
    sounds = p->gameAudio == 1;
    return true;
}

void ProfileSoundSwitches::KeepMusic(bool on) {
    if (ProfileInfo* p = Profile())
        p->musicAudio = on ? 1 : 0;
    SaveProfile();
}

void ProfileSoundSwitches::KeepSounds(bool on) {
    if (ProfileInfo* p = Profile())
        p->gameAudio = on ? 1 : 0;
    SaveProfile();
}
