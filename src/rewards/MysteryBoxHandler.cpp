#include "rewards/MysteryBoxHandler.h"

#include "content/LanguageManager.h"
#include "platform/engine/Debug.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"
#include "rewards/ChestBoxReward.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/MysteryBoxRules.h"

using tw::ui::SetText;
using tw::ui::Show;

void MysteryBoxHandler::Start() {
    if (PGameManager* wallet = PGameManager::instance.get())
        info_ = wallet->profile_info;
    manager_ = MysteryBoxManager::Find();
    if (tw::Button* b = button.get()) {
        tw::Ref<MysteryBoxHandler> self(this);
        b->onClick.Connect(gameObject(), [self] {
            if (self)
                self->OnShowClicked();
        });
    }
    if (isAssigned)
        SetGlow(mb.isFinished);
    LanguageManager::ChangeLanguage.Connect(this, [this] {
        if (isAssigned)
            ShowButtonLabel();
    });
}

void MysteryBoxHandler::ShowButtonLabel() {
    if (!mb.isOpening)
        SetText(buttonText, LanguageManager::DisplayText("strUnlockButton", "Unlock"));
    else if (timerIsRunning)
        SetText(buttonText, LanguageManager::DisplayText("strFinishNowButton", "Finish Now"));
    else
        SetText(buttonText, LanguageManager::DisplayText("strOpenButton", "Open"));
}

tw::DateTime MysteryBoxHandler::Now() const {
    tw::DateTime now = tw::DateTime::Now();
    return time_skipped ? now.AddMinutes(30) : now;
}

void MysteryBoxHandler::SetGlow(bool on) {
    Show(glow, on);
}

void MysteryBoxHandler::StoreBox() {
    PGameManager* wallet = PGameManager::instance.get();
    ProfileInfo* p = wallet ? wallet->profile_info.get() : nullptr;
    if (!p || listIndex < 0 || listIndex >= static_cast<int>(p->mysteryBoxList.size()))
        return;
    p->mysteryBoxList[listIndex] = mb;
    wallet->SaveGame();
}

void MysteryBoxHandler::SetValues(const MysteryBox& box, int index, tw::SpritePtr icon) {
    mb = box;
    listIndex = index;
    Show(emptyText, false);
    MysteryBoxManager* manager = MysteryBoxManager::Find();
    if (tw::Image* picture = levelImage.get())
        picture->sprite = manager ? manager->GetLevelImage(mb.boxLvl) : nullptr;
    timerIsRunning = false;
    if (mb.isOpening) {
        auto start = boxrules::ReadTime(mb.startTime);
        auto end = boxrules::ReadTime(mb.endTime);
        currentTime = Now();
        const tw::TimeSpan full = tw::TimeSpan::FromHours(mb.openTimeInHours);
        if (!start || !end) {
            // The stored times no longer read (the device culture changed, the file was
            // edited): the box is kept and its unlocking starts over from now.
            tw::Debug::Log("Mystery box times unreadable: \"" + mb.startTime + "\", \"" +
                           mb.endTime + "\"; unlocking starts again");
            start = currentTime;
            end = currentTime + full;
            mb.startTime = boxrules::WriteTime(*start);
            mb.endTime = boxrules::WriteTime(*end);
            StoreBox();
        } else if (*end - currentTime > full) {
            // The clock went back: never more than the whole unlocking time is left.
            start = currentTime;
            end = currentTime + full;
            mb.startTime = boxrules::WriteTime(*start);
            mb.endTime = boxrules::WriteTime(*end);
            StoreBox();
        }
        sT = *start;
        eT = *end;
        if (currentTime > eT) {
            if (!mb.isFinished) {
                mb.isFinished = true;
                SetGlow(true);
                StoreBox();
            }
            if (tw::Image* image = buttonImage.get())
                image->sprite = openSprite;
            ShowButtonLabel();
            SetText(timerText, "");
        } else {
            SetGlow(false);
            ts = eT - currentTime;
            timeRemaining = true;
            timerIsRunning = true;
            SetText(timerText, boxrules::TimeLeftText(ts));
            if (manager)
                manager->currentIndex = listIndex;
            if (tw::Image* image = buttonImage.get())
                image->sprite = unlockSprite;
            ShowButtonLabel();
        }
    } else {
        if (tw::Image* image = buttonImage.get())
            image->sprite = unlockSprite;
        ShowButtonLabel();
        SetText(timerText, boxrules::HoursText(mb.openTimeInHours, true));
        SetGlow(false);
    }
    if (tw::Image* chest = chestIcon.get()) {
        chest->sprite = icon;
        chest->gameObject()->SetActive(icon != nullptr);
    }
    Show(boxGroup, true);
    isAssigned = true;
}

void MysteryBoxHandler::ResetValues() {
    mb = MysteryBox();
    isAssigned = false;
    timerIsRunning = false;
    timeRemaining = false;
    Show(emptyText, true);
    Show(boxGroup, false);
    SetGlow(false);
    SetText(timerText, "");
}

void MysteryBoxHandler::OnShowClicked() {
    MysteryBoxManager* manager = MysteryBoxManager::Find();
    if (!isAssigned || !manager)
        return;
    manager->currentIndex = listIndex;
    bool otherOpening = false;
    for (const auto& slot : manager->mysteryBoxHandlerList)
        if (slot && slot.get() != this && slot->isAssigned && slot->mb.isOpening)
            otherOpening = true;
    Show(manager->pendingText, otherOpening);
    if (mb.isFinished) {
        SetGlow(true);
        manager->ShowReward(listIndex, mb);
    } else {
        SetGlow(false);
        manager->ShowPopup();
    }
}

void MysteryBoxHandler::OnOpenClicked() {
    MysteryBoxManager* manager = MysteryBoxManager::Find();
    if (manager)
        manager->popupTimer = true;
    sT = Now();
    eT = sT.AddHours(mb.openTimeInHours);
    mb.startTime = boxrules::WriteTime(sT);
    mb.endTime = boxrules::WriteTime(eT);
    ts = eT - sT;
    timeRemaining = true;
    timerIsRunning = true;
    mb.isOpening = true;
    ShowButtonLabel();
    SetText(timerText, boxrules::TimeLeftText(ts));
    StoreBox();
}
