/*
 * Keeps the chest slots of the home screen in step with the profile's box list and takes a box
 * from countdown to payout. FillSlots copies the list into the handlers, Update lays them out and
 * counts the running ones down, and the popup works on the slot at currentIndex, so that index has
 * to be set before ShowPopup. AfterAds opens that box and GiveSkipReward moves its end time. A
 * slot box's reveal sets slotRewardPending_; ChooseRewards then uses that flag up, draws and pays
 * the rewards, removes the box and fills the slots again.
 */
#include "rewards/MysteryBoxManager.h"

#include "ads/AdsController.h"
#include "content/LanguageManager.h"
#include "platform/engine/Debug.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"
#include "progression/AchievementManager.h"
#include "rewards/ChestBoxReward.h"
#include "rewards/MysteryBoxHandler.h"
#include "rewards/NewRewardSystem.h"
#include "rewards/RewardsState.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

namespace {

// Has to match the four entries of the arrays in boxrules::SlotLayout: Update indexes them up to
// this count without a check of its own.
constexpr int kSlots = 4;
// Serves both as the least time left for which a skip is offered and as the time a skip takes off,
// so an offered skip does not ask for more than was left when the dialogue opened.
constexpr double kSkipMinutes = 30;

void SetText(const tw::Ref<tw::Text>& label, const std::string& text) {
    if (tw::Text* t = label.get())
        t->text = text;
}

// A GameObject is switched directly, while a component such as a button is switched through the
// object it sits on. An empty reference is ignored.
template <class T>
void Show(const tw::Ref<T>& ref, bool on) {
    if (T* c = ref.get()) {
        if constexpr (std::is_same_v<T, tw::GameObject>)
            c->SetActive(on);
        else
            c->gameObject()->SetActive(on);
    }
}

void Message(const std::string& text) {
    if (AchievementManager* messages = AchievementManager::Instance())
        messages->ViewDescription(text);
}

// Without an ads controller the answer is false, so callers treat that case like an ad that has
// not loaded.
bool RewardedAdLoaded() {
    AdsController* ads = AdsController::Instance.get();
    return ads && ads->IsRewardedAdLoaded();
}

}  // namespace

// Looks the object up by its name in the scene, so renaming "mbm" makes this return null. Callers
// have to be ready for that.
MysteryBoxManager* MysteryBoxManager::Find() {
    tw::GameObject* mbm = tw::Find("mbm");
    return mbm ? mbm->GetComponent<MysteryBoxManager>() : nullptr;
}

void MysteryBoxManager::Awake() {
    RegisterRewardsState();
    if (PGameManager* wallet = PGameManager::instance.get())
        info_ = wallet->profile_info;
}

// Reads the profile again, so that a wallet that did not exist yet during Awake is still picked
// up. FillSlots comes last because it needs that profile.
void MysteryBoxManager::Start() {
    if (PGameManager* wallet = PGameManager::instance.get())
        info_ = wallet->profile_info;
    tw::Ref<MysteryBoxManager> self(this);
    // Ties a button to one of this class's methods. The handler keeps a reference and tests it at
    // the click, so a click after the manager is gone does nothing.
    auto hook = [&](const tw::Ref<tw::Button>& button, void (MysteryBoxManager::*op)()) {
        if (tw::Button* b = button.get())
            b->onClick.Connect(gameObject(), [self, op] {
                if (self)
                    (self.get()->*op)();
            });
    };
    hook(skipAdButton, &MysteryBoxManager::ActualSkip);
    // These assignments replace whatever the range fields held before. ChooseRewards passes the
    // same fields to the draw, so a change here alters both the labels and the payout.
    minCoins = 50;
    maxCoins = 100;
    minGems = 5;
    maxGems = 10;
    minHints = 2;
    maxHints = 5;
    SetText(coinRangeText, std::to_string(minCoins) + " - " + std::to_string(maxCoins));
    SetText(gemRangeText, std::to_string(minGems) + " - " + std::to_string(maxGems));
    SetText(hintRangeText, std::to_string(minHints) + " - " + std::to_string(maxHints));
    hook(startUnlockBtn, &MysteryBoxManager::OnUnlockClicked);
    hook(openNowBtn, &MysteryBoxManager::OnOpenNowClicked);
    hook(finishBtn, &MysteryBoxManager::OnFinishClicked);
    hook(skipBtn, &MysteryBoxManager::OnSkipClicked);
    hook(closeBtn, &MysteryBoxManager::Close);
    FillSlots();
}

