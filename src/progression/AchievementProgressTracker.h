// Counts towards the "open k levels" challenges: for k from 3 to 10, one a frame, the id
// k - 2 followed by "/0" progresses when exactly k levels are open.
#pragma once

#include "platform/engine/World.h"

class AchievementProgressTracker : public tw::Component {
public:
    // Starts the check (a routine of eight frames).
    void CheckAch();

private:
    tw::Routine Check();
};
