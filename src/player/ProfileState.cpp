#include "player/ProfileState.h"

#include "platform/json/Record.h"
#include "platform/json/Writer.h"
#include "player/PGameManager.h"
#include "player/ProfileFields.h"
#include "player/ProfileInfo.h"

// The profile's fields under their names in the live profile; the picture's bytes are counted.
std::string ProfileStateJson(const ProfileInfo& p) {
    tw::json::Writer w;
    w.BeginObject();
    ForEachProfileField([&](const auto& f) {
        if (!f.InLiveProfile())
            return;
        const auto& value = f.Live(p);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::vector<uint8_t>>) {
            w.Key(std::string(f.liveName) + "Bytes").UInt(value.size());
        } else {
            w.Key(f.liveName);
            tw::json::WriteValue(w, value);
        }
    });
    w.EndObject();
    return w.Take();
}

std::string WalletStateJson(const PGameManager& g) {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("current_level_id").Int(g.current_level_id);
    w.Key("gameMode").Int(g.gameMode);
    w.Key("currentLevelNumber").Int(g.currentLevelNumber);
    w.Key("first_load").Bool(g.first_load);
    w.Key("current_gameOpen_count").Int(g.current_gameOpen_count);
    w.Key("registered_gameOpen_count").Int(g.registered_gameOpen_count);
    w.Key("total_top_player").Int(g.total_top_player);
    w.Key("pendingCoins").Int(g.PendingCoins());
    w.Key("pendingGems").Int(g.PendingGems());
    w.EndObject();
    return w.Take();
}
