// The command that converts statement sheets into the content format, outside the game.
#pragma once

#include <string>
#include <vector>

// Imports each sheet in turn (built-in resource names or file paths) into "newItem.txt" in
// the streaming-assets folder; `verbose` prints the
// tool's log (rows out of the difficulty table, cells left over). Returns the exit code.
int RunSheetImport(const std::vector<std::string>& sheets, bool verbose);
