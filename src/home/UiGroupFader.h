// A switch between screens of the home screen: the current groups fade out, a list of objects
// is switched on or off, and the next groups fade in. Switching to the profile or leaderboard
// screen, or back home, removes the banner advert; any other switch asks for it.
#pragma once

#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

class UiGroupFader : public tw::Component {
public:
    struct ActiveInactive {
        tw::Ref<tw::GameObject> obj;
        bool active = false;
    };

    std::vector<tw::Ref<tw::CanvasGroup>> currentCanvas;
    std::vector<tw::Ref<tw::CanvasGroup>> nextCanvas;
    std::vector<ActiveInactive> active_inactive;
    float fadeOutTime = 0.2f;
    float fadeInTime = 0.2f;

    void OnLoad();
    // Whether a switch on an object of this name removes the banner.
    static bool RemovesBanner(const std::string& objectName);

private:
    void SwitchOver();
    int fadingOut_ = 0;
};
