// The rewards in the state dump: the chest slots with their boxes and times, the reward
// timers and the lucky wheel.
#pragma once

// Adds the "rewards" entry to the dump (again for every home screen; it reads what is there).
void RegisterRewardsState();
