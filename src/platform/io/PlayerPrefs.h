// The preference store: integer, float and text values by key, kept in one file in the data
// folder ("prefs.txt"). Changes live in memory until Save (or the end of the run).
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/engine/Signal.h"

namespace tw {

class PlayerPrefs {
public:
    using Value = std::variant<int, float, std::string>;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Raised after DeleteAll, for keys that outlive a wipe (they are written again at once).
    static Signal<>& Cleared();
    // Writes the store to its file atomically; a failure is logged and retried next time.
    // Within a frame the write waits for the frame's end, so that the saves of one frame are
    // one write (true: it will be written).
    static bool Save();
    // Writes the store now.
    static bool Write();

    // Reads the store from the data folder's file (a missing, corrupt or truncated file reads
    // as empty and is replaced at the next save). Called when the data folder is chosen.
    // A write still waiting for the frame's end is made first.
    static void Load();
    static const std::map<std::string, Value>& All();
    static std::string FilePath();

private:
    static bool WriteTo(const std::string& path);
};

}  // namespace tw
