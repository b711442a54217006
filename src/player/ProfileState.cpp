#include "player/ProfileState.h"

#include "platform/json/Record.h"
#include "platform/json/Writer.h"
#include "player/PGameManager.h"
#include "player/ProfileInfo.h"

// The profile's fields as the state dump writes them: all but the picture's bytes, which it
// counts.
TW_JSON_FIELDS(ProfileInfo, singleTotalPoints, multiplayerscore, userId, playerName, genName,
               countryFlag, profileIcon, selectedIconId, currentprofileicon, profileiconinteger,
               totalLevelsUnlocked, test, totalLevelsUnlockedmode2, gamePlayedCount,
               correctQuestions, avatarData, playerLevel, prevLevel, playerCash, earnedCoins,
               playerGem, playerXP, playerRank, prevRank, prevEarned, todays_spins, musicAudio,
               gameAudio, current_Language, first_load, gameplayRated, levelOptions,
               completed_achievements, heartRemainingOfLevel, currentScoreofLevel,
               heartRemainingOfLevelmode2, currentScoreOfLevelmode2, expertPower, expertName,
               audienceVoteCount, shuffleCount, fiftyFiftyCount, expertSuggestCount,
               expertsUnlocked, mysteryBoxCount, mysteryBoxList, picture_uploaded)

std::string ProfileStateJson(const ProfileInfo& p) {
    tw::json::Writer w;
    w.BeginObject();
    w.Key("id").String(ProfileInfo::id);
    tw::json::WriteFields(w, p);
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
