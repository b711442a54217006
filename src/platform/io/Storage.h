// What the player must hear about the game's own files: files set aside because they could not
// be read, and whether saving works. Readers and writers report here; the home screen shows the
// notices and the state dump shows the state.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

struct Storage {
    // Renames the file at `path` to "<path>.<why>-<local date and time>" so that its bytes are
    // kept while a fresh file takes its place. The new path, or empty when it cannot be moved
    // (then nothing may replace it either).
    static std::string SetAside(const std::string& path, const std::string& why);

    // The save file could not be read (`why`) and was kept as `keptAs`.
    static void SaveSetAside(const std::string& path, const std::string& keptAs,
                             const std::string& why);
    // A save failed or worked: the first failure after a success and the first success after
    // a failure each leave a notice; saving is on until the first failure.
    static void SaveFailed(const std::string& error);
    static void SaveWorked();

    // The oldest notice for the player not shown yet, taken off the list; nothing when none
    // waits.
    static std::optional<std::string> TakeNotice();

    // {"saving": ..., "lastError": ..., "setAside": [...], "notices": [...]}
    static std::string StateJson();
    // Back to the state of a fresh run (tests).
    static void Reset();
};

}  // namespace tw
