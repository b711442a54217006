// The pictures the art step made, found by name through its manifest (art/manifest.json in
// the asset folder) the way scene builders place them: the sprite, and for nine-slice pictures
// the borders that keep their corners.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace art {

// The picture of that name; none (and one debug line) when the manifest has no such picture.
tw::SpritePtr Picture(const std::string& name);

// Puts the picture on the image, sliced when the picture has borders; leaves the image plain
// when there is no such picture.
void Apply(tw::Image* image, const std::string& name);

}  // namespace art
