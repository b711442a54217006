// The home screen's banner: asked for when the screen starts; HideBanner is a scene control.
#pragma once

#include "platform/engine/Component.h"

class MainPageBannerIntegrator : public tw::Component {
public:
    void HideBanner();

protected:
    void Start() override;
};
