// The limits every request is held to, and the error a request that breaks one gets.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace cloud {

constexpr size_t kMaxKeyBytes = 768;
constexpr size_t kMaxDepth = 32;  // levels from the root to the deepest value
constexpr size_t kMaxBodyBytes = 16u << 20;

// A request the server refuses: an HTTP status and the text of its {"error": ...} body.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

}  // namespace cloud
