#include "platform/services/ads/FullScreenAd.h"

#include "platform/services/ads/AdSlot.h"

namespace tw {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, FullScreenAdEvents events)
    : slot_(detail::NewAdSlot(format, std::move(unitId))) {
    slot_->events = std::move(events);
}

FullScreenAd::~FullScreenAd() {
    detail::DestroyAdSlot(*slot_);
}

void FullScreenAd::Load() {
    detail::LoadAdSlot(slot_);
}

void FullScreenAd::Show() {
    detail::ShowAdSlot(slot_);
}

bool FullScreenAd::IsLoaded() const {
    return slot_->status == detail::AdStatus::Loaded;
}

AdFormat FullScreenAd::format() const {
    return slot_->format;
}

const std::string& FullScreenAd::unitId() const {
    return slot_->unitId;
}

}  // namespace tw
