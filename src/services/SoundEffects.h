// The identifiers of the interface and reward sounds, played through SoundManager.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class SoundEffects : int32_t {
    click_audio = 0,
    coin_audio = 1,
    change_level = 2,
    slide_in = 3,
    slide_out = 4,
    bigSlide_in = 5,
    bigSlide_out = 6,
    spinner = 7,
    error = 8,
    opponent_found = 9,
    addCoin = 10,
    deductCoin = 11,
    newChallenges = 12,
    achievementCompleted = 13,
    success = 14,
    addGem = 15,
    removeGem = 16,
    updateRank = 17,
    degradeRank = 18,
    winAudio = 19,
    drawAudio = 20,
    loseAudio = 21,
    addHint = 22,
};

// Every identifier's name, in value order.
inline constexpr std::array<std::string_view, 23> kSoundEffectNames = {
    "click_audio",   "coin_audio",
    "change_level",  "slide_in",
    "slide_out",     "bigSlide_in",
    "bigSlide_out",  "spinner",
    "error",         "opponent_found",
    "addCoin",       "deductCoin",
    "newChallenges", "achievementCompleted",
    "success",       "addGem",
    "removeGem",     "updateRank",
    "degradeRank",   "winAudio",
    "drawAudio",     "loseAudio",
    "addHint",
};

// The identifier of a name; none for a name that is not one.
inline std::optional<SoundEffects> SoundEffectNamed(std::string_view name) {
    for (size_t i = 0; i < kSoundEffectNames.size(); ++i)
        if (kSoundEffectNames[i] == name)
            return static_cast<SoundEffects>(i);
    return std::nullopt;
}
