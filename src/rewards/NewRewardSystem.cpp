/*
 * Plays a chest's prizes from currentPrizes as cards and ends with a summary. BoxClicked starts
 * the GoThroughBox routine, which waits for next before each card; NextTrigger sets next, but only
 * while process is false, so taps during a card's animation are dropped. UpdateUIs fills a card
 * and starts ValueChange to count the stock up. The rewards are not paid here: the stock is
 * expected to contain them already.
 */
#include "rewards/NewRewardSystem.h"

#include "content/LanguageManager.h"
#include "platform/engine/Tween.h"
#include "platform/ui/OptionalRefs.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"
#include "services/SoundManager.h"

namespace {

constexpr double kEntry = 0.7;
// The first card has a longer animation than the later ones. A reveal time runs up to the moment
// the card's texts are filled in, the hold time from there until the next tap counts.
constexpr double kFirstReveal = 2.14, kLaterReveal = 1.3;
constexpr double kFirstHold = 1.36, kLaterHold = 1.533;
constexpr double kSummaryPause = 2, kSummaryStep = 0.5, kClosing = 2;
// Counting ends about 2.1 seconds after a card is filled in (1.8 plus at most six steps of 0.05).
// The next card is filled in after 2.66 seconds at the earliest (1.36 plus 1.3), so the two do not
// write the same labels at once. Keep that gap when changing any of these times.
constexpr double kCountDelay = 1.8, kCountStep = 0.05;
constexpr float kPulse = 0.1f;

using tw::ui::SetText;
using tw::ui::Show;

void Play(SoundEffects effect) {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(effect);
}

}  // namespace

// A profile that has been set beforehand is kept; the wallet's is taken only when there is none.
void NewRewardSystem::Start() {
    if (!info)
        if (PGameManager* wallet = PGameManager::instance.get())
            info = wallet->profile_info;
}

// The names are also parts of the text keys UpdateUIs builds, such as "strPrizeCoin" and
// "strPrizeCoinDesc", so changing one here breaks the lookup of its translations.
const char* NewRewardSystem::PrizeName(PrizeType type) {
    switch (type) {
        case PrizeType::Coin:
            return "Coin";
        case PrizeType::Gem:
            return "Gem";
        case PrizeType::FiftyFifty:
            return "FiftyFifty";
        case PrizeType::ChangeQuestion:
            return "ChangeQuestion";
        case PrizeType::Audience:
            return "Audience";
        case PrizeType::ExpertHelp:
            return "ExpertHelp";
    }
    return "";
}

// 0 stands for the currencies, shown in amountUpdate, and 1 for the lifelines, shown in
// countUpdate.
int NewRewardSystem::RewardType(PrizeType type) {
    return type == PrizeType::Coin || type == PrizeType::Gem ? 0 : 1;
}

// A type without an entry gives an empty description and no pictures.
RewardVariable NewRewardSystem::GetVariables(PrizeType type) const {
    for (const RewardVariable& v : rewardVariables)
        if (v.type == type)
            return v;
    return {};
}

// Gives the stock as it was before a prize of amt was paid. With 420 coins in the profile, 80
// still pending and a prize of 80, the result is 420 + 80 - 80 = 420, the number the card starts
// counting from.
int NewRewardSystem::GetCurrentInventory(PrizeType type, int amt) const {
    const PGameManager* wallet = PGameManager::instance.get();
    const ProfileInfo* p = info ? info.get() : wallet ? wallet->profile_info.get() : nullptr;
    const int pendingCoins = wallet ? wallet->PendingCoins() : 0;
    const int pendingGems = wallet ? wallet->PendingGems() : 0;
    int stock = 0;
    if (p)
        switch (type) {
            case PrizeType::Coin:
                // Coins and gems still counting into the wallet belong to the stock already.
                stock = p->playerCash + pendingCoins;
                break;
            case PrizeType::Gem:
                stock = p->playerGem + pendingGems;
                break;
            case PrizeType::FiftyFifty:
                stock = p->fiftyFiftyCount;
                break;
            case PrizeType::ChangeQuestion:
                stock = p->shuffleCount;
                break;
            case PrizeType::Audience:
                stock = p->audienceVoteCount;
                break;
            case PrizeType::ExpertHelp:
                stock = p->expertSuggestCount;
                break;
        }
    return stock - amt;
}

void NewRewardSystem::BoxClicked() {
    Show(animationParent, true);
    if (tw::Animator* a = animator.get())
        a->Play("RewardEntry101");
    Show(final_RewardHolder, false);
    Show(rewardHolder, true);
    // Stands in for the first tap, so the first card opens by itself after the entry animation.
    next = true;
    running_ = true;
    // Ends a routine left from an earlier reveal, so that two of them do not share next and
    // process.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(GoThroughBox());
}

void NewRewardSystem::NextTrigger() {
    if (!process)
        next = true;
}

