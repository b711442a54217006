#include "home/UiGroupFader.h"

#include "platform/engine/Tween.h"
#include "services/GameManager.h"

bool UiGroupFader::RemovesBanner(const std::string& objectName) {
    return objectName == "GoBack_Home" || objectName == "ProfileScreen" ||
           objectName == "LeaderboardScreen";
}

void UiGroupFader::OnLoad() {
    if (GameManager* manager = GameManager::Instance.get()) {
        if (RemovesBanner(name()))
            manager->DestroyBanner();
        else
            manager->ShowBanner();
    }
    tw::Ref<UiGroupFader> self = this;
    fadingOut_ = 0;
    for (auto& group : currentCanvas) {
        if (!group)
            continue;
        ++fadingOut_;
        tw::GameObject* obj = group->gameObject();
        tw::Tweens::Cancel(obj);
        tw::Tweens::Alpha(obj, 0, fadeOutTime).setEase(tw::Ease::InExpo).setOnComplete([self] {
            if (self && --self->fadingOut_ == 0)
                self->SwitchOver();
        });
    }
    if (fadingOut_ == 0)
        SwitchOver();
}

// Once the current groups are clear: the switches, the next groups in, the current ones off.
void UiGroupFader::SwitchOver() {
    for (auto& pair : active_inactive)
        if (pair.obj)
            pair.obj->SetActive(pair.active);
    for (auto& group : nextCanvas) {
        if (!group)
            continue;
        tw::GameObject* obj = group->gameObject();
        tw::Tweens::Cancel(obj);
        obj->SetActive(true);
        group->alpha = 0;
        tw::Tweens::Alpha(obj, 1, fadeInTime).setEase(tw::Ease::InExpo);
    }
    for (auto& group : currentCanvas) {
        if (!group)
            continue;
        bool alsoNext = false;
        for (auto& next : nextCanvas)
            alsoNext = alsoNext || next == group;
        if (!alsoNext)
            group->gameObject()->SetActive(false);
    }
}
