/*
 * Turns avatar codes into pictures by their first letter: "m12" loads
 * "100profiles/57males/m12.png".
 */
#include "online/AvatarCode.h"

#include "platform/io/Paths.h"
#include "services/GameManager.h"

tw::SpritePtr FolderPicture(bool male, const std::string& name) {
    const std::string folder = male ? "100profiles/57males/" : "100profiles/43females/";
    return tw::Sprite::FromFile(name, tw::Resources::PathOf(folder + name + ".png"));
}

std::optional<tw::SpritePtr> AvatarPicture(const std::string& code) {
    if (code.empty()) {
        GameManager* manager = GameManager::Instance.get();
        // Without a game manager this is a null picture inside a filled optional, which differs
        // from the nullopt returned for unknown letters.
        return manager ? manager->defaultProfileIcon : nullptr;
    }
    if (code[0] == 'm' || code[0] == 'f')
        return FolderPicture(code[0] == 'm', code);
    return std::nullopt;
}
