// The home screen's small actions: sharing the game, asking for a review and opening the
// privacy policy.
#pragma once

#include <string>

#include "platform/engine/World.h"

class MainPageManager : public tw::Component {
public:
    // "I'm playing this amazing and addictive Tarnwick game. \n" and the store page address.
    static std::string ShareText();

    void OnShareClicked();
    // The review flow of the object "inAppAndroid".
    void OnRateUsClicked();
    // The content's privacy-policy address in the browser.
    void OnPrivacyClicked();
    // Shares the text at the end of the frame.
    void AppShare();

private:
    tw::Routine ShareAtEndOfFrame();
};