// Clears the flag that PlayRewardAnimation sets, in case the manager goes away in the middle of a
// reveal, before RewardClosed could do it.
void MysteryBoxManager::OnDestroy() {
    if (GameManager* gm = GameManager::Instance.get())
        gm->isBoxReward = false;
}

// Returns null for an index outside the list as well as for an empty reference, so one null test
// covers both at the call sites.
MysteryBoxHandler* MysteryBoxManager::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(mysteryBoxHandlerList.size()))
        return nullptr;
    return mysteryBoxHandlerList[index].get();
}

tw::SpritePtr MysteryBoxManager::ChestIcon(int chestType) const {
    switch (chestType) {
        case 0:
            return goldIcon;
        case 1:
            return silverIcon;
        case 2:
            return bronzeIcon;
        default:
            return nullptr;
    }
}

// Takes the first entry whose name matches exactly; an unknown level gives null.
tw::SpritePtr MysteryBoxManager::GetLevelImage(const std::string& level) const {
    for (const auto& [name, picture] : boxImages)
        if (name == level)
            return picture;
    return nullptr;
}

// Slot i receives list entry i, which is why currentIndex can address both the handler and the
// profile's list. All handlers are emptied first, so a slot whose box has been removed does not
// keep showing it. Entries past the fourth are not shown.
void MysteryBoxManager::FillSlots() {
    for (const auto& slot : mysteryBoxHandlerList)
        if (slot)
            slot->ResetValues();
    ProfileInfo* p = info_.get();
    // A stored count of zero leaves the slots empty whatever the list holds.
    if (!p || p->mysteryBoxCount == 0)
        return;
    const int n = std::min<int>(static_cast<int>(p->mysteryBoxList.size()), kSlots);
    for (int i = 0; i < n; ++i)
        if (MysteryBoxHandler* slot = Slot(i))
            slot->SetValues(p->mysteryBoxList[i], i, ChestIcon(p->mysteryBoxList[i].ChestType));
}

// Puts the box into the first unassigned slot and stops there. With no free slot nothing is shown,
// but the game is still saved as long as there is a profile and a wallet.
void MysteryBoxManager::UpdateNew(const MysteryBox& mb) {
    ProfileInfo* p = info_.get();
    for (int i = 0; i < static_cast<int>(mysteryBoxHandlerList.size()); ++i) {
        MysteryBoxHandler* slot = Slot(i);
        if (slot && !slot->isAssigned) {
            slot->SetValues(mb, i, ChestIcon(mb.ChestType));
            break;
        }
    }
    if (p)
        if (PGameManager* wallet = PGameManager::instance.get())
            wallet->SaveGame();
}

// Asks the profile's list rather than the handlers, so the answer depends on the boxes' changes
// having been written back there. Without a profile it is false.
bool MysteryBoxManager::AnyOpening() const {
    if (const ProfileInfo* p = info_.get())
        for (const MysteryBox& box : p->mysteryBoxList)
            if (box.isOpening)
                return true;
    return false;
}

void MysteryBoxManager::Update() {
    const ProfileInfo* p = info_.get();
    // Without a profile the count is taken as 0, which gives the layout with all four slots at
    // normal size.
    const boxrules::SlotLayout layout = boxrules::LayoutFor(p ? p->mysteryBoxCount : 0);
    for (int i = 0; i < kSlots; ++i)
        if (MysteryBoxHandler* slot = Slot(i)) {
            slot->gameObject()->SetActive(layout.shown[i]);
            const float s = layout.scale[i];
            slot->transform().localScale = {s, s, 1};
        }
    // Every box that is unlocking counts down, not only the one the popup was last about:
    // looking at another box must not stop the clock of the one that opens.
    for (int i = 0; i < kSlots; ++i) {
        MysteryBoxHandler* slot = Slot(i);
        if (slot && slot->timerIsRunning)
            CountDown(*slot, i == currentIndex);
    }
}

