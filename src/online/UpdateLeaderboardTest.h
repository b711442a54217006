// The rank-change board: now and then, when the home screen opens after matches, it downloads
// the top ten again and shows the player's row climbing (or falling) from the rank shown last
// time to the new one, through a list of real and generated neighbours.
#pragma once

#include <string>
#include <vector>

#include "online/LeaderboardData.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"

class ProfileInfo;

class UpdateLeaderboardTest : public tw::Component {
public:
    tw::Ref<ProfileInfo> info;
    bool updating = false;
    tw::Ref<tw::GameObject> matchMakingScreen;
    tw::Ref<tw::GameObject> board;
    tw::Ref<tw::GameObject> parent;  // the list's content
    tw::Ref<tw::ScrollRect> scroll;
    tw::ObjectTemplate playerPrefab_Original, opponentPrefab;
    tw::Ref<tw::GameObject> playerPrefab;
    tw::Ref<tw::GameObject> virtual_playerPrefab;   // the floating copy of the player's row
    tw::Ref<tw::GameObject> virtual_Reference;      // the copy's raised pose
    std::vector<std::string> malePics, femalePics;  // picture names of the two folders
    std::string maleName, femaleName, lastName;     // one name a line; the first line skipped
    int skipStep = 10;
    int topEarned = 0, lowEarned = 0, totalPlayer = 0;
    int new_rank = 0, previous_rank = 0, dif = 0, newDif = 0, refRank = 0;
    float val = 0;
    bool upgrade = false;
    bool overLoad = false;
    std::vector<int> rank_collections;
    float scrollValue = 0;  // 0: bottom, 1: top

    // Decides whether the board runs this time (1.5 s after it starts).
    tw::Routine StartCheck();
    // Runs the board with the download just made.
    void InitializeBoard();

protected:
    void Start() override;
    void Update() override;

private:
    struct Row {
        LeaderboardData data;
        std::string avatarCode;
        bool generated = false;
    };
    tw::Routine Install();
    tw::Routine UpdateResultAnim();
    Row GeneratedPlayer(int rank) const;
    void FillCopy(int rank);

    std::vector<Row> rows_;
};
