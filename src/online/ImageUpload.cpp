/*
 * Lets the player pick a picture, crop it and use it as avatar. GetDeviceImage decodes the picked
 * file and starts CropAfterFrame, which opens the cropper one frame later; its callback updates
 * the screen, the game manager's icon and the saved profile. The profile keeps both the cropped
 * PNG, which LoadImage shows, and the source path, which ReturnProfile decodes afresh.
 */
#include "online/ImageUpload.h"

#include "content/LanguageManager.h"
#include "online/ProfileScreen.h"
#include "platform/engine/Debug.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Bitmap.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "progression/AchievementManager.h"
#include "services/GameManager.h"

tw::Ref<ImageUpload> ImageUpload::Instance;

// Wraps the decoded bitmap so that the header needs only a forward declaration.
struct PickedPicture {
    tw::Bitmap bitmap;
};

namespace {

ProfileInfo* Profile() {
    ProfileManager* pm = ProfileManager::Instance();
    return pm ? pm->_ProfileInfo.get() : nullptr;
}

// The path and the reason go to the log; the player sees only a general message.
void NoImageFound(const std::string& path, const std::string& why) {
    tw::Debug::LogWarning("The picture " + path + " is not used: " + why);
    if (AchievementManager* messages = AchievementManager::Instance())
        messages->ViewDescription(
            LanguageManager::DisplayText("strNoImageFound", "No Image Found!"));
}

}  // namespace

void ImageUpload::Awake() {
    Instance = this;
}

// The answer may come after this component is gone, hence the test of self. An empty path ends the
// pick without a message, while a file that cannot be decoded is reported.
void ImageUpload::GetDeviceImage(int maxSize) {
    tw::Ref<ImageUpload> self = this;
    tw::ImagePicker::Pick("image/*", "", [self, maxSize](const std::string& path) {
        if (!self || path.empty())
            return;
        std::string error;
        auto bitmap = tw::DecodePictureFile(path, maxSize, &error);
        if (!bitmap) {
            NoImageFound(path, error);
            return;
        }
        auto picture = std::make_shared<PickedPicture>(PickedPicture{std::move(*bitmap)});
        self->StartCoroutine(self->CropAfterFrame(path, picture));
    });
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait;
// references could dangle once the picker's callback has returned.
tw::Routine ImageUpload::CropAfterFrame(std::string path, std::shared_ptr<PickedPicture> picture) {
    co_await tw::EndOfFrame();
    tw::CropSettings settings;
    settings.ovalSelection = false;
    settings.autoZoom = false;
    settings.transparentBackground = true;
    settings.aspectRatio = 1;
    settings.keepCroppedSize = true;
    tw::Ref<ImageUpload> self = this;
    const bool opened = tw::ImageCropper::Crop(
        picture->bitmap, settings, [self, path](std::optional<tw::Bitmap> cropped) {
            // The profile is looked up when the crop ends, not when it starts, so no profile
            // pointer is held while the player is cropping.
            ProfileInfo* profile = Profile();
            if (!self || !cropped || !profile)
                return;  // a cancelled crop changes nothing
            // The same PNG bytes make the sprite and go into the profile, so LoadImage later
            // starts from the picture shown now.
            std::string png = tw::EncodePng(*cropped);
            tw::SpritePtr sprite = tw::Sprite::FromPng("uploaded", png);
            profile->picture_uploaded = path;
            if (ProfileScreen* screen = self->ps.get()) {
                screen->ShowAvatar(sprite);
                screen->SwithToggleOff();
            }
            if (GameManager* manager = GameManager::Instance.get())
                manager->playerProfileIcon = sprite;
            profile->prevProfile.assign(png.begin(), png.end());
            // Saving comes last, when path and bytes both belong to the new picture; an earlier
            // save could pair the new path with the old bytes.
            SaveManager::SavePlayerStat(profile);
        });
    if (!opened)
        tw::Debug::LogError("No image cropping view is installed");
}

// Works from the bytes in the profile, so the source file need not exist any more.
void ImageUpload::LoadImage() {
    ProfileInfo* profile = Profile();
    if (!profile)
        return;
    tw::SpritePtr sprite = PGameManager::ByteToImage(profile->prevProfile);
    if (ProfileScreen* screen = ps.get())
        screen->ShowAvatar(sprite);
    if (GameManager* manager = GameManager::Instance.get())
        manager->playerProfileIcon = sprite;
}

// Decodes the source file at each call, so the result is the whole picture, not the crop, and the
// file must still be readable.
tw::SpritePtr ImageUpload::ReturnProfile() {
    ProfileInfo* profile = Profile();
    if (!profile || profile->picture_uploaded.empty())
        return nullptr;
    std::string error;
    auto bitmap = tw::DecodePictureFile(profile->picture_uploaded, 64, &error);
    if (!bitmap) {
        NoImageFound(profile->picture_uploaded, error);
        return nullptr;
    }
    return tw::Sprite::FromPng("uploaded", tw::EncodePng(*bitmap));
}
