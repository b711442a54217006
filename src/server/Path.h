// Paths of the tree: "/"-separated keys, checked against the key rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloud {

using Segments = std::vector<std::string>;

// Why `key` may not name a child, or empty when it may: not empty, at most 768 bytes of UTF-8,
// none of . $ # [ ] / and no character below U+0020.
std::string KeyProblem(std::string_view key);

// The keys of a "/"-separated path; leading and trailing "/" are ignored, "" is the root.
// Throws a 400 Refusal for an empty inner key, a bad key or more than 32 levels.
Segments ParsePath(std::string_view path);

// The stored form of a path: keys joined by "/", "" for the root.
std::string JoinPath(const Segments& segments);

}  // namespace cloud
