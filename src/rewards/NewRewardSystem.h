// The chest reveal: the cards of a chest open one by one at the player's taps, each counting
// the stock it adds to up from the old amount to the new, then a summary of every reward.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "rewards/RewardDetail.h"

class ProfileInfo;

struct RewardVariable {
    PrizeType type = PrizeType::Coin;
    std::string description;
    tw::SpritePtr sprite;            // large picture
    tw::SpritePtr secoandarySprite;  // small icon
};

class NewRewardSystem : public tw::Component {
public:
    std::vector<RewardDetail> currentPrizes;
    std::vector<RewardVariable> rewardVariables;
    tw::Ref<tw::GameObject> animationParent;
    tw::Ref<tw::Animator> animator;
    tw::Ref<tw::Text> leftCards_Txt, title_Txt, description_Text, newScore_Txt;
    tw::Ref<tw::Text> amount_Txt, count_Txt;
    tw::Ref<tw::Image> amountImage, countImage;
    tw::Ref<tw::GameObject> amountUpdate, countUpdate;
    tw::Ref<tw::Image> currentReward_Profile;
    tw::Ref<tw::GameObject> rewardHolder, final_RewardHolder;
    tw::ObjectTemplate summaryItem;  // child 0 a picture, child 1 a text label
    tw::Ref<ProfileInfo> info;
    bool next = false;
    bool process = false;
    // Told when the reveal has closed.
    std::function<void()> onClosed;

    void BoxClicked();
    void NextTrigger();
    int GetCurrentInventory(PrizeType type, int amt) const;
    static int RewardType(PrizeType type);
    RewardVariable GetVariables(PrizeType type) const;
    static const char* PrizeName(PrizeType type);
    bool IsRunning() const { return running_; }

protected:
    void Start() override;

private:
    tw::Routine GoThroughBox();
    tw::Routine ValueChange(int from, int to, PrizeType type);
    void UpdateUIs(int i);

    bool running_ = false;
    tw::RoutineHandle reveal_;
};
