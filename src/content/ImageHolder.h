// The picture catalogue on the object "ImageHolder": flags named by country code, language
// icons named by language code, avatars and learn-pack icons in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

class ImageHolder : public tw::Component {
public:
    std::vector<tw::SpritePtr> wordImagesList;
    std::vector<tw::SpritePtr> languageIconsLists;
    std::vector<tw::SpritePtr> profileIconsList;
    std::vector<tw::SpritePtr> learnPackIconsList;

    // The first picture of `list` with this name; none when there is no such picture.
    static tw::SpritePtr FindByName(const std::vector<tw::SpritePtr>& list, std::string_view name);

    // Fills the lists from the asset folder. Flags are flags/<code>.png, named by the code.
    // The other lists come from the art manifest (art/manifest.json: the pictures of the
    // groups "language", "avatar" and "learnpack", in its order and with its names) or,
    // without one, from art/languageIcons/, art/profileIcons/ and art/learnPackIcons/ in
    // file-name order, each picture named by its file name without ".png". A missing folder
    // leaves its list empty.
    void LoadPictures(const std::string& assetFolder);

protected:
    void Awake() override;

private:
    static tw::Ref<ImageHolder> instance_;
};
