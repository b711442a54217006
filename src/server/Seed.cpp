#include "server/Seed.h"

#include <charconv>
#include <optional>

#include "platform/json/Node.h"
#include "server/Limits.h"
#include "server/Secrets.h"
#include "server/Writes.h"

namespace cloud {

namespace {

// The first player: a small score, so that players who have won a match or two reach it.
constexpr const char* kFirstPlayerId = "TarnwickHost";
constexpr const char* kFirstPlayer =
    R"({"userId":"TarnwickHost","playerName":"Tarnwick","profileIcon":"","earnedCoins":100})";

// The member `key` of an object node, if it has one.
std::optional<tw::json::Node> Member(tw::json::Node object, std::string_view key) {
    for (auto m = object.Members(); !m.done(); m.next())
        if (m.key() == key)
            return m.value();
    return std::nullopt;
}

// A content document holds its version as a plain number; the game's version check reads the
// cloud's copy as a text whose second "/"-separated piece is that number, written with a point
// ("content/1.0"). None when the document has no numeric version to convert.
std::optional<std::string> VersionText(tw::json::Node content) {
    auto settings = Member(content, "settings");
    if (!settings || !settings->IsObject())
        return std::nullopt;
    auto version = Member(*settings, "version");
    if (!version)
        return std::nullopt;
    const tw::json::Kind kind = version->kind();
    if (kind != tw::json::Kind::Int && kind != tw::json::Kind::UInt &&
        kind != tw::json::Kind::Double)
        return std::nullopt;
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, version->GetDouble());
    std::string number(digits, ec == std::errc() ? end : digits);
    if (number.find_first_of(".e") == std::string::npos)
        number += ".0";
    return "\"content/" + number + "\"";
}

}  // namespace

std::string Seed(Storage& storage, const std::string& content, bool onlyIfEmpty) {
    tw::json::Document doc;
    if (!doc.Parse(content))
        throw Refusal(400, "the content document is not JSON: " + doc.error());
    if (!doc.root().IsObject())
        throw Refusal(400, "the content document is not a JSON object");
    tw::json::Document player;
    player.Parse(kFirstPlayer);

    std::string done;
    auto tx = storage.Begin();
    if (!onlyIfEmpty || !tx->Get("GameData")) {
        ApplyChanges(*tx, {{{"GameData"}, doc.root()}});
        done += "content stored at GameData";
        if (auto text = VersionText(doc.root())) {
            tw::json::Document version;
            version.Parse(*text);
            ApplyChanges(*tx, {{{"GameData", "settings", "version"}, version.root()}});
            done += " with version " + *text;
        }
    }
    if (tx->Subtree("UserData/users").size() <= 1) {
        ApplyChanges(*tx, {{{"UserData", "users", kFirstPlayerId}, player.root()}});
        done += std::string(done.empty() ? "" : "; ") + "first player record stored";
    }
    tx->Commit();
    // Nobody holds the first player's secret, so nobody can claim, change or remove it.
    storage.AddClaim(kFirstPlayerId, HashHex(NewSecret()));
    return done.empty() ? "nothing to seed" : done;
}

}  // namespace cloud
