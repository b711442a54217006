// The save record's binary form: PlayerStat and its nested records as .NET-serialized classes of
// the game's library, lists as generic list objects and arrays as arrays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/PlayerStat.h"

// The library that the stream names as the home of the record classes.
inline constexpr std::string_view kPlayerStatLibrary =
    "Tarnwick, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stream of one record, rooted at a PlayerStat class. Empty only when the record cannot be
// encoded at all (a text or picture of 2 GiB or more).
std::string SerializePlayerStat(const PlayerStat& stat);
// The same into `out` (replacing what it held), so that a caller saving again and again can
// keep one buffer; false when the record cannot be encoded.
bool SerializePlayerStat(const PlayerStat& stat, std::string& out);

// The record in a stream; nothing when the stream is malformed or its root is not a PlayerStat
// whose members all hold values of their types (a null text or list reads as empty, a null
// picture as none, a null array as the record's creation values; arrays must have their fixed
// lengths). Members are found by name, and members the record does not know are ignored.
// Empty values the stream wrote in their other form are noted in otherFormEmpties, so that
// serializing the record gives them that form again.
std::optional<PlayerStat> DeserializePlayerStat(std::string_view bytes);
