// The outcome of reading a JSON document: success, or the errors found, each with the place
// in the document where it was found (a JSON pointer such as "/questions/statements/3/A").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tw::json {

struct Issue {
    std::string path;  // empty for the document itself
    std::string what;
};

class Status {
public:
    // At most this many issues are kept; the rest are only counted.
    static constexpr size_t kMaxKept = 16;

    static Status Error(std::string what);

    bool ok() const { return count_ == 0; }
    explicit operator bool() const { return ok(); }
    size_t errorCount() const { return count_; }
    const std::vector<Issue>& issues() const { return issues_; }
    // "path: what" of the first issue, followed by how many more there are.
    std::string message() const;

    void Add(std::string path, std::string what);
    // Puts `segment` (a key or an index) in front of the paths of the issues kept from
    // position `from` on: the reader calls it on its way back up the document.
    void PrefixFrom(size_t from, std::string_view segment);

private:
    std::vector<Issue> issues_;
    size_t count_ = 0;
};

}  // namespace tw::json
