/*
 * Turns the text of a path into checked keys and back. ParsePath runs each key through KeyProblem
 * and turns the first complaint into a 400 Refusal; JoinPath puts the keys together again without
 * checking them.
 */
#include "server/Path.h"

#include <simdjson.h>

#include "server/Limits.h"

namespace cloud {

std::string KeyProblem(std::string_view key) {
    if (key.empty())
        return "empty key";
    if (key.size() > kMaxKeyBytes)
        return "key longer than " + std::to_string(kMaxKeyBytes) + " bytes";
    if (!simdjson::validate_utf8(key.data(), key.size()))
        return "key is not UTF-8";
    // Each byte of a multi-byte UTF-8 character is 0x80 or above, so testing bytes cannot hit part
    // of one. The type must stay unsigned, or such bytes could be negative and pass for control
    // characters.
    for (unsigned char c : key) {
        if (c < 0x20)
            return "key holds a control character";
        switch (c) {
            case '.':
            case '$':
            case '#':
            case '[':
            case ']':
            case '/':
                return std::string("key holds '") + static_cast<char>(c) + "'";
            default:
                break;
        }
    }
    return {};
}

Segments ParsePath(std::string_view path) {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    Segments segments;
    // "/a//b/" arrives here as "a//b": "a" is kept, then the empty key between the slashes is
    // refused. The trimming above also means no empty tail is left after the last key.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view key = path.substr(0, slash);
        if (std::string problem = KeyProblem(key); !problem.empty())
            throw Refusal(400, "bad path: " + problem);
        segments.emplace_back(key);
        if (segments.size() > kMaxDepth)
            throw Refusal(400, "path deeper than " + std::to_string(kMaxDepth) + " levels");
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

std::string JoinPath(const Segments& segments) {
    std::string out;
    for (const auto& s : segments) {
        // This relies on keys not being empty; an empty first one would lose its slash.
        if (!out.empty())
            out += '/';
        out += s;
    }
    return out;
}

}  // namespace cloud
