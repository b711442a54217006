// The game's colours: a night-blue background, lighter blue panels, gold for what matters.
#pragma once

#include "platform/engine/Math.h"

namespace palette {
inline const tw::Color kNight = tw::Color::Hex(0x0B1A3A);
inline const tw::Color kPanel = tw::Color::Hex(0x1F4E9C);
inline const tw::Color kGold = tw::Color::Hex(0xF5C242);
inline const tw::Color kText = tw::Color::Hex(0xF2F5FF);
}  // namespace palette
