// Sets up the engine, the game's scenes and the services, and runs the frame loop.
#pragma once

#include "app/Options.h"

// Runs without a window in fixed steps of 1 / fps seconds, as fast as the machine allows.
// Returns the process exit code.
int RunHeadless(const Options& options);
