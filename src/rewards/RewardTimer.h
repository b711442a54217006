// What the two reward timers share: a period on the wall clock whose start is kept in the
// preference store under the timer's own key, as a 64-bit binary date-time in decimal text.
#pragma once

#include <optional>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace rewardtimer {

// Stores the local instant under the key (and writes the store at once).
void StoreStart(const std::string& key, tw::DateTime local);
// The stored instant as local time; nothing without the key or when its text is not such a
// value (the broken key is then dropped).
std::optional<tw::DateTime> StoredStart(const std::string& key);
void Forget(const std::string& key);

}  // namespace rewardtimer
