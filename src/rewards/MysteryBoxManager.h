// The mystery boxes of the home screen (the object "mbm"): fills the four slots from the
// profile, lays them out, counts the opening box down, runs the popup with its buttons and the
// skip dialogue, and draws and pays a box's rewards for the chest reveal.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "player/MysteryBoxIntake.h"
#include "rewards/MysteryBoxRules.h"
#include "rewards/RewardDetail.h"

class ProfileInfo;
class MysteryBoxHandler;
class NewRewardSystem;

class MysteryBoxManager : public tw::Component, public MysteryBoxIntake {
public:
    std::vector<tw::Ref<MysteryBoxHandler>> mysteryBoxHandlerList;
    int currentIndex = 0;
    int minCoins = 0, maxCoins = 0, minGems = 0, maxGems = 0, minHints = 0, maxHints = 0;
    int coinAmount = 0, gemAmount = 0, hintAmount = 0;
    bool popupTimer = false;
    bool IsDailyReward = false;
    std::vector<std::pair<std::string, tw::SpritePtr>> boxImages;  // level name, picture
    tw::SpritePtr goldIcon, silverIcon, bronzeIcon;

    tw::Ref<tw::GameObject> popup;
    tw::Ref<tw::Text> popupTitle, popupTimerText;
    tw::Ref<tw::Image> popupChest;  // the tier of the box the popup is about
    tw::Ref<tw::Text> coinRangeText, gemRangeText, hintRangeText;
    tw::Ref<tw::Button> startUnlockBtn, openNowBtn, finishBtn, skipBtn, closeBtn;
    tw::Ref<tw::Text> openNowText, finishText;
    tw::Ref<tw::GameObject> finishRow;  // finishBtn and skipBtn side by side
    tw::Ref<tw::GameObject> skipDialogue;
    tw::Ref<tw::Text> skipDialogueText;
    tw::Ref<tw::Button> skipAdButton;
    tw::Ref<tw::GameObject> pendingText;
    tw::AudioClipPtr rewardEntranceClip;
    tw::Ref<NewRewardSystem> newRewardSystem;
    tw::Ref<tw::GameObject> rewardView;

    static MysteryBoxManager* Find();

    void UpdateNew(const MysteryBox& mb) override;
    void ShowPopup();
    void OnUnlockClicked();
    void OnOpenNowClicked();
    void OnFinishClicked();
    void OnSkipClicked();
    void ActualSkip();
    void Close();
    void AfterAds();
    void GiveSkipReward();
    void ChooseRewards();
    void ChooseRewardsExternal(int chestType, const std::vector<RewardDetail>& rewards, int hi);
    void ShowReward(int index, const MysteryBox& mb);
    void SetFinishGems();
    tw::SpritePtr GetLevelImage(const std::string& level) const;
    tw::SpritePtr ChestIcon(int chestType) const;
    // Empties the four slots and fills them again from the profile's list.
    void FillSlots();
    void PlayRewardAnimation();
    // The chest type of the slot at currentIndex (gold when it holds none).
    int CurrentChestType() const;
    // The reveal has ended: a timed box's reward view gives way to the slots again.
    void RewardClosed();
    MysteryBoxHandler* Slot(int index) const;
    bool AnyOpening() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One frame of a slot's countdown; the popup mirrors the current slot's.
    void CountDown(MysteryBoxHandler& slot, bool current);

    tw::Ref<ProfileInfo> info_;
    bool slotRewardPending_ = false;  // a finished slot box waits for its reveal to draw it
};
