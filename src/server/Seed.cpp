#include "server/Seed.h"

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
