// The reward chest a won match earns, by how far the player climbed the ladder.
#pragma once

enum class ChestTier { Gold = 0, Silver = 1, Bronze = 2 };

// Gold from step 14, silver from step 8, bronze below; the value is the mystery box's type.
ChestTier ChestTierForStep(int reachedStep);
