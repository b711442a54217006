// The wallet operations of PGameManager: coins, gems, lifelines, boxes and experience.
#include <algorithm>
#include <limits>

#include "platform/engine/Tween.h"
#include "platform/services/Analytics.h"
#include "player/CoinCanvas.h"
#include "player/CoinGemAnimMaintainer.h"
#include "player/MysteryBoxIntake.h"
#include "player/PGameManager.h"
#include "player/PlayerLevelManager.h"
#include "services/SoundManager.h"

namespace {

// The pieces of the fly-outs; they only size the effect.
constexpr int kCoinFlyOutPieces = 20;
constexpr int kGemFlyOutPieces = 10;

// A balance never wraps around: it stops at the ends of its range.
int32_t Added(int32_t balance, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(balance + amount,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void Play(SoundEffects effect) {
    if (SoundManager::Instance)
        SoundManager::Instance->PlaySound(effect);
}

}  // namespace

void PGameManager::RefreshCounters() {
    if (CoinCanvas* canvas = tw::FindObjectOfType<CoinCanvas>())
        canvas->UpdateText();
}

void PGameManager::Pulse(tw::GameObject* holder) {
    if (!holder)
        return;
    tw::Tweens::Cancel(holder);
    holder->transform.localScale = {1, 1, 1};
    tw::Tweens::Scale(holder, {1.05f, 1.05f, 1}, 0.05f).setLoopPingPong(1);
}

void PGameManager::FlyOut(Currency currency, int displayAmount) {
    CoinGemAnimMaintainer* effect = tw::FindObjectOfType<CoinGemAnimMaintainer>();
    if (!effect)
        return;
    if (currency == Currency::Coins)
        effect->SetupCoinAnim();
    else
        effect->SetupGemAnim();
    effect->PlayAnim(displayAmount);
}

void PGameManager::CoinFlyOut() {
    FlyOut(Currency::Coins, kCoinFlyOutPieces);
}

// Six equal steps 0.1 s apart after a one-second wait, then the remainder of the division.
// Every step adds to the balance as it is then, so routines that overlap each other (or a
// payment made meanwhile) all count.
tw::Routine PGameManager::CountIn(Currency currency, int value, std::string place, bool feedback) {
    const bool coins = currency == Currency::Coins;
    int& pending = coins ? pendingCoins_ : pendingGems_;
    tw::Ref<ProfileInfo> profile = profile_info;
    if (!profile)
        co_return;
    auto balance = [&]() -> int32_t& { return coins ? profile->playerCash : profile->playerGem; };
    const int32_t amountBefore = balance();
    const int64_t newAmount = int64_t{amountBefore} + value;
    int remaining = value;
    pending += remaining;

    co_await tw::Wait(1.0);
    tw::Ref<CoinCanvas> canvas = tw::FindObjectOfType<CoinCanvas>();
    const int step = value / 6;
    for (int i = 0; i < 6; ++i) {
        if (!profile) {
            pending -= remaining;
            co_return;
        }
        balance() = Added(balance(), step);
        remaining -= step;
        pending -= step;
        if (canvas)
            canvas->UpdateText();
        if (feedback) {
            Play(coins ? SoundEffects::addCoin : SoundEffects::addGem);
            Pulse(coins ? coin_holder.get() : gem_holder.get());
        }
        co_await tw::Wait(0.1);
    }
    pending -= remaining;
    if (!profile)
        co_return;
    balance() = Added(balance(), remaining);
    if (canvas)
        canvas->UpdateText();
    if (coins) {
        if (newAmount <= 0)
            tw::Analytics::LogSpendVirtualCurrency(place, amountBefore, newAmount);
        else
            tw::Analytics::LogEarnVirtualCurrency(place, amountBefore, newAmount);
    }
    SaveGame();
}

void PGameManager::AddCoinCaller(int value, const std::string& place, bool playsound,
                                 bool playAnim) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    if (value > 0)
        p->earnedCoins = Added(p->earnedCoins, value);
    if (playAnim)
        FlyOut(Currency::Coins, kCoinFlyOutPieces);
    StartCoroutine(CountIn(Currency::Coins, value, place, playsound));
}

void PGameManager::AddRemoveGems(int value, bool isAdd, bool playAnim) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    if (isAdd) {
        if (playAnim)
            FlyOut(Currency::Gems, kGemFlyOutPieces);
        StartCoroutine(CountIn(Currency::Gems, value, "", playAnim));
        return;
    }
    p->playerGem = value > p->playerGem ? 0 : Added(p->playerGem, -int64_t{value});
    RefreshCounters();
}

