#include "player/CoinGemAnimMaintainer.h"

#include <algorithm>

#include "platform/engine/Tween.h"

void CoinGemAnimMaintainer::SetupCoinAnim() {
    template_ = &coinTemplate;
    target_ = coinTarget;
}

void CoinGemAnimMaintainer::SetupGemAnim() {
    template_ = &gemTemplate;
    target_ = gemTarget;
}

void CoinGemAnimMaintainer::PlayAnim(int amount) {
    tw::GameObject* target = target_.get();
    if (!template_ || !*template_ || !target)
        return;
    const tw::Vec3 end = tw::Layout::WorldPosition(target);
    const int pieces = std::clamp(amount, 0, maxPieces);
    for (int i = 0; i < pieces; ++i) {
        tw::GameObject* piece = tw::Instantiate(*template_, gameObject());
        if (!piece)
            continue;
        tw::Tweens::Move(piece, end, flightTime)
            .setDelay(spacing * static_cast<float>(i))
            .setEase(tw::Ease::InOutQuad)
            .setOnComplete([piece = tw::Ref<tw::GameObject>(piece)] {
                if (piece)
                    tw::Destroy(piece.get());
            });
    }
}
