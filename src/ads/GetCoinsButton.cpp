#include "ads/GetCoinsButton.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "shell/GameManager.h"

void GetCoinsButton::Start() {
    if (auto* button = GetComponent<tw::Button>())
        button->onClick.Connect(this, [this] { OnClick(); });
    else
        tw::Debug::Log("GetCoinsButton on " + gameObject()->name + " has no button");
}

void GetCoinsButton::OnClick() {
    auto* gm = GameManager::Instance.get();
    if (!gm)
        return;
    gm->getCoinsByWatchingAds = true;
    gm->ShowRewarded();
}
