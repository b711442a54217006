#include "widgets/Overlay.h"

#include "platform/engine/Tween.h"

namespace overlay {

void FadeTo(tw::CanvasGroup* group, float alpha, float time, std::function<void()> done) {
    if (!group) {
        if (done)
            done();
        return;
    }
    tw::GameObject* obj = group->gameObject();
    obj->SetActive(true);
    group->blocksRaycasts = true;
    tw::Ref<tw::CanvasGroup> target = group;
    tw::Tweens::Alpha(obj, alpha, time)
        .setEase(tw::Ease::InExpo)
        .setOnComplete([target, alpha, done = std::move(done)] {
            if (target && alpha <= 0)
                target->blocksRaycasts = false;
            if (done)
                done();
        });
}

}  // namespace overlay
