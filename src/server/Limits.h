// The limits every request is held to, and the error a request that breaks one gets.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace cloud {

constexpr size_t kMaxKeyBytes = 768;
constexpr size_t kMaxDepth = 32;  // levels from the root to the deepest value
constexpr size_t kMaxBodyBytes = 16u << 20;
// Characters (code points) of a user record's "playerName" and "profileIcon"; the game's name
// fields hold to the first as well.
constexpr size_t kMaxPlayerNameCharacters = 32;
constexpr size_t kMaxProfileIconCharacters = 64;

// A request the server refuses: an HTTP status and the text of its {"error": ...} body.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

}  // namespace cloud
