// Avatar codes of the leaderboards: "m…" and "f…" name a built-in picture of the male or
// female folder, the empty code the default avatar.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Sprite.h"

// The picture of `code`; none (leave the picture as it is) for a code of any other letter.
std::optional<tw::SpritePtr> AvatarPicture(const std::string& code);
// The built-in picture `name` of the male or female folder.
tw::SpritePtr FolderPicture(bool male, const std::string& name);
