// The palette's colours grouped into the three-shade tones of the sticker style.
#pragma once

#include "Palette.h"
#include "Style.h"

namespace tw::art::tones {

namespace p = palette;

inline constexpr Tone kGold{p::kGold, p::kGoldLight, p::kGoldDark};
inline constexpr Tone kRose{p::kRose, p::kRoseLight, p::kRoseDark};
inline constexpr Tone kBlue{p::kPanel, p::kPanelLight, p::kPanelDark};
inline constexpr Tone kSky{p::kPanelLight, p::Hex(0x9CC0FF), p::kPanel};
inline constexpr Tone kDeep{p::kPanelDark, p::kPanel, p::kPanelDeep};
inline constexpr Tone kGreen{p::kGreen, p::kGreenLight, p::kGreenDark};
inline constexpr Tone kRed{p::kRed, p::kRedLight, p::kRedDark};
inline constexpr Tone kSilver{p::kSilver, p::kSilverLight, p::kSilverDark};
inline constexpr Tone kBronze{p::kBronze, p::kBronzeLight, p::kBronzeDark};
inline constexpr Tone kWhite{p::kWhite, p::kWhite, p::kMist};
inline constexpr Tone kGrey{p::Hex(0x6F7C9C), p::Hex(0x98A3BF), p::Hex(0x4D5876)};

}  // namespace tw::art::tones
