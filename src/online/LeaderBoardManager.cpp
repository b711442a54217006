/*
 * Shows the downloaded top ten with the player placed among them. OnLeaderBoardClicked opens the
 * panel and starts the download; InstantiateLeaderBoard then reads the cloud client's lbDataList,
 * works out the player's place, updates or removes the player's cloud record and builds the rows.
 * Whether that record already existed decides if an extra row for the player is put in. The
 * resulting rank is saved in the profile.
 */
#include "online/LeaderBoardManager.h"

#include <algorithm>

#include "online/CloudFetchUser.h"
#include "online/LeaderboardRows.h"
#include "player/ProfileManager.h"
#include "player/SaveManager.h"
#include "services/GameManager.h"

namespace {
ProfileInfo* Profile() {
    ProfileManager* pm = ProfileManager::Instance();
    return pm ? pm->_ProfileInfo.get() : nullptr;
}
}  // namespace

void LeaderBoardManager::Start() {
    if (!gameManager)
        gameManager = GameManager::Instance;
    ProfileManager* pm = ProfileManager::Instance();
    ProfileInfo* profile = Profile();
    if (!pm || !profile)
        return;
    // "#" may not stand in a player id or name of the cloud's records, and a record's name is
    // never empty.
    if (profile->userId.find('#') != std::string::npos)
        pm->NewUserId();
    if (profile->playerName.empty() || profile->playerName.find('#') != std::string::npos)
        pm->NewPlayerName();
}

// The loading indicator stays on until InstantiateLeaderBoard turns it off.
void LeaderBoardManager::OnLeaderBoardClicked() {
    if (loading)
        loading->SetActive(true);
    if (leaderboardPanel)
        leaderboardPanel->SetActive(true);
    if (CloudFetchUser* cloud = CloudFetchUser::Instance.get())
        cloud->DownloadLeaderBoardData(true, nullptr);
}

void LeaderBoardManager::Erase() {
    if (!container)
        return;
    for (tw::GameObject* row : container->children())
        tw::Destroy(row);
}

void LeaderBoardManager::Close() {
    if (leaderboardPanel)
        leaderboardPanel->SetActive(false);
    Erase();
}

// Needs lbDataList already filled and sorted best first. Without a cloud client or a profile it
// returns before anything changes, so the loading indicator stays as it is.
void LeaderBoardManager::InstantiateLeaderBoard() {
    CloudFetchUser* cloud = CloudFetchUser::Instance.get();
    ProfileInfo* profile = Profile();
    if (!cloud || !profile)
        return;
    Erase();
    if (loading)
        loading->SetActive(false);
    if (player_profile)
        player_profile->SetActive(true);

    const int balance = profile->playerCash;
    int count = 0;
    for (const LeaderboardData& entry : cloud->lbDataList) {
        topEarned = std::max(topEarned, entry.coinsEarned);
        // The list runs from best to worst, so the last entry visited leaves the lowest score
        // here.
        lowEarned = entry.coinsEarned;
        // A tie counts for the player, who is placed ahead of entries with the same coins.
        if (entry.coinsEarned <= balance)
            ++count;
    }
    // The player's place: behind every entry above the balance. The list is ten long when the
    // cloud has ten records or more; a shorter list is counted as it is, so that no entry is
    // dropped to make room for the player.
    const int listed = static_cast<int>(cloud->lbDataList.size());
    // With ten entries of which the balance reaches the last three, count is 3 and the place is 10
    // + 1 - 3 = 8.
    const int place = listed + 1 - count;

    // Done before the rows are built, because they depend on the answer: true means the player
    // already had a record, so ranks are not shifted and no row is added.
    bool updated = false;
    if (count == 0)
        cloud->RemoveFromCloud(*profile);
    else
        updated = cloud->UpdateStats(*profile);

    GameManager* manager = gameManager ? gameManager.get() : GameManager::Instance.get();
    tw::GameObject* lastRow = nullptr;
    for (size_t i = 0; i < cloud->lbDataList.size() && lbPrefab && container; ++i) {
        const LeaderboardData& entry = cloud->lbDataList[i];
        int rank = entry.rank;
        // A newly placed player pushes the entries behind down by one. With ten entries and count
        // 3, ranks 8, 9 and 10 become 9, 10 and 11.
        if (!updated && rank > listed - count)
            ++rank;
        tw::GameObject* row = tw::Instantiate(lbPrefab, container.get());
        lastRow = row;
        std::string code;
        // The picture code goes by position in the list, not by the entry's own profileIcon; past
        // the end of the codes it stays empty.
        if (manager && i < manager->randProfiles_topPlayers.size())
            code = manager->randProfiles_topPlayers[i];
        if (auto* handler = row->GetComponent<LeaderboardPrefabHandler>())
            handler->AssignValue(entry, rank, code);
    }

    PlayerLBPrefab* own =
        player_profile ? player_profile->GetComponentInChildren<PlayerLBPrefab>() : nullptr;
    if (count == 0) {
        const int total = manager ? manager->total_player_today : 0;
        // Below the whole list the rank is only an estimate. With a lowest score of 1000, 400
        // earned coins and 5000 players it is (1000 - 400) / (1000 / 5000) = 3000.
        const int rank = EstimateRank(lowEarned, profile->earnedCoins, total);
        if (own)
            own->Initialize(rank, true, "player");
        profile->playerRank = rank;
    } else {
        profile->playerRank = place;
        if (own)
            own->Initialize(place, true, "player");
        if (!updated && container) {
            // Adding the player to a full list would make eleven rows, so the last one goes; a
            // shorter list simply grows by one.
            if (lastRow && listed >= 10)
                tw::Destroy(lastRow);
            if (playerLB) {
                tw::GameObject* row = tw::Instantiate(playerLB, container.get());
                // Sibling positions count from zero: place 8 of the example is index 10 - 3 = 7.
                row->SetSiblingIndex(listed - count);
                if (auto* mine = row->GetComponent<PlayerLBPrefab>())
                    mine->Initialize(place, true, "player");
            }
        }
    }
    SaveManager::SavePlayerStat(profile);
}