void PGameManager::DeductCoins(int value) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    p->playerCash = std::max(Added(p->playerCash, -int64_t{value}), 0);
    Play(SoundEffects::deductCoin);
    RefreshCounters();
}

void PGameManager::CoinAddNoAnim(int amt) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    if (amt > 0)
        p->earnedCoins = Added(p->earnedCoins, amt);
    p->playerCash = Added(p->playerCash, amt);
    RefreshCounters();
    SaveGame();
}

void PGameManager::CoinDecreaseNoAnim(int amt) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    p->playerCash = Added(p->playerCash, -int64_t{amt});
    RefreshCounters();
    SaveGame();
}

void PGameManager::AddToCash(ProfileInfo& profile, int64_t amount) {
    profile.playerCash = Added(profile.playerCash, amount);
}

void PGameManager::AddToGems(ProfileInfo& profile, int64_t amount) {
    profile.playerGem = Added(profile.playerGem, amount);
}

void PGameManager::ReceiveReward() {
    const Settings* settings = ContentSettings();
    if (!profile_info || !settings)
        return;
    StartCoroutine(CountIn(Currency::Coins, settings->startCoinsAmount, "reward", true));
}

PrizeType PGameManager::AddHintRewards(int index, int amt) {
    ProfileInfo* p = profile_info.get();
    PrizeType kind = PrizeType::Audience;
    int32_t* stock = p ? &p->audienceVoteCount : nullptr;
    switch (index) {
        case 1:
            kind = PrizeType::ExpertHelp;
            stock = p ? &p->expertSuggestCount : nullptr;
            break;
        case 2:
            kind = PrizeType::FiftyFifty;
            stock = p ? &p->fiftyFiftyCount : nullptr;
            break;
        case 3:
            kind = PrizeType::ChangeQuestion;
            stock = p ? &p->shuffleCount : nullptr;
            break;
        default:
            break;
    }
    if (stock) {
        *stock = Added(*stock, amt);
        SaveGame();
    }
    return kind;
}

void PGameManager::UpdateMysteryBox(const MysteryBox& mb) {
    ProfileInfo* p = profile_info.get();
    if (!p || p->mysteryBoxCount > 3)
        return;
    ++p->mysteryBoxCount;
    p->mysteryBoxList.push_back(mb);
    // Kept the moment it is earned: the results panel has no save of its own to wait for.
    SaveGame();
    if (tw::GameObject* manager = tw::Find("mbm"))
        for (const auto& component : manager->components())
            if (auto* intake = dynamic_cast<MysteryBoxIntake*>(component.get())) {
                intake->UpdateNew(mb);
                break;
            }
}

void PGameManager::RemoveMysteryBox(size_t index) {
    ProfileInfo* p = profile_info.get();
    if (!p || index >= p->mysteryBoxList.size())
        return;
    p->mysteryBoxList.erase(p->mysteryBoxList.begin() + static_cast<ptrdiff_t>(index));
    p->mysteryBoxCount = std::max(p->mysteryBoxCount - 1, 0);
}

void PGameManager::UpdateXp(int playerXP) {
    if (!playerLevelManager)
        playerLevelManager = tw::FindObjectOfType<PlayerLevelManager>();
    if (PlayerLevelManager* bar = playerLevelManager.get())
        bar->AddXp(playerXP);
}

SavingButtonDetails* PGameManager::LevelOptionBtnReturn(int id_no) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return nullptr;
    for (SavingButtonDetails& record : p->levelOptions)
        if (record.id_no == id_no)
            return &record;
    return nullptr;
}

void PGameManager::SaveGameDetails(int id_no, int left_lives, int current_score) {
    ProfileInfo* p = profile_info.get();
    if (!p)
        return;
    for (SavingButtonDetails& record : p->levelOptions) {
        if (record.id_no != id_no)
            continue;
        record.left_lives = std::min(left_lives, 3);
        record.current_score = std::min(current_score, record.max_score);
        SaveGame();
    }
}
