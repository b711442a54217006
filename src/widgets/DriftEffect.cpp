#include "widgets/DriftEffect.h"

#include "platform/engine/Tween.h"

void DriftEffect::OnEnable() {
    for (const Piece& p : pieces) {
        tw::GameObject* obj = p.obj.get();
        if (!obj)
            continue;
        tw::Tweens::Cancel(obj);
        obj->transform.anchoredPosition = p.from;
        if (p.pulse) {
            obj->transform.localScale = {0.4f, 0.4f, 1};
            tw::Tweens::Scale(obj, {1, 1, 1}, p.seconds)
                .setDelay(p.delay)
                .setEase(tw::Ease::InOutSine)
                .setLoopPingPong(-1);
        } else {
            tw::Tweens::MoveLocal(obj, p.to, p.seconds).setDelay(p.delay).setLoopCount(-1);
        }
    }
}

void DriftEffect::OnDisable() {
    for (const Piece& p : pieces)
        if (tw::GameObject* obj = p.obj.get())
            tw::Tweens::Cancel(obj);
}
