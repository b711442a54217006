// What the wallet tells the mystery-box manager (the object "mbm") when a new box is kept:
// the manager's component implements this, puts the box into a free slot and saves.
#pragma once

#include "player/MysteryBox.h"

class MysteryBoxIntake {
public:
    virtual ~MysteryBoxIntake() = default;
    virtual void UpdateNew(const MysteryBox& mb) = 0;
};
