#include "ads/AdsViewerInGameScene.h"

#include "ads/AdRouteTargets.h"
#include "services/GameManager.h"

void AdsViewerInGameScene::Awake() {
    if (auto* answers = AdRouteTargets::Current().AnswerClicked())
        connection_ = answers->Connect(this, [this](bool) { ++answersGiven; });
}

void AdsViewerInGameScene::Start() {
    if (auto* gm = GameManager::Instance.get())
        gm->LoadInterStitialAd();
}

void AdsViewerInGameScene::OnDestroy() {
    if (auto* answers = AdRouteTargets::Current().AnswerClicked())
        answers->Disconnect(connection_);
}
