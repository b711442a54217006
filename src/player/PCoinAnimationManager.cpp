#include "player/PCoinAnimationManager.h"

#include "platform/engine/Tween.h"

void PCoinAnimationManager::BrustCoins(tw::GameObject* spwan_Point) {
    if (spwan_Point && coinTemplate && coin_holder && endPoint)
        StartCoroutine(Burst(tw::Layout::WorldPosition(spwan_Point)));
}

tw::Routine PCoinAnimationManager::Burst(tw::Vec3 from) {
    for (int i = 0; i < particle_number; ++i) {
        tw::GameObject* holder = coin_holder.get();
        tw::GameObject* end = endPoint.get();
        if (!holder || !end)
            co_return;
        if (tw::GameObject* coin = tw::Instantiate(coinTemplate, holder)) {
            coin->transform.localScale = {1, 1, 1};
            tw::Layout::SetWorldPosition(coin, from);
            spawned_.emplace_back(coin);
            tw::Tweens::Move(coin, tw::Layout::WorldPosition(end), anim_Speed)
                .setOnComplete([self = tw::Ref<PCoinAnimationManager>(this)] {
                    if (self)
                        self->CoinArrived();
                });
        }
        co_await tw::Wait(0.1);
    }
}

void PCoinAnimationManager::CoinArrived() {
    if (spawned_.empty())
        return;
    if (tw::GameObject* oldest = spawned_.front().get())
        tw::Destroy(oldest);
    spawned_.pop_front();
}
