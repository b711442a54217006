#include "shell/MenuSlider.h"

#include "platform/engine/Tween.h"
#include "shell/UIScaler.h"
#include "shell/UiSounds.h"

void MenuSlider::SlideIn(tw::GameObject* gObj, SoundEffects sound) {
    if (!gObj)
        return;
    uisound::Play(sound);
    tw::Tweens::Cancel(gObj);
    gObj->SetActive(true);
    tw::Tweens::MoveLocalX(gObj, 0, animationSpeed).setEase(tw::Ease::OutBack);
    lastSlidIn = gObj;
}

void MenuSlider::SlideInMenu(tw::GameObject* gObj) {
    SlideIn(gObj, SoundEffects::bigSlide_in);
}

void MenuSlider::SlideInLevel(tw::GameObject* gObj) {
    SlideIn(gObj, SoundEffects::bigSlide_out);
}

void MenuSlider::SlideOut(tw::GameObject* gObj, float direction) {
    if (!gObj)
        return;
    const float width = uiScaler ? uiScaler->Working().x : 1080.f;
    tw::Tweens::Cancel(gObj);
    tw::Ref<tw::GameObject> target = gObj;
    tw::Tweens::MoveLocalX(gObj, direction * width, animationSpeed)
        .setEase(tw::Ease::OutBack)
        .setOnComplete([target] {
            if (target)
                target->SetActive(false);
        });
    lastSlidOut = gObj;
}

void MenuSlider::SlideLeft(tw::GameObject* gObj) {
    SlideOut(gObj, -1);
}

void MenuSlider::SlideRight(tw::GameObject* gObj) {
    SlideOut(gObj, 1);
}
