// Whole-file reading and atomic whole-file writing, used for every file the game owns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct Files {
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // The same, refusing a file larger than `maxBytes`; `error` says why nothing was read.
    static std::optional<std::string> Read(const std::string& path, size_t maxBytes,
                                           std::string* error);
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
    // so that a crash at any moment leaves either the old or the new file. On failure the
    // old file is untouched, `error` says why and false is returned.
    static bool WriteAtomic(const std::string& path, std::string_view bytes,
                            std::string* error = nullptr);
    // Appends to a file, creating it when missing.
    static bool Append(const std::string& path, std::string_view bytes,
                       std::string* error = nullptr);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool MakeDirectories(const std::string& path);
    // Removes the temporary files that atomic writes of other (ended) processes left in a
    // folder when they were killed mid-write. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace tw
