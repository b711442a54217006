// Describes one prize on screen: its item kind, amount and picture.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

class ItemDescription : public tw::Component {
public:
    int itemTypes = 0;  // an ItemTypes value
    int value = 0;
    tw::SpritePtr sprite;
};
