// One of the four chest slots of the home screen: the box it holds, its unlocking countdown
// and its button, which opens the manager's popup or, once the box is finished, its reward.
#pragma once

#include "platform/engine/World.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "player/MysteryBox.h"

class ProfileInfo;
class MysteryBoxManager;
class ChestBoxReward;

class MysteryBoxHandler : public tw::Component {
public:
    MysteryBox mb;  // meaningful while isAssigned
    bool isAssigned = false;
    int listIndex = 0;
    bool timerIsRunning = false;
    tw::DateTime sT, eT, currentTime;
    tw::TimeSpan ts;  // time left at the last count
    bool timeRemaining = false;
    bool time_skipped = false;  // editor: the present taken 30 minutes ahead

    tw::Ref<tw::GameObject> emptyText;
    tw::Ref<tw::GameObject> boxGroup;
    tw::Ref<tw::Button> button;
    tw::Ref<tw::Image> buttonImage;
    tw::Ref<tw::Text> buttonText;
    tw::Ref<tw::Image> chestIcon;
    tw::Ref<tw::Text> timerText;
    tw::Ref<tw::Image> levelImage;
    tw::Ref<ChestBoxReward> cbr;
    tw::Ref<tw::GameObject> glow;
    tw::SpritePtr openSprite, unlockSprite;  // the button's pictures

    void SetValues(const MysteryBox& box, int index, tw::SpritePtr icon);
    void ResetValues();
    void OnShowClicked();
    // Starts unlocking: start now, end after openTimeInHours; saved.
    void OnOpenClicked();
    void SetGlow(bool on);
    // The button's label for the box's state, in the chosen language: "Unlock" before
    // unlocking, "Finish Now" while the timer runs, "Open" once it has run out.
    void ShowButtonLabel();
    // The present on the wall clock (30 minutes ahead with time_skipped).
    tw::DateTime Now() const;
    // Writes the slot's box back into the profile's list and saves.
    void StoreBox();

protected:
    void Start() override;

private:
    tw::Ref<ProfileInfo> info_;
    tw::Ref<MysteryBoxManager> manager_;
};
