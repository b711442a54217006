#include "widgets/Popper.h"

#include "platform/engine/Tween.h"
#include "services/UiSounds.h"
#include "widgets/UIScaler.h"

namespace {

constexpr tw::Vec3 kClosed{-7 * Popper::kWorldUnit, 0, 0};

}  // namespace

void Popper::OnEnable() {
    fadingOut_ = false;
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    tw::Tweens::MoveLocal(obj, {0, 0, 0}, speed).setEase(tw::Ease::OutExpo);
    if (playAudio)
        uisound::Play(SoundEffects::slide_in);
    if (tw::CanvasGroup* dim = semi_fader.get()) {
        tw::GameObject* dimObj = dim->gameObject();
        tw::Tweens::Cancel(dimObj);
        dimObj->SetActive(true);
        dim->alpha = 0;
        tw::Tweens::Alpha(dimObj, faderOpacity, faderSpeed);
    }
}

void Popper::OnDisable() {
    tw::CanvasGroup* dim = semi_fader.get();
    if (dim && dim->gameObject()->activeSelf() && !fadingOut_)
        FaderOut();
}

void Popper::FaderOut() {
    tw::CanvasGroup* dim = semi_fader.get();
    if (!dim)
        return;
    fadingOut_ = true;
    tw::GameObject* dimObj = dim->gameObject();
    tw::Tweens::Cancel(dimObj);
    tw::Ref<tw::GameObject> target = dimObj;
    // Hidden once clear: a clear dimming would still catch presses.
    tw::Tweens::Alpha(dimObj, 0, faderSpeed).setOnComplete([target] {
        if (target)
            target->SetActive(false);
    });
}

float Popper::ScreenHeight() const {
    return uiScaler ? uiScaler->Working().y : 1920.f;
}

void Popper::Leave(tw::Tween tween) {
    tw::Ref<tw::GameObject> target = gameObject();
    tween.setOnComplete([target] {
        if (target)
            target->SetActive(false);
    });
    uisound::Play(SoundEffects::slide_out);
}

void Popper::Close() {
    FaderOut();
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    Leave(tw::Tweens::MoveLocal(obj, kClosed, speed).setEase(tw::Ease::OutQuint));
}

void Popper::SlideDown() {
    FaderOut();
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    Leave(tw::Tweens::MoveLocalY(obj, -ScreenHeight(), speed).setEase(tw::Ease::OutQuint));
}

void Popper::SlideUp() {
    FaderOut();
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    Leave(tw::Tweens::MoveLocalY(obj, ScreenHeight(), speed).setEase(tw::Ease::OutQuint));
}

void Popper::CloseReset() {
    tw::GameObject* obj = gameObject();
    tw::Tweens::Cancel(obj);
    obj->transform.anchoredPosition = kClosed;
    if (tw::CanvasGroup* dim = semi_fader.get()) {
        tw::Tweens::Cancel(dim->gameObject());
        dim->alpha = 0;
        dim->gameObject()->SetActive(false);
    }
    obj->SetActive(false);
}
