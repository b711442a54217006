#include "player/ProfileState.h"

#include "platform/json/Record.h"
#include "platform/json/Writer.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"

namespace {

template <class List>
void Numbers(tw::json::Writer& w, const char* key, const List& list) {
    w.Key(key).BeginArray();
    for (auto v : list)
        w.Int(v);
    w.EndArray();
}

template <class List>
void Texts(tw::json::Writer& w, const char* key, const List& list) {
    w.Key(key).BeginArray();
    for (const auto& v : list)
        w.String(v);
    w.EndArray();
}

}  // namespace

std::string ProfileStateJson(const ProfileInfo& p) {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("id").String(ProfileInfo::id);
    w.Key("singleTotalPoints").Int(p.singleTotalPoints);
    w.Key("multiplayerscore").Int(p.multiplayerscore);
    w.Key("userId").String(p.userId);
    w.Key("playerName").String(p.playerName);
    w.Key("genName").String(p.genName);
    w.Key("countryFlag").String(p.countryFlag);
    w.Key("profileIcon").String(p.profileIcon);
    w.Key("selectedIconId").String(p.selectedIconId);
    w.Key("currentprofileicon").Int(p.currentprofileicon);
    w.Key("profileiconinteger").Int(p.profileiconinteger);
    w.Key("totalLevelsUnlocked").Int(p.totalLevelsUnlocked);
    w.Key("test").Int(p.test);
    w.Key("totalLevelsUnlockedmode2").Int(p.totalLevelsUnlockedmode2);
    w.Key("gamePlayedCount").Int(p.gamePlayedCount);
    w.Key("correctQuestions").Int(p.correctQuestions);
    Texts(w, "avatarData", p.avatarData);
    w.Key("playerLevel").Int(p.playerLevel);
    w.Key("prevLevel").Int(p.prevLevel);
    w.Key("playerCash").Int(p.playerCash);
    w.Key("earnedCoins").Int(p.earnedCoins);
    w.Key("playerGem").Int(p.playerGem);
    w.Key("playerXP").Int(p.playerXP);
    w.Key("playerRank").Int(p.playerRank);
    w.Key("prevRank").Int(p.prevRank);
    w.Key("prevEarned").Int(p.prevEarned);
    w.Key("todays_spins").Int(p.todays_spins);
    w.Key("musicAudio").Int(p.musicAudio);
    w.Key("gameAudio").Int(p.gameAudio);
    w.Key("current_Language").String(p.current_Language);
    w.Key("first_load").Bool(p.first_load);
    w.Key("gameplayRated").Bool(p.gameplayRated);
    w.Key("levelOptions");
    tw::json::WriteValue(w, p.levelOptions);
    Texts(w, "completed_achievements", p.completed_achievements);
    Numbers(w, "heartRemainingOfLevel", p.heartRemainingOfLevel);
    Numbers(w, "currentScoreofLevel", p.currentScoreofLevel);
    Numbers(w, "heartRemainingOfLevelmode2", p.heartRemainingOfLevelmode2);
    Numbers(w, "currentScoreOfLevelmode2", p.currentScoreOfLevelmode2);
    Numbers(w, "expertPower", p.expertPower);
    Texts(w, "expertName", p.expertName);
    w.Key("audienceVoteCount").Int(p.audienceVoteCount);
    w.Key("shuffleCount").Int(p.shuffleCount);
    w.Key("fiftyFiftyCount").Int(p.fiftyFiftyCount);
    w.Key("expertSuggestCount").Int(p.expertSuggestCount);
    w.Key("expertsUnlocked").Int(p.expertsUnlocked);
    w.Key("mysteryBoxCount").Int(p.mysteryBoxCount);
    w.Key("mysteryBoxList");
    tw::json::WriteValue(w, p.mysteryBoxList);
    w.Key("picture_uploaded").String(p.picture_uploaded);
    w.Key("prevProfileBytes").UInt(p.prevProfile.size());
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
