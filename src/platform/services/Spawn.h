// Starting a desktop helper program (the browser opener, the notifier): the arguments go to
// it as they are, never through a shell, and the program is reaped once it ends.
#pragma once

#include <string>
#include <vector>

namespace tw {

// Starts argv[0] (looked up on the PATH) with the other arguments; false (and logged) when
// it could not start.
bool SpawnDetached(std::vector<std::string> argv);

}  // namespace tw
