#include "platform/services/ads/BannerAd.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/services/ads/AdSlot.h"

namespace tw {

float BannerAd::AdaptiveHeight(int widthPixels, int screenHeightPixels) {
    // The 320 x 50 shape scaled to the width, and never more than 15% of the screen.
    float h = std::round(widthPixels * 50.f / 320.f);
    return std::max(1.f, std::min(h, std::floor(screenHeightPixels * 0.15f)));
}

BannerAd::BannerAd(std::string unitId, int widthPixels, BannerAdEvents events)
    : slot_(detail::NewAdSlot(AdFormat::Banner, std::move(unitId))) {
    slot_->bannerEvents = std::move(events);
    int screenHeight = World::HasCurrent() ? World::Current().screenHeight : 1920;
    slot_->heightPixels = AdaptiveHeight(widthPixels, screenHeight);
}

BannerAd::~BannerAd() {
    detail::DestroyAdSlot(*slot_);
}

void BannerAd::Load() {
    detail::LoadAdSlot(slot_);
}

void BannerAd::Show() {
    detail::SetBannerHidden(*slot_, false);
}

void BannerAd::Hide() {
    detail::SetBannerHidden(*slot_, true);
}

bool BannerAd::IsLoaded() const {
    return slot_->status == detail::AdStatus::Loaded;
}

bool BannerAd::IsVisible() const {
    return IsLoaded() && !slot_->hidden;
}

float BannerAd::HeightInPixels() const {
    return slot_->heightPixels;
}

}  // namespace tw
