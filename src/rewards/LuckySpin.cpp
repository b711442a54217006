#include "rewards/LuckySpin.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "content/ItemData.h"
#include "content/ItemDescription.h"
#include "content/LanguageManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"
#include "progression/AchievementManager.h"
#include "services/GameManager.h"
#include "services/SoundManager.h"

namespace {

void Play(SoundEffects effect) {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(effect);
}

ProfileInfo* Profile() {
    PGameManager* wallet = PGameManager::instance.get();
    return wallet ? wallet->profile_info.get() : nullptr;
}

bool IsGem(int itemType) {
    const auto t = static_cast<ItemTypes>(itemType);
    return t == ItemTypes::RedGem || t == ItemTypes::BlueGem || t == ItemTypes::GreenGem ||
           t == ItemTypes::PurpleGem;
}

}  // namespace

void LuckySpin::Spin() {
    if (start_spinning || started_spinning || select_reward)
        return;
    if (tw::GameObject* panel = reward_pop_screen.get(); panel && panel->activeSelf())
        return;
    start_spinning = true;
    spin_time = tw::Random::Range(spinTime_Range.x, spinTime_Range.y);
}

void LuckySpin::Update() {
    PriceAndStart();
    if (started_spinning)
        SpinStep(static_cast<float>(tw::Time::deltaTime()));
    Probe();
}

void LuckySpin::PriceAndStart() {
    ProfileInfo* p = Profile();
    if (!p)
        return;
    spin_cost = coin_required * (p->todays_spins + 1);
    if (tw::Text* label = coin_required_text.get()) {
        const std::string text = std::to_string(spin_cost);
        if (label->text != text)
            label->text = text;
    }
    if (!start_spinning)
        return;
    start_spinning = false;
    if (p->playerCash < spin_cost) {
        Play(SoundEffects::error);
        return;
    }
    PGameManager* wallet = PGameManager::instance.get();
    wallet->DeductCoins(spin_cost);
    wallet->SaveGame();
    started_spinning = true;
}

void LuckySpin::SpinStep(float dt) {
    if (spin_time > 0) {
        spinSpeed += dt * max_spinSpeed;
        spin_time = std::max(spin_time - dt, 0.0f);
    } else if (spinSpeed > 0 && spinSpeed < 2) {
        spinSpeed -= dt / deacceleration_speed;
    } else if (spinSpeed >= 2) {
        // At exactly 2 the wheel goes on slowing rather than turning for ever.
        spinSpeed -= dt;
    }
    if (spinSpeed <= 0) {
        spinSpeed = 0;
        select_reward = true;
        started_spinning = false;
        if (ProfileInfo* p = Profile()) {
            ++p->todays_spins;
            PGameManager::instance->SaveGame();
        }
    }
    spinSpeed = std::clamp(spinSpeed, 0.0f, max_spinSpeed);
    if (tw::GameObject* board = spinBoard.get())
        board->transform.rotation = std::fmod(board->transform.rotation - spinSpeed, 360.0f);
}

void LuckySpin::Probe() {
    if (newHit != prevHit) {
        Play(SoundEffects::spinner);
        prevHit = newHit;
    }
    tw::GameObject* pointer = picker_spwan_point.get();
    if (!pointer || !pointer->activeInHierarchy())
        return;
    const tw::Vec2 origin = tw::Physics2D::ToWorld(pointer, {0, 0});
    const tw::RaycastHit2D hit = tw::Physics2D::Raycast(origin, {0, -1}, ray_length);
    tw::GameObject* segment = hit ? hit.collider->gameObject() : nullptr;
    if (segment && segment != newHit_GO.get()) {
        newHit = !newHit;
        prevHit_GO = newHit_GO;
        newHit_GO = segment;
    }
    if (!select_reward)
        return;
    if (!segment) {
        // Stopped with no segment under the pointer: no prize.
        select_reward = false;
        return;
    }
    auto* item = segment->GetComponent<ItemDescription>();
    select_reward = false;
    if (!item)
        return;
    itemType = item->itemTypes;
    reward_value = item->value;
    if (tw::GameObject* panel = reward_pop_screen.get()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
    if (tw::Text* label = reward_amount_text.get())
        label->text = std::to_string(reward_value);
    if (tw::Image* picture = reward_item_image.get())
        picture->sprite = item->sprite;
}

void LuckySpin::Claim() {
    Pay(1);
}

void LuckySpin::DoubleClaim() {
    Pay(2);
}

void LuckySpin::WatchForDouble() {
    AdsController* ads = AdsController::Instance.get();
    GameManager* gm = GameManager::Instance.get();
    if (reward_value <= 0 || !gm)
        return;
    if (!ads || !ads->IsRewardedAdLoaded()) {
        if (AchievementManager* messages = AchievementManager::Instance())
            messages->ViewDescription(
                LanguageManager::DisplayText("strNoAds", "No ads available."));
        return;
    }
    gm->ShowRewarded(ad::SpinDoubleReward{});
}

// The prize once paid is gone: a second press, or an advert ending late, pays nothing more.
void LuckySpin::Pay(int times) {
    PGameManager* wallet = PGameManager::instance.get();
    const int value = reward_value * times;
    reward_value = 0;
    if (tw::GameObject* panel = reward_pop_screen.get())
        panel->SetActive(false);
    if (!wallet || value <= 0)
        return;
    const auto type = static_cast<ItemTypes>(itemType);
    if (type == ItemTypes::Coin || type == ItemTypes::Cash)
        wallet->AddCoinCaller(value, "spin", true, true);
    else if (IsGem(itemType))
        wallet->AddRemoveGems(value, true, true);
    else
        tw::Debug::Log("Lucky wheel: no payment for item type " + std::to_string(itemType));
}