// Finishing takes two calls. The one that finds no time left writes 00:00:00 and clears
// timeRemaining; the next takes the else branch. That branch clears timerIsRunning, so Update
// stops calling and the box is stored once.
void MysteryBoxManager::CountDown(MysteryBoxHandler& slot, bool current) {
    if (ChestBoxReward* chest = slot.cbr.get())
        chest->unlocked = false;
    if (slot.timeRemaining) {
        slot.currentTime = slot.Now();
        // Worked out afresh from the end time instead of adding up frame times, so time spent with
        // the game closed or paused counts too.
        slot.ts = slot.eT - slot.currentTime;
        slot.timeRemaining = slot.ts > tw::TimeSpan();
        const std::string text = boxrules::TimeLeftText(slot.ts);
        SetText(slot.timerText, text);
        if (popupTimer && current)
            SetText(popupTimerText, text);
        slot.SetGlow(false);
    } else {
        tw::Debug::Log("Time has run out!");
        // Set before StoreBox, so that the saved box is already marked as finished.
        slot.mb.isFinished = true;
        slot.SetGlow(true);
        slot.StoreBox();
        slot.timerIsRunning = false;
        SetText(slot.timerText, "");
        if (current)
            SetText(popupTimerText, "");
        if (tw::Image* image = slot.buttonImage.get())
            image->sprite = slot.openSprite;
        slot.ShowButtonLabel();
    }
}

// Shows the box at currentIndex in one of three forms: the finish row with a live timer if it is
// unlocking, the open-now button if some other box is, or the start button if none is. An empty
// slot leaves the popup as it was.
void MysteryBoxManager::ShowPopup() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    if (!slot || !slot->isAssigned)
        return;
    Show(popup, true);
    if (tw::GameObject* o = popup.get())
        o->SetAsLastSibling();
    SetText(popupTitle,
            LanguageManager::DisplayText("strLevelCrate", "{0} Level Crate",
                                         {LanguageManager::PlaceText(slot->mb.boxLvl)}));
    if (tw::Image* chest = popupChest.get())
        chest->sprite = ChestIcon(slot->mb.ChestType);
    // All three controls are hidden first, so that a choice left from another box does not stay
    // visible next to the new one.
    Show(startUnlockBtn, false);
    Show(openNowBtn, false);
    Show(finishRow, false);
    popupTimer = false;
    if (slot->mb.isOpening) {
        Show(finishRow, true);
        // Lets CountDown write the current slot's time into the popup from the next frame on; the
        // text set here fills the gap until then.
        popupTimer = true;
        SetText(popupTimerText, boxrules::TimeLeftText(slot->ts));
    } else {
        SetText(popupTimerText, boxrules::HoursText(slot->mb.openTimeInHours, true));
        if (AnyOpening()) {
            Show(openNowBtn, true);
            slot->mb.openTimeInHours = 3;
            SetText(popupTimerText, boxrules::HoursText(slot->mb.openTimeInHours, false));
        } else {
            Show(startUnlockBtn, true);
        }
    }
    SetFinishGems();
}

// Checks AnyOpening again at the click, which keeps the rule of one unlocking box at a time even
// if the popup was built before another box started.
void MysteryBoxManager::OnUnlockClicked() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    if (!slot || !slot->isAssigned || AnyOpening())
        return;
    slot->OnOpenClicked();
    popupTimer = true;
    SetText(popupTimerText, boxrules::TimeLeftText(slot->ts));
    Show(startUnlockBtn, false);
    Show(openNowBtn, false);
    Show(finishRow, true);
    SetFinishGems();
}

void MysteryBoxManager::OnOpenNowClicked() {
    OnFinishClicked();
}

