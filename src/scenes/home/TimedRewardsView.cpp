// The free timed box beside the level map with its countdown, and the daily reward panel with
// the hidden timer that brings it back every day.
#include "platform/ui/Builder.h"
#include "rewards/ClaimReward.h"
#include "rewards/DailyReward.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/TimedMysteryBox.h"
#include "rewards/TimerReward.h"
#include "rewards/TimerRewardHidden.h"
#include "scenes/home/HomeKit.h"
#include "scenes/home/HomeScreen.h"

namespace {

// Gives a reward timer its key in the preference store and its period from the designer's values.
template <class Timer, class Data>
void SetPeriod(Timer* timer, const Data& data) {
    // One template serves both timers because TimedBoxData and DailyRewardData use the same field
    // names; renaming a field in one of them breaks the build here. The values are copied as they
    // stand, so 90 minutes stays 90 and is not turned into hours. Each timer needs a unique_name
    // of its own, or the two would share a stored key.
    timer->unique_name = data.unique_name;
    timer->Days = data.Days;
    timer->Hours = data.Hours;
    timer->Minutes = data.Minutes;
    timer->Seconds = data.Seconds;
}

// Builds the box as one object that carries its face, the button, the reward and the countdown. A
// tap calls ReceiveReward on the box, which works with the timer and the manager it is given here.
void BuildTimedBox(tw::GameObject* homePanel, MysteryBoxManager* manager,
                   const TimedBoxData& data) {
    tw::Image* face =
        kit::Picture("TimedBox", homePanel, {-484, 500}, {160, 220}, "panel_dark", palette::kNight);
    tw::GameObject* obj = face->gameObject();
    tw::GameObject* glow = kit::Glow(obj, {160, 220}, true);
    tw::Image* chest = kit::Picture("Chest", obj, {0, 30}, {130, 130}, "chest_silver");
    chest->preserveAspect = true;
    // The chest and the label let taps through to the face, which is the button's target graphic.
    chest->raycastTarget = false;
    tw::Text* label = kit::Label("Timer", obj, {0, -70}, {150, 56}, "", 34, palette::kGold);
    label->raycastTarget = false;

    auto* box = obj->AddComponent<TimedMysteryBox>();
    auto* timer = obj->AddComponent<TimerReward>();
    SetPeriod(timer, data);
    timer->timer_text = label;
    // The timer and the box point at each other, so both components must exist before either link
    // is set.
    timer->timedMysteryBox = box;
    box->timer = timer;
    box->mbm = manager;
    box->glow = glow;
    box->boxAnimation = chest->gameObject();
    // Stops at the shorter of the two lists. With two entries in the data, slots 0 and 1 are
    // replaced and later slots keep the box's own values; extra entries in the data are ignored.
    // The upper end is exclusive, so x = 5 and y = 10 means 5 to 9.
    for (size_t k = 0; k < box->amounts.size() && k < data.amounts.size(); ++k)
        box->amounts[k] = {data.amounts[k].x, data.amounts[k].y};
    auto* button = obj->AddComponent<tw::Button>();
    button->targetGraphic = face;
    tw::Ref<TimedMysteryBox> boxRef = box;
    button->onClick.Connect(obj, [boxRef] {
        if (boxRef)
            boxRef->ReceiveReward();
    });
}

// Builds the hidden panel with its claim button, then a separate object with the components that
// decide when to show it. The panel fills its parent and carries the dimming colour itself, so
// hiding the panel removes card and dimming at once.
void BuildDaily(tw::GameObject* popups, const DailyRewardData& data) {
    tw::GameObject* panel = tw::ui::MakeFill("DailyReward", popups);
    panel->AddComponent<tw::Image>()->color = homelook::kDim;
    panel->AddComponent<tw::CanvasGroup>();
    tw::GameObject* card = homekit::Card("Card", panel, {860, 900});
    kit::Label("Title", card, {0, 340}, {760, 100}, "Daily reward", 60, palette::kGold,
               "strDailyGiftPopupHeader")
        ->bold = true;
    kit::Label("Text", card, {0, 230}, {760, 90}, "Welcome back! Here is today's gift.", 40,
               palette::kText, "strDailyGiftWelcome");
    tw::GameObject* coins = tw::ui::MakeRect("Coins", card, {-170, 20}, {300, 260});
    kit::Picture("Icon", coins, {0, 40}, {180, 180}, "coins_pile")->preserveAspect = true;
    // Shows the same claimCoins that ClaimReward is given below, so the label and the payment must
    // keep reading one field. A value of 0 still shows, as +0.
    kit::Label("Amount", coins, {0, -100}, {300, 70}, "+" + std::to_string(data.claimCoins), 52,
               palette::kGold)
        ->bold = true;
    tw::GameObject* gems = tw::ui::MakeRect("Gems", card, {170, 20}, {300, 260});
    kit::Picture("Icon", gems, {0, 40}, {160, 160}, "gem")->preserveAspect = true;
    kit::Label("Amount", gems, {0, -100}, {300, 70}, "+" + std::to_string(data.claimGems), 52,
               palette::kGold)
        ->bold = true;
    tw::Button* claimButton =
        kit::TextButton("Claim", card, {0, -300}, {440, 150}, "Claim", "button_green_normal",
                        nullptr, "strWelcomeGiftButton");
    // The button is made without a click handler; ClaimReward gets the button and the amounts
    // instead. The handler connected below only hides the panel.
    auto* claim = claimButton->gameObject()->AddComponent<ClaimReward>();
    claim->button = claimButton;
    claim->coins = data.claimCoins;
    claim->gems = data.claimGems;
    // Claimed once: the panel goes as the reward is paid.
    tw::Ref<tw::GameObject> panelRef = panel;
    claimButton->onClick.Connect(panel, [panelRef] {
        if (panelRef)
            panelRef->SetActive(false);
    });
    panel->SetActive(false);

    // The panel decides first, from the stored period, before the timer starts its next one.
    tw::GameObject* obj = tw::NewObject("DailyRewardTimer", popups);
    auto* daily = obj->AddComponent<DailyReward>();
    auto* hidden = obj->AddComponent<TimerRewardHidden>();
    SetPeriod(hidden, data);
    // These are the timer's own amounts, separate from what the claim button pays. With the
    // defaults in the data the timer holds 500 coins while the claim pays 0, so changing one pair
    // does not change the other.
    hidden->coins = data.coins;
    hidden->gems = data.gems;
    hidden->autoReward = false;
    hidden->reward_notificationObject = panel;
    daily->reward = panel;
    daily->timerRewardHidden = hidden;
    daily->entranceClip = tw::AudioClip::Load(data.entranceClip);
}

}  // namespace

// Puts the box on the home panel and the daily reward among the pop-ups. The two share nothing but
// the data, and only the box needs the manager.
void BuildTimedRewards(tw::GameObject* homePanel, tw::GameObject* popups, MysteryBoxManager* boxes,
                       const RewardsEditorData& data) {
    BuildTimedBox(homePanel, boxes, data.timedBox);
    BuildDaily(popups, data.daily);
}
