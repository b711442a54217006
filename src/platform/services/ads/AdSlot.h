// Inside the simulated ad network: the shared state of one ad object and the operations the
// ad classes use. Main thread only; reports leave through QueueReport.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/services/ads/AdTypes.h"

namespace tw::detail {

enum class AdStatus { Idle, Loading, Loaded, Showing, Spent, Destroyed };

struct AdSlot {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    AdStatus status = AdStatus::Idle;
    double loadDue = 0;  // unscaled world time at which a load is answered

    FullScreenAdEvents events;
    double remaining = 0;  // seconds of the ad still to play while it is showing
    bool watched = false;  // played to its end

    BannerAdEvents bannerEvents;
    float heightPixels = 0;
    bool hidden = false;

    Ref<GameObject> view;  // the panel or strip on the ad canvas
};

std::shared_ptr<AdSlot> NewAdSlot(AdFormat format, std::string unitId);
void LoadAdSlot(const std::shared_ptr<AdSlot>& slot);
void ShowAdSlot(const std::shared_ptr<AdSlot>& slot);
// The viewer closed the ad on screen.
void CloseAdSlot(AdSlot& slot);
void DestroyAdSlot(AdSlot& slot);
void SetBannerHidden(AdSlot& slot, bool hidden);
// A report for the game, delivered on the SDK's thread at the end of this frame's pump.
void QueueReport(std::function<void()> report);

}  // namespace tw::detail