// Asks for a rewarded ad tagged FinishNowReward. When none is loaded, the player gets a message
// and the box is left unchanged.
void MysteryBoxManager::OnFinishClicked() {
    if (!RewardedAdLoaded()) {
        Message(LanguageManager::DisplayText("strNoAds", "No ads available."));
        return;
    }
    if (GameManager* gm = GameManager::Instance.get())
        gm->ShowRewarded(ad::FinishNowReward{});
}

// Opens the dialogue in either case, but enables its button only when an ad is loaded and the
// running timer has at least 30 minutes left. With 45 minutes left the skip is offered; with 29
// the dialogue shows the no-ads text.
void MysteryBoxManager::OnSkipClicked() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    const bool enough =
        slot && slot->timerIsRunning && (slot->eT - slot->Now()).TotalMinutes() >= kSkipMinutes;
    const bool offer = RewardedAdLoaded() && enough;
    SetText(skipDialogueText,
            offer ? LanguageManager::DisplayText("strSkipChestQuestion",
                                                 "Watch an ad to skip 30min time period.")
                  : LanguageManager::DisplayText("strNoAds", "No ads available."));
    if (tw::Button* b = skipAdButton.get())
        b->interactable = offer;
    Show(skipDialogue, true);
    if (tw::GameObject* o = skipDialogue.get())
        o->SetAsLastSibling();
}

void MysteryBoxManager::ActualSkip() {
    // Respects the state OnSkipClicked gave the button, even when this method is reached in some
    // other way than a click on it.
    if (tw::Button* b = skipAdButton.get(); b && !b->interactable)
        return;
    Show(skipDialogue, false);
    if (GameManager* gm = GameManager::Instance.get())
        gm->ShowRewarded(ad::SkipReward{});
}

// Clearing popupTimer stops CountDown from writing the running time into the hidden popup. The
// countdown itself goes on.
void MysteryBoxManager::Close() {
    popupTimer = false;
    Show(popup, false);
    Show(skipDialogue, false);
}

// Opens the current box whatever time it has left. The popup and skip dialogue are closed before
// the reveal starts.
void MysteryBoxManager::AfterAds() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    if (!slot || !slot->isAssigned)
        return;
    Close();
    slot->SetGlow(false);
    PlayRewardAnimation();
}

// Moves the end time back and leaves the rest to Update: with 02:10:00 left the next count shows
// about 01:40:00, and an end time now in the past finishes the box by the usual path.
void MysteryBoxManager::GiveSkipReward() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    if (!slot || !slot->isAssigned || !slot->mb.isOpening)
        return;
    slot->eT = slot->eT.AddMinutes(-kSkipMinutes);
    // The box keeps its end time as text, so it has to follow eT before StoreBox; otherwise the
    // saved box would still carry the old time.
    slot->mb.endTime = boxrules::WriteTime(slot->eT);
    // Both flags are set again so that CountDown measures against the new end time, even if the
    // old one had already run out.
    slot->timeRemaining = true;
    slot->timerIsRunning = true;
    slot->StoreBox();
}

void MysteryBoxManager::SetFinishGems() {
    MysteryBoxHandler* slot = Slot(currentIndex);
    // A slot whose timer is not running counts as 0 minutes, for which FinishGems gives its
    // minimum of 1.
    const double minutes = slot && slot->timerIsRunning ? slot->ts.TotalMinutes() : 0;
    const int n = boxrules::FinishGems(minutes);
    if (n > 0)
        SetText(finishText, LanguageManager::DisplayText(
                                "strFinishNowGems", "{0} Gems \n Finish Now", {std::to_string(n)}));
    SetText(openNowText,
            LanguageManager::DisplayText("strOpenNowGems", "{0} Gems \n Open Now", {"18"}));
}

int MysteryBoxManager::CurrentChestType() const {
    MysteryBoxHandler* slot = Slot(currentIndex);
    return slot && slot->isAssigned ? slot->mb.ChestType : 0;
}

