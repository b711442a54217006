/*
 * Turns the JSON of player records into a ranked list of at most ten, and estimates a place for
 * scores below it. BuildTopTen collects the complete records, reads their values as text whatever
 * their JSON type, and hands them to Rank for ordering, numbering and cutting. EstimateRank works
 * apart from that, from the lowest listed score and the number of players.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "online/LeaderboardData.h"
#include "platform/json/Node.h"

namespace {

// The text of a value as the record's writer would print it.
std::string ValueText(tw::json::Node n) {
    switch (n.kind()) {
        case tw::json::Kind::String:
            return std::string(n.GetString());
        case tw::json::Kind::Int:
            return std::to_string(n.GetInt());
        case tw::json::Kind::UInt:
            return std::to_string(n.GetUInt());
        case tw::json::Kind::Double: {
            char buffer[64];
            // Without a format argument to_chars writes the shortest text that reads back as the
            // same double, which fits well within 64 characters.
            auto end = std::to_chars(buffer, buffer + sizeof buffer, n.GetDouble()).ptr;
            return std::string(buffer, end);
        }
        case tw::json::Kind::Bool:
            return n.GetBool() ? "True" : "False";
        default:
            return "";
    }
}

// Accepts a whole decimal number only: "250" and "+250" pass, while "12.5", "12a", an empty text
// and a value beyond 32 bits fail. The plus is skipped by hand because from_chars does not take
// one.
bool ParseInt32(const std::string& text, int32_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

void Rank(std::vector<LeaderboardData>& list) {
    // The stable sort leaves players with equal coins in the order of the records, and each still
    // gets a rank of its own.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.coinsEarned > b.coinsEarned; });
    for (size_t i = 0; i < list.size(); ++i)
        list[i].rank = static_cast<int32_t>(i) + 1;
    // Cut only after sorting, so the ten kept are the highest and not the first ten read.
    if (list.size() > 10)
        list.resize(10);
}

}  // namespace

TopTenDownload BuildTopTen(std::string_view usersJson, const std::string& playerId) {
    TopTenDownload out;
    tw::json::Document doc;
    if (!doc.Parse(usersJson)) {
        out.error = "the player list is not JSON: " + doc.error();
        return out;
    }
    tw::json::Node root = doc.root();
    for (auto m = root.Members(); !m.done(); m.next()) {
        // Counted before any check, so skipped records and the one that stops the loop are
        // included.
        ++out.childrenVisited;
        tw::json::Node child = m.value();
        if (!child.IsObject()) {
            out.error = "the record " + std::string(m.key()) + " is not an object";
            break;
        }
        tw::json::Node name, icon, id, coins;
        bool hasName = false, hasIcon = false, hasId = false, hasCoins = false;
        child.ForEachMember([&](std::string_view key, tw::json::Node value) {
            if (key == "playerName")
                name = value, hasName = true;
            else if (key == "profileIcon")
                icon = value, hasIcon = true;
            else if (key == "userId")
                id = value, hasId = true;
            else if (key == "earnedCoins")
                coins = value, hasCoins = true;
        });
        // A record that lacks one of the four fields is passed over without an error, unlike a
        // malformed one, which ends the loop. What was collected before an error is still ranked
        // and returned beside it.
        if (!(hasName && hasIcon && hasId && hasCoins))
            continue;
        LeaderboardData entry;
        entry.playerName = ValueText(name);
        entry.profileIcon = ValueText(icon);
        entry.userId = ValueText(id);
        if (!ParseInt32(ValueText(coins), entry.coinsEarned)) {
            out.error = "the coins of " + std::string(m.key()) + " are not an integer";
            break;
        }
        // Set before the list is cut, so it can be true for a player who does not end up among the
        // ten.
        if (entry.userId == playerId)
            out.already_exists = true;
        out.list.push_back(std::move(entry));
    }
    Rank(out.list);
    return out;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Values outside the 32-bit range are clamped first, since casting them would be undefined; NaN
// fails the comparison too and gives the minimum.
int32_t NearestEven(float x) {
    const float r = std::nearbyint(x);
    if (!(r > -2147483648.0f && r < 2147483648.0f))
        return r > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Spreads the scores evenly from the lowest listed one down to zero over all players. With lowest
// 1000, total 50 and earned 400, one place is worth 20 coins, so the missing 600 give place 30.
int32_t EstimateRank(int32_t lowest, int32_t earned, int32_t total) {
    // With no listed score there is nothing to scale by: the player is last of the day.
    if (lowest <= 0 || total <= 0)
        return total;
    const float l = static_cast<float>(lowest);
    const float perPlace = l / static_cast<float>(total);
    return NearestEven((l - static_cast<float>(earned)) / perPlace);
}
