#include "rewards/TimedMysteryBox.h"

#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "player/PGameManager.h"
#include "rewards/MysteryBoxManager.h"
#include "rewards/NewRewardSystem.h"
#include "rewards/TimerReward.h"

void TimedMysteryBox::ReceiveReward() {
    TimerReward* t = timer.get();
    if (t && t->inProgress)
        return;
    if (!mbm)
        mbm = MysteryBoxManager::Find();
    MysteryBoxManager* manager = mbm.get();
    PGameManager* wallet = PGameManager::instance.get();
    // One reveal at a time: the box waits while a chest is being opened.
    if (!manager || !wallet || (manager->newRewardSystem && manager->newRewardSystem->IsRunning()))
        return;
    manager->IsDailyReward = true;
    if (tw::GameObject* box = boxAnimation.get())
        tw::Tweens::Scale(box, {1.15f, 1.15f, 1}, 0.15f).setLoopPingPong(1);
    Done(false);
    const int coins = tw::Random::Range(amounts[0].x, amounts[0].y);
    const int gems = tw::Random::Range(amounts[1].x, amounts[1].y);
    const int hints = tw::Random::Range(amounts[2].x, amounts[2].y);
    const int hintIndex = tw::Random::Range(0, 4);
    const PrizeType hintKind = wallet->AddHintRewards(hintIndex, 0);
    manager->ChooseRewardsExternal(
        0, {{PrizeType::Coin, coins}, {PrizeType::Gem, gems}, {hintKind, hints}}, hintIndex);
    // Claimed: the next period begins.
    if (t)
        t->StartTiming();
}

void TimedMysteryBox::Done(bool active) {
    if (tw::GameObject* g = glow.get())
        g->SetActive(active);
}
