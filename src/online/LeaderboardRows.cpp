/*
 * Fills the rows of the leaderboard from a list entry or from the player's local data. AssignValue
 * compares the entry's id with the profile's and hands a match to PlayerAssign, which takes icon
 * and name from the game manager and coins from the profile. PlayerLBPrefab fills the separate
 * player row in the same way, but takes the name from the profile. Coins pass through the same
 * amount formatter in both.
 */
#include "online/LeaderboardRows.h"

#include "online/AvatarCode.h"
#include "player/PGameManager.h"
#include "player/ProfileManager.h"
#include "services/GameManager.h"

namespace {
ProfileInfo* Profile() {
    ProfileManager* pm = ProfileManager::Instance();
    return pm ? pm->_ProfileInfo.get() : nullptr;
}
int Balance() {
    ProfileInfo* p = Profile();
    return p ? p->playerCash : 0;
}
void SetText(const tw::Ref<tw::Text>& t, const std::string& s) {
    if (t)
        t->text = s;
}
}  // namespace

void LeaderboardPrefabHandler::AssignValue(const LeaderboardData& lb, int rank,
                                           const std::string& imgCode) {
    if (blueFrame && frame)
        frame->sprite = blueFrame;
    ProfileInfo* profile = Profile();
    // The player's own entry is drawn from local data, so it shows the current balance even if the
    // downloaded record is older.
    if (profile && lb.userId == profile->userId) {
        PlayerAssign(rank, true);
        if (greenFrame && frame)
            frame->sprite = greenFrame;
        return;
    }
    SetText(rankTxt, std::to_string(rank));
    SetText(playerTxt, lb.playerName);
    SetText(coinTxt, PGameManager::ReturnConvertedAmount(lb.coinsEarned));
    // When the code yields no picture, the image keeps the sprite it had.
    if (auto picture = AvatarPicture(imgCode); picture && pImg)
        pImg->sprite = *picture;
}

void LeaderboardPrefabHandler::PlayerAssign(int rank, bool all) {
    if (greenFrame && frame)
        frame->sprite = greenFrame;
    SetText(rankTxt, std::to_string(rank));
    if (!all)
        return;
    GameManager* manager = GameManager::Instance.get();
    if (manager && pImg)
        pImg->sprite = manager->playerProfileIcon;
    SetText(playerTxt, manager ? manager->playerName : "");
    SetText(coinTxt, PGameManager::ReturnConvertedAmount(Balance()));
}

// The code "player" selects the player's own icon and ignores `male`; other codes go to
// FolderPicture.
void PlayerLBPrefab::Initialize(int rank, bool male, const std::string& imgCode) {
    if (pImg) {
        GameManager* manager = GameManager::Instance.get();
        pImg->sprite = imgCode == "player" ? (manager ? manager->playerProfileIcon : nullptr)
                                           : FolderPicture(male, imgCode);
    }
    SetText(rankTxt, std::to_string(rank));
    ProfileInfo* profile = Profile();
    SetText(playerTxt, profile ? profile->playerName : "");
    SetText(coinTxt, PGameManager::ReturnConvertedAmount(Balance()));
}
