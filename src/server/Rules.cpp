/*
 * Decides from a path's first keys who may read or write there, and checks user records field by
 * field. The path tests share IsUsers and keep no state. OwnerOf answers from the third key on,
 * while CoversUsers answers for the levels above it, so no path satisfies both.
 */
#include "server/Rules.h"

#include <cstdint>

#include "server/Limits.h"

namespace cloud {

namespace {

size_t Characters(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool IsUsers(const Segments& path) {
    return path.size() >= 2 && path[0] == "UserData" && path[1] == "users";
}

}  // namespace

bool ReadIsOpen(const Segments& path) {
    return (!path.empty() && path[0] == "GameData") || IsUsers(path);
}

std::optional<std::string> OwnerOf(const Segments& path) {
    // "UserData/users/abc/playerName" gives "abc", just as the record itself does;
    // "UserData/users" names no player.
    if (path.size() >= 3 && IsUsers(path))
        return path[2];
    return std::nullopt;
}

bool CoversUsers(const Segments& path) {
    return path.empty() || (path.size() == 1 && path[0] == "UserData") ||
           (path.size() == 2 && IsUsers(path));
}

// Takes the whole record, since a part of one would fail for its missing keys. It returns the
// first problem in the order of the members, and missing keys come last.
std::string RecordProblem(const std::string& id, const tw::json::Node& record) {
    if (!record.IsObject())
        return "a user record is an object";
    bool userId = false, playerName = false, profileIcon = false, earnedCoins = false;
    for (auto m = record.Members(); !m.done(); m.next()) {
        std::string_view key = m.key();
        tw::json::Node v = m.value();
        if (key == "userId") {
            if (!v.IsString() || v.GetString() != id)
                return "userId must be the record's key";
            userId = true;
        } else if (key == "playerName") {
            if (!v.IsString())
                return "playerName must be a text";
            size_t n = Characters(v.GetString());
            if (n < 1 || n > kMaxPlayerNameCharacters)
                return "playerName must have 1 to " + std::to_string(kMaxPlayerNameCharacters) +
                       " characters";
            if (v.GetString().find('#') != std::string_view::npos)
                return "playerName may not hold '#'";
            playerName = true;
        } else if (key == "profileIcon") {
            // Unlike the name, an icon may be empty.
            if (!v.IsString() || Characters(v.GetString()) > kMaxProfileIconCharacters)
                return "profileIcon must be a text of at most " +
                       std::to_string(kMaxProfileIconCharacters) + " characters";
            profileIcon = true;
        } else if (key == "earnedCoins") {
            bool integer = v.kind() == tw::json::Kind::Int || v.kind() == tw::json::Kind::UInt;
            // 2147483648 is refused by the first comparison; a negative number is caught by its
            // own signed test.
            if (!integer || v.GetUInt() > INT32_MAX ||
                (v.kind() == tw::json::Kind::Int && v.GetInt() < 0))
                return "earnedCoins must be an integer from 0 to 2147483647";
            earnedCoins = true;
        } else {
            return "a user record has no key \"" + std::string(key) + "\"";
        }
    }
    if (!userId || !playerName || !profileIcon || !earnedCoins)
        return "a user record needs userId, playerName, profileIcon and earnedCoins";
    return {};
}

}  // namespace cloud
