// Sets up the engine, the game's scenes and the services, and runs the frame loop: in a window
// when there is a display, headless otherwise.
#pragma once

#include "app/Options.h"

// Runs in a window unless told not to or there is no display to open one on; returns the
// process exit code.
int RunGame(const Options& options);
// Runs without a window in fixed steps of 1 / fps seconds, as fast as the machine allows: the
// script, the given number of seconds, or the demo.
int RunHeadless(const Options& options);
