#include "ads/GetCoinsButton.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/ui/Controls.h"
#include "player/PGameManager.h"
#include "services/GameManager.h"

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
    gm->ShowRewarded(ad::GetCoinsByWatchingAds{});
}

void GetCoinsButton::PayReward() {
    GetCoinsButton* button = tw::FindObjectOfType<GetCoinsButton>();
    PGameManager* wallet = PGameManager::instance.get();
    if (!button || !wallet || button->coins <= 0)
        return;
    wallet->AddCoinCaller(button->coins, "watch_ad", true, true);
}
