#include "widgets/ScreenPop.h"

#include "platform/engine/Tween.h"
#include "services/UiSounds.h"

namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kSmall = 0.5f;

void FadeIn(tw::CanvasGroup* group) {
    if (!group)
        return;
    tw::GameObject* obj = group->gameObject();
    tw::Tweens::Cancel(obj);
    obj->SetActive(true);
    group->alpha = 0;
    tw::Tweens::Alpha(obj, 1, kFadeTime);
}

}  // namespace

void ScreenPop::OnEnable() {
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    if (semi_fader) {
        FadeIn(semi_fader.get());
        FadeIn(this_obj.get());
    }
    obj->transform.localScale = {kSmall, kSmall, 1};
    tw::Tweens::Scale(obj, {1, 1, 1}, speed).setEase(tw::Ease::OutExpo);
    if (playAudio)
        uisound::Play(SoundEffects::slide_in);
}

void ScreenPop::FaderOut() {
    if (tw::CanvasGroup* dim = semi_fader.get()) {
        tw::Tweens::Cancel(dim->gameObject());
        tw::Tweens::Alpha(dim->gameObject(), 0, kFadeTime);
    }
}

void ScreenPop::Close() {
    tw::GameObject* obj = gameObject();
    if (semi_fader) {
        FaderOut();
        if (this_obj)
            tw::Tweens::Alpha(this_obj->gameObject(), 0, kFadeTime);
    }
    tw::Ref<tw::GameObject> panel = obj;
    tw::Ref<tw::CanvasGroup> dim = semi_fader;
    tw::Tweens::Scale(obj, {kSmall, kSmall, 1}, speed).setOnComplete([panel, dim] {
        if (panel)
            panel->SetActive(false);
        if (dim)
            dim->gameObject()->SetActive(false);
    });
    uisound::Play(SoundEffects::slide_out);
}
