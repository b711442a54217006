// The game screen's ad companion: asks for a fresh interstitial when the screen starts and
// counts the answers given while it exists (no ad decision reads the count).
#pragma once

#include "platform/engine/Component.h"

class AdsViewerInGameScene : public tw::Component {
public:
    int answersGiven = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int connection_ = 0;
};
