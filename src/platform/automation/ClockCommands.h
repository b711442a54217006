// The wall clock under the player's control, for play-testing the rewards that live on it: a
// run may start at a chosen local date and time, and the automation script sets or advances
// the clock, which otherwise runs on with the frames.
//
//   clock set YYYY-MM-DD HH:MM[:SS]   the local time is now this
//   clock advance SPAN                 moves the clock on (3h, 30m, 45s, 2d, or 1h30m)
//   clock                              answers with the local time
#pragma once

#include <optional>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace tw {

// "2026-03-02 10:00", "2026-03-02T10:00:30": a local time; nothing for other text.
std::optional<DateTime> ParseClockTime(const std::string& text);
// "3h", "30m", "45s", "2d", "1h30m": nothing for other text.
std::optional<TimeSpan> ParseClockSpan(const std::string& text);
// Installs a clock in the machine's zone at this local time, running on with the world.
void StartClockAt(DateTime local);
void RegisterClockCommands();

}  // namespace tw
