// The debug log: free-text lines kept in memory for tests and printed when asked to.
#pragma once

#include <string>
#include <vector>

namespace tw {

class Debug {
public:
    static void Log(const std::string& line);
    static void LogWarning(const std::string& line);
    static void LogError(const std::string& line);

    // Print every line to standard error as it is logged.
    static void SetEcho(bool echo);
    // The most recent lines (the latest `kKept`).
    static constexpr size_t kKept = 512;
    static std::vector<std::string> Lines();
    static bool Contains(const std::string& fragment);
    static void Clear();
};

}  // namespace tw
