// The rules of the mystery boxes as plain functions: what a box pays, how the slots are laid
// out by the number of boxes, how stored times read back and how times left are written.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace boxrules {

// 0 gold, 1 silver, 2 bronze.
enum class Chest { Gold = 0, Silver = 1, Bronze = 2 };

struct Ranges {
    int minCoins = 50, maxCoins = 100;
    int minGems = 5, maxGems = 10;
    int minHints = 2, maxHints = 5;
};

struct Draw {
    int coins = 0, gems = 0, hints = 0;
    int hintKind = 0;  // 0 audience vote, 1 expert advice, 2 fifty-fifty, 3 change question
};

// Gold 1, silver 2, bronze (and any other type) 3.
int Divisor(int chestType);
// Coins, gems and lifelines from min/f to max/f - 1 each (integer division by the chest's
// divisor), then a lifeline kind from 0 to 3.
Draw DrawRewards(int chestType, const Ranges& ranges);

// The gems the finish button names for the minutes left: a tenth of them, at least 1.
int FinishGems(double minutesLeft);

struct SlotLayout {
    std::array<bool, 4> shown{};
    std::array<float, 4> scale{};
};
SlotLayout LayoutFor(int boxCount);

// A time the profile stores for a box, read with the device culture; nothing when the text
// no longer reads as one (a changed culture, an edited file). Local kind.
std::optional<tw::DateTime> ReadTime(const std::string& text);
std::string WriteTime(tw::DateTime local);

// "hh:mm:ss" of a time left (never below zero).
std::string TimeLeftText(tw::TimeSpan left);
// The unlocking time of a box not yet started: "03:00:00" with two digits for the hours, or
// "3:00:00" as the popup shows it while another box opens.
std::string HoursText(int hours, bool twoDigits);

}  // namespace boxrules
