// The uploaded avatar: a picture picked by the player, cropped to a square, stored in the
// profile as PNG and shown as the player's avatar.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

class ProfileScreen;

class ImageUpload : public tw::Component {
public:
    static tw::Ref<ImageUpload> Instance;
    tw::Ref<ProfileScreen> ps;

    // Picks a picture (larger side scaled to at most `maxSize`), crops and stores it.
    void GetDeviceImage(int maxSize);
    // Shows the stored picture as the avatar.
    void LoadImage();
    // A small picture (64 pixels at most) from the uploaded picture's source file; none when
    // no uploaded picture is in use or the file cannot be loaded.
    tw::SpritePtr ReturnProfile();

protected:
    void Awake() override;

private:
    tw::Routine CropAfterFrame(std::string path, std::shared_ptr<struct PickedPicture> picture);
};
