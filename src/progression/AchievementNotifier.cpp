#include "progression/AchievementNotifier.h"

#include "widgets/Popper.h"

void AchievementNotifier::Show() {
    tw::GameObject* obj = gameObject();
    if (obj->activeSelf()) {
        slidUp_ = true;  // a restart, not a leave
        obj->SetActive(false);
    }
    obj->SetActive(true);
}

void AchievementNotifier::OnEnable() {
    slidUp_ = false;
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown());
}

void AchievementNotifier::OnDisable() {
    // Sent away before its time (the screen closes, or it restarts): it leaves by sliding up.
    if (!slidUp_)
        if (Popper* slide = popper.get())
            slide->SlideUp();
}

tw::Routine AchievementNotifier::CountDown() {
    float left = countDown;
    while (left > 0) {
        co_await tw::NextFrame();
        left -= static_cast<float>(tw::Time::deltaTime());
    }
    slidUp_ = true;
    if (Popper* slide = popper.get())
        slide->SlideUp();
}
