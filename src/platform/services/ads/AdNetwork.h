// The ads SDK: initialisation, and what the automation sees of the ad on screen. Ads come
// from a simulated network that behaves like a real one: loads take "ads.loadLatency"
// seconds and fill at the rate "ads.fillRate" (0 to 1), "ads.showFailureRate" of the shows
// fail, a full-screen ad plays for "ads.duration" seconds, and initialisation takes
// "ads.initLatency" seconds (all real time). Every report reaches the game on the SDK's own
// thread; the network answers once per frame, through a driver object it keeps in the world.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/ads/AdTypes.h"

namespace tw {

class AdNetwork {
public:
    // Starts the SDK for the application; `onComplete` is reported once it has started (at
    // once for a later call).
    static void Initialize(const std::string& applicationId, std::function<void()> onComplete);
    static bool IsInitialized();
    static std::string ApplicationId();

    // The full-screen ad on screen, if any.
    static std::optional<AdFormat> Showing();
    // Some live ad of the format has loaded and waits to be shown.
    static bool HasLoaded(AdFormat format);
    // What a viewer does: press the close control, or watch the ad to its end and close it.
    // False when no full-screen ad is showing.
    static bool CloseShowing();
    static bool FinishShowing();
    // The next full-screen show fails to present.
    static void FailNextShow();

    // Answers due loads, plays the ad on screen and hands the frame's reports to the SDK's
    // thread. The driver calls it once per frame with the world's unscaled time.
    static void Pump(double now, double deltaTime);

    // "ad ..." commands of the automation script (see platform/automation/Script.h).
    static void RegisterScriptCommands();

    // Forgets every ad, pending answer, forced failure and the initialisation (tests).
    static void Reset();
};

}  // namespace tw
