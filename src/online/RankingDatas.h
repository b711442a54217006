// One row of the local ranking board: rank, name, score and flag.
#pragma once

#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"

class RankingDatas : public tw::Component {
public:
    tw::Ref<tw::Text> player_rank, player_name, player_score;
    tw::Ref<tw::Image> player_flag;
};
