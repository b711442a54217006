// The home leaderboard panel: the downloaded top ten with the player's place among them, and
// the player's own row under the list.
#pragma once

#include "platform/engine/World.h"

class GameManager;

class LeaderBoardManager : public tw::Component {
public:
    tw::Ref<tw::GameObject> leaderboardPanel;
    tw::Ref<tw::GameObject> loading;
    tw::Ref<tw::GameObject> player_profile;
    tw::Ref<tw::GameObject> container;
    tw::ObjectTemplate lbPrefab;  // an entry row (LeaderboardPrefabHandler)
    tw::ObjectTemplate playerLB;  // the player's row inside the list (PlayerLBPrefab)
    int topEarned = 0, lowEarned = 0;
    tw::Ref<GameManager> gameManager;

    // Shows the panel with its loading indicator and downloads the top ten.
    void OnLeaderBoardClicked();
    void InstantiateLeaderBoard();
    void Close();
    void Erase();

protected:
    void Start() override;
};
