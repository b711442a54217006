#include "player/ProfileFields.h"

#include <algorithm>

void CopyToRecord(const ProfileInfo& profile, PlayerStat& record) {
    static const PlayerStat kCreation;
    ForEachProfileField([&](const auto& f) {
        auto& to = record.*f.record;
        if (!f.InLiveProfile()) {
            to = kCreation.*f.record;
            return;
        }
        to = f.Live(profile);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(to)>, std::array<int32_t, 12>>) {
            // Entries 0 to the level reached, inclusive; the rest are 0.
            if (f.reach) {
                const auto kept = std::clamp<int64_t>(int64_t{profile.*f.reach} + 1, 0,
                                                      static_cast<int64_t>(to.size()));
                std::fill(to.begin() + kept, to.end(), 0);
            }
        }
    });
    record.otherFormEmpties.clear();
}

void RestoreFromRecord(const PlayerStat& record, ProfileInfo& profile, Restore phase) {
    ForEachProfileField([&](const auto& f) {
        if (f.InLiveProfile() && (f.restore == phase || f.restore == Restore::Both))
            f.Live(profile) = record.*f.record;
    });
}