void MysteryBoxManager::PlayRewardAnimation() {
    NewRewardSystem* reveal = newRewardSystem.get();
    // One reveal at a time: a press while a chest opens waits for it to end.
    if (!reveal || reveal->IsRunning())
        return;
    if (GameManager* gm = GameManager::Instance.get())
        gm->isBoxReward = true;
    // A daily reward brings its own prizes, so it leaves no draw waiting for ChooseRewards.
    if (!IsDailyReward)
        slotRewardPending_ = true;
    Show(rewardView, true);
    if (tw::GameObject* o = rewardView.get())
        o->SetAsLastSibling();
    reveal->BoxClicked();
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlayOtherSound(rewardEntranceClip);
}

void MysteryBoxManager::ShowReward(int index, const MysteryBox&) {
    currentIndex = index;
    PlayRewardAnimation();
}

// Draws, pays and removes the current slot's box. The amounts are in the wallet before the cards
// show them, which is why GetCurrentInventory subtracts a prize to find the old stock.
void MysteryBoxManager::ChooseRewards() {
    // Only the box whose reveal was asked for is drawn, and only once.
    if (!slotRewardPending_ || IsDailyReward)
        return;
    // Cleared before the checks and the payment, so a second call during the same reveal returns
    // at once and cannot pay twice.
    slotRewardPending_ = false;
    ProfileInfo* p = info_.get();
    PGameManager* wallet = PGameManager::instance.get();
    NewRewardSystem* reveal = newRewardSystem.get();
    MysteryBoxHandler* slot = Slot(currentIndex);
    if (!p || !wallet || !reveal || !slot || !slot->isAssigned ||
        currentIndex >= static_cast<int>(p->mysteryBoxList.size()))
        return;
    const boxrules::Draw d = boxrules::DrawRewards(
        slot->mb.ChestType, {minCoins, maxCoins, minGems, maxGems, minHints, maxHints});
    coinAmount = d.coins;
    gemAmount = d.gems;
    hintAmount = d.hints;
    reveal->currentPrizes.clear();
    // Called before the prize list is built because it returns the PrizeType that the hint card
    // needs.
    const PrizeType hintKind = wallet->AddHintRewards(d.hintKind, d.hints);
    // An amount of zero gets no card.
    if (d.coins != 0)
        reveal->currentPrizes.emplace_back(PrizeType::Coin, d.coins);
    if (d.gems != 0)
        reveal->currentPrizes.emplace_back(PrizeType::Gem, d.gems);
    if (d.hints != 0)
        reveal->currentPrizes.emplace_back(hintKind, d.hints);
    wallet->AddCoinCaller(d.coins, "box", false, false);
    wallet->AddRemoveGems(d.gems, true, false);
    wallet->RemoveMysteryBox(static_cast<size_t>(currentIndex));
    // Runs after the removal because the boxes behind the removed one have moved up in the list
    // and the slots must match the new positions.
    FillSlots();
    wallet->SaveGame();
}

// Shows and pays a list of rewards chosen by the caller, without drawing anything. The prizes are
// handed over before the reveal starts, as GoThroughBox takes its card count from them. The index
// hi picks the lifeline for every reward that is neither coins nor gems.
void MysteryBoxManager::ChooseRewardsExternal(int, const std::vector<RewardDetail>& rewards,
                                              int hi) {
    PGameManager* wallet = PGameManager::instance.get();
    NewRewardSystem* reveal = newRewardSystem.get();
    if (!wallet || !reveal)
        return;
    reveal->currentPrizes = rewards;
    PlayRewardAnimation();
    for (const RewardDetail& r : rewards) {
        if (r.type == PrizeType::Coin)
            wallet->AddCoinCaller(r.amount, "box", false, false);
        else if (r.type == PrizeType::Gem)
            wallet->AddRemoveGems(r.amount, true, false);
        else
            wallet->AddHintRewards(hi, r.amount);
    }
}

// Resets both reward flags, so that the next slot box is treated as one to draw and not as a daily
// reward.
void MysteryBoxManager::RewardClosed() {
    IsDailyReward = false;
    slotRewardPending_ = false;
    if (GameManager* gm = GameManager::Instance.get())
        gm->isBoxReward = false;
    Show(rewardView, false);
}
