// The rows of the leaderboards: an entry row (another player, or the player in the list) and
// the player's own row under the home panel.
#pragma once

#include <string>

#include "online/LeaderboardData.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class LeaderboardPrefabHandler : public tw::Component {
public:
    tw::Ref<tw::Image> pImg;
    tw::Ref<tw::Text> rankTxt, playerTxt, coinTxt;
    tw::Ref<tw::Image> frame;
    tw::SpritePtr greenFrame, blueFrame;

    void AssignValue(const LeaderboardData& lb, int rank, const std::string& imgCode);
    // The player's row; with `all` false only the rank changes.
    void PlayerAssign(int rank, bool all);
};

class PlayerLBPrefab : public tw::Component {
public:
    tw::Ref<tw::Image> pImg;
    tw::Ref<tw::Text> rankTxt, playerTxt, coinTxt;

    void Initialize(int rank, bool male, const std::string& imgCode);
};
