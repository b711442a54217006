// A screen without a banner: 2.5 seconds after the screen starts, the banner is destroyed.
#pragma once

#include "platform/engine/Component.h"

class BannerAdDisabler : public tw::Component {
protected:
    void Start() override;

private:
    tw::Routine DestroyBannerLater();
};
