#include "AvatarLook.h"

#include "Palette.h"
#include "raster/Rng.h"

namespace tw::art {

using raster::Color;
using raster::Hex;

namespace {

constexpr Color kSkins[] = {Hex(0xFFDDB8), Hex(0xF3C58E), Hex(0xE0AC6E),
                            Hex(0xC68646), Hex(0x92592C), Hex(0x5E3B22)};
constexpr Color kHairs[] = {Hex(0x1E1B24), Hex(0x4A2C1A), Hex(0x7B4A26),
                            Hex(0xB5602B), Hex(0xE7BE5C), Hex(0xBFC5D0)};
constexpr Color kShirts[] = {Hex(0xFF4F8B), Hex(0xFFC531), Hex(0x2FCB62), Hex(0x5C8EF0),
                             Hex(0x9B6BFF), Hex(0x22B8B0), Hex(0xFF7A45), Hex(0xF4F6FF)};
constexpr Color kScarves[] = {Hex(0x7A4FE0), Hex(0x1FA6A0), Hex(0xC2407E), Hex(0x2F63CF),
                              Hex(0xE0663A)};

}  // namespace

AvatarLook ChooseLook(bool male, int index) {
    raster::Rng rng(0x7a11u + (male ? 0x1000u : 0x2000u) + uint64_t(index) * 7919u);
    AvatarLook look;
    look.male = male;
    // Styles go round in order so each appears about equally often.
    const int style = index % 8;
    look.hair = Hair(style + (male ? 0 : 8));
    // Skin tones step by a stride coprime to 6 so neighbours differ, shifted each round.
    look.skin = kSkins[(index * 5 + index / 8) % 6];
    const int hairPick = rng.Below(11);
    look.hairColour = kHairs[hairPick < 3    ? 0
                             : hairPick < 5  ? 1
                             : hairPick < 7  ? 2
                             : hairPick < 8  ? 3
                             : hairPick < 10 ? 4
                                             : 5];
    look.backdrop = palette::kAccents[(index * 3 + (male ? 0 : 1)) % palette::kAccentCount];
    look.shirt = kShirts[(index * 5 + 2 + (male ? 0 : 3)) % 8];
    look.scarf = kScarves[rng.Below(5)];
    look.mouth = rng.Below(3);
    look.glasses = rng.Unit() < 0.22f;
    look.blush = rng.Unit() < (male ? 0.15f : 0.45f);
    if (male) {
        look.beard = look.hair == Hair::Bald || rng.Unit() < 0.2f;
        look.moustache = !look.beard && rng.Unit() < 0.12f;
        look.cap = look.hair == Hair::Crop && index % 3 == 0;
    } else {
        look.earrings = look.hair != Hair::Scarf && rng.Unit() < 0.45f;
    }
    return look;
}

}  // namespace tw::art
