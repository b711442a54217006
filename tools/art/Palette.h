// The game's colours: a night-blue stage, lighter blue panels, gold for prizes and the
// player, rose for the opponent, and the few signal colours. Every picture draws from here.
#pragma once

#include "raster/Color.h"

namespace tw::art::palette {

using raster::Color;
using raster::Hex;

// The night stage, darkest first.
inline constexpr Color kNight0 = Hex(0x050B24);
inline constexpr Color kNight1 = Hex(0x0A1846);
inline constexpr Color kNight2 = Hex(0x12286E);
inline constexpr Color kNight3 = Hex(0x1C3C96);
// Outlines and the darkest shading of every sticker-style picture.
inline constexpr Color kInk = Hex(0x0B1538);

// Panels.
inline constexpr Color kPanel = Hex(0x2F63CF);
inline constexpr Color kPanelLight = Hex(0x5C8EF0);
inline constexpr Color kPanelEdge = Hex(0x9CC0FF);
inline constexpr Color kPanelDark = Hex(0x1B3A8A);
inline constexpr Color kPanelDeep = Hex(0x12296A);

// Gold: prizes, the lit rung, the player.
inline constexpr Color kGold = Hex(0xFFC531);
inline constexpr Color kGoldLight = Hex(0xFFE58C);
inline constexpr Color kGoldDark = Hex(0xE0900C);
inline constexpr Color kGoldDeep = Hex(0x9E5A06);

// Rose: the opponent.
inline constexpr Color kRose = Hex(0xFF4F8B);
inline constexpr Color kRoseLight = Hex(0xFFA3C2);
inline constexpr Color kRoseDark = Hex(0xC42A60);

// Signals.
inline constexpr Color kGreen = Hex(0x2FCB62);
inline constexpr Color kGreenLight = Hex(0x93F2B0);
inline constexpr Color kGreenDark = Hex(0x178A43);
inline constexpr Color kRed = Hex(0xF2455B);
inline constexpr Color kRedLight = Hex(0xFF9AA6);
inline constexpr Color kRedDark = Hex(0xAE2137);

// Metals of the chest tiers.
inline constexpr Color kSilver = Hex(0xD3DDEA);
inline constexpr Color kSilverLight = Hex(0xF4F8FD);
inline constexpr Color kSilverDark = Hex(0x8C9DB5);
inline constexpr Color kBronze = Hex(0xDB8A4C);
inline constexpr Color kBronzeLight = Hex(0xF4BC88);
inline constexpr Color kBronzeDark = Hex(0x97532A);

// Neutrals.
inline constexpr Color kWhite = Hex(0xFFFFFF);
inline constexpr Color kCream = Hex(0xFFF4DC);
inline constexpr Color kMist = Hex(0xDCE6FA);
inline constexpr Color kGrey = Hex(0x8A96B3);

// Gems, one per gem kind of the item table.
inline constexpr Color kGemRed = Hex(0xFF3B5C);
inline constexpr Color kGemBlue = Hex(0x35B6FF);
inline constexpr Color kGemGreen = Hex(0x2EE08A);
inline constexpr Color kGemPurple = Hex(0xB063FF);

// Accent hues for things that come in many (avatar backdrops, language and pack badges).
inline constexpr Color kAccents[] = {
    Hex(0x2F63CF), Hex(0x7A4FE0), Hex(0x1FA6A0), Hex(0xE0663A),
    Hex(0xC2407E), Hex(0x3F8F3A), Hex(0xD49A1A), Hex(0x4E5FD6),
};
inline constexpr int kAccentCount = sizeof(kAccents) / sizeof(kAccents[0]);

}  // namespace tw::art::palette