// Fills the card for prize i, which has to be a valid index of currentPrizes. Both counters are
// hidden first and the fitting one is shown at the end, though the numbers are written to both.
void NewRewardSystem::UpdateUIs(int i) {
    const RewardDetail r = currentPrizes[i];
    Show(amountUpdate, false);
    Show(countUpdate, false);
    // The prize's name and what it does, in the interface language.
    const std::string key = std::string("strPrize") + PrizeName(r.type);
    SetText(title_Txt, LanguageManager::DisplayText(key, PrizeName(r.type)));
    const RewardVariable v = GetVariables(r.type);
    SetText(description_Text, LanguageManager::DisplayText(key + "Desc", v.description));
    SetText(newScore_Txt, std::to_string(r.amount));
    const int from = GetCurrentInventory(r.type, r.amount);
    SetText(amount_Txt, std::to_string(from));
    SetText(count_Txt, std::to_string(from));
    if (tw::Image* picture = currentReward_Profile.get())
        picture->sprite = v.sprite;
    if (tw::Image* icon = amountImage.get())
        icon->sprite = v.secoandarySprite;
    if (tw::Image* icon = countImage.get())
        icon->sprite = v.secoandarySprite;
    StartCoroutine(ValueChange(from, from + r.amount, r.type));
    Show(RewardType(r.type) == 1 ? countUpdate : amountUpdate, true);
}

// Counts up in at most six steps. A gain of 80 from 420 goes up by 80 / 6 = 13 a step and reaches
// 498; a gain of 4 takes four steps of 1.
tw::Routine NewRewardSystem::ValueChange(int from, int to, PrizeType type) {
    const int d = to - from;
    const SoundEffects cash = type == PrizeType::Coin  ? SoundEffects::addCoin
                              : type == PrizeType::Gem ? SoundEffects::addGem
                                                       : SoundEffects::addHint;
    co_await tw::Wait(kCountDelay);
    for (const auto& counter : {amountUpdate, countUpdate})
        if (tw::GameObject* o = counter.get())
            tw::Tweens::Scale(o, {1.2f, 1.2f, 1}, kPulse);
    int shown = from;
    auto showValue = [this](int value) {
        SetText(amount_Txt, std::to_string(value));
        SetText(count_Txt, std::to_string(value));
    };
    if (d > 6) {
        for (int i = 0; i < 6; ++i) {
            shown += d / 6;
            showValue(shown);
            Play(cash);
            co_await tw::Wait(kCountStep);
        }
    } else {
        while (shown < to) {
            ++shown;
            showValue(shown);
            Play(cash);
            co_await tw::Wait(kCountStep);
        }
    }
    // Makes up what the integer division left over, here from 498 to 500.
    showValue(to);
    for (const auto& counter : {amountUpdate, countUpdate})
        if (tw::GameObject* o = counter.get())
            tw::Tweens::Scale(o, {1, 1, 1}, kPulse);
}

tw::Routine NewRewardSystem::GoThroughBox() {
    // Taken once at the start, so currentPrizes must not shrink while cards are left. With no
    // prizes the loop is skipped and the reveal goes straight on to its summary.
    const int n = static_cast<int>(currentPrizes.size());
    process = false;
    int k = n;
    SetText(leftCards_Txt, std::to_string(k));
    co_await tw::Wait(kEntry);
    while (k > 0) {
        co_await tw::Until([this] { return next && !process; });
        // Uses up the tap before the card starts, so one tap opens one card.
        next = false;
        process = true;
        if (tw::Animator* a = animator.get())
            a->Play("Idle");
        // Cards go in list order: with three prizes, k runs 3, 2, 1 and i runs 0, 1, 2.
        const int i = n - k;
        co_await tw::EndOfFrame();
        if (tw::Animator* a = animator.get())
            a->Play(i == 0 ? "RewardReveal102" : "RewardRevealLoop103");
        co_await tw::Wait(i == 0 ? kFirstReveal : kLaterReveal);
        UpdateUIs(i);
        co_await tw::Wait(i == 0 ? kFirstHold : kLaterHold);
        --k;
        SetText(leftCards_Txt, std::to_string(k));
        // From here on NextTrigger accepts a tap again.
        process = false;
        co_await tw::NextFrame();
        co_await tw::NextFrame();
    }
    // Blocks taps for the whole summary, which runs on its own timing.
    process = true;
    if (tw::GameObject* area = final_RewardHolder.get())
        for (tw::GameObject* child : std::vector<tw::GameObject*>(area->children()))
            tw::Destroy(child);
    co_await tw::Wait(kSummaryPause);
    if (tw::Animator* a = animator.get())
        a->Play("Default");
    Show(rewardHolder, false);
    Show(final_RewardHolder, true);
    for (const RewardDetail& r : currentPrizes) {
        co_await tw::Wait(kSummaryStep);
        if (tw::GameObject* item = tw::Instantiate(summaryItem, final_RewardHolder.get())) {
            const auto& children = item->children();
            if (children.size() > 0)
                if (auto* picture = children[0]->GetComponent<tw::Image>())
                    picture->sprite = GetVariables(r.type).sprite;
            if (children.size() > 1)
                if (auto* label = children[1]->GetComponent<tw::Text>())
                    label->text = std::to_string(r.amount);
        }
        Play(SoundEffects::newChallenges);
    }
    co_await tw::Wait(kClosing);
    process = false;
    // Cleared before onClosed is called, so that the callback finds IsRunning false and may start
    // another reveal.
    running_ = false;
    Show(animationParent, false);
    if (onClosed)
        onClosed();
}
