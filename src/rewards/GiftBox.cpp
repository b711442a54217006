#include "rewards/GiftBox.h"

#include "rewards/MysteryBoxManager.h"

void GiftBox::OnEnable() {
    if (!mbm)
        mbm = MysteryBoxManager::Find();
    MysteryBoxManager* manager = mbm.get();
    if (!manager || manager->IsDailyReward)
        return;
    ChestType = manager->CurrentChestType();
    manager->ChooseRewards();
    const bool silver = ChestType == 1, bronze = ChestType == 2;
    if (tw::Image* chest = chestImage.get())
        chest->sprite = silver ? silverChest : bronze ? bronzeChest : goldChest;
    if (tw::Image* lid = lidImage.get())
        lid->sprite = silver ? silverLid : bronze ? bronzeLid : goldLid;
}
