// The local ranking board: the content catalogue's user list ranked by single-player or
// multi-player points, the first three on a podium, with the player's own row.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/ImageHolder.h"
#include "online/RankingDatas.h"
#include "platform/engine/World.h"
#include "player/PlayerStat.h"
#include "widgets/Fader.h"

class GenerateLeaderboard : public tw::Component {
public:
    static tw::Ref<GenerateLeaderboard> Instance;

    tw::Ref<Fader> _FaderLeaderBoard;  // fades the board in
    tw::Ref<tw::Text> _Title;
    tw::ObjectTemplate _TopPrefab, _RankingPrefab;
    std::array<tw::Ref<tw::GameObject>, 3> _TopContainer;
    tw::Ref<tw::GameObject> _Container;
    tw::Ref<RankingDatas> myRankData;
    std::optional<PlayerStat> playerStat;
    tw::Ref<ImageHolder> _ImageHolder;
    std::vector<tw::Ref<RankingDatas>> _generatedRanks;
    bool RankSet = false;

    void LoadLeaderBoard(bool single);
    void HandleBoardLoading();

protected:
    void Awake() override;
};
