// The chest of the reveal: when it shows for a slot's box, the manager draws and pays that
// box's rewards, and the chest and lid of its tier are put on screen.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class MysteryBoxManager;

class GiftBox : public tw::Component {
public:
    tw::SpritePtr bronzeChest, bronzeLid, silverChest, silverLid, goldChest, goldLid;
    tw::Ref<tw::Image> chestImage, lidImage;
    int ChestType = 0;
    tw::Ref<MysteryBoxManager> mbm;

protected:
    void OnEnable() override;
};
