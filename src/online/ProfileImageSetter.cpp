/*
 * Puts the built-in picture named by the profile's profileIcon into an image. Start finds the
 * picture holder, and each enabling looks the name up in its list after a short wait.
 */
#include "online/ProfileImageSetter.h"

#include "player/ProfileManager.h"

void ProfileImageSetter::Start() {
    if (tw::GameObject* holder = tw::Find("ImageHolder"))
        imageHolder = holder->GetComponent<ImageHolder>();
}

void ProfileImageSetter::OnEnable() {
    StartCoroutine(ShowSoon());
}

tw::Routine ProfileImageSetter::ShowSoon() {
    co_await tw::Wait(0.1);
    ProfileManager* pm = ProfileManager::Instance();
    ProfileInfo* profile = pm ? pm->_ProfileInfo.get() : nullptr;
    if (!profile || !imageHolder || !profileImage)
        co_return;
    if (auto picture = ImageHolder::FindByName(imageHolder->profileIconsList, profile->profileIcon))
        profileImage->sprite = picture;
}
