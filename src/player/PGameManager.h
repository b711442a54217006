// The play state handed from the level map to a match: which level, which mode, and whether
// this is the program's first run.
#pragma once

#include "platform/engine/World.h"

class PGameManager : public tw::Component {
public:
    static tw::Ref<PGameManager> instance;
    // The one wallet manager; created on a new object when there is none yet.
    static PGameManager* Instance();

    int current_level_id = 0;  // 1000 plus the level number
    int gameMode = 0;
    int currentLevelNumber = 0;  // from 0
    bool first_load = false;     // running copy of the profile's first-run flag

protected:
    void Awake() override;
};
