#include "platform/json/Status.h"

namespace tw::json {

Status Status::Error(std::string what) {
    Status s;
    s.Add("", std::move(what));
    return s;
}

std::string Status::message() const {
    if (count_ == 0)
        return "";
    const Issue& first = issues_.front();
    std::string out = first.path.empty() ? first.what : first.path + ": " + first.what;
    if (count_ > 1)
        out += " (and " + std::to_string(count_ - 1) + " more)";
    return out;
}

void Status::Add(std::string path, std::string what) {
    ++count_;
    if (issues_.size() < kMaxKept)
        issues_.push_back({std::move(path), std::move(what)});
}

void Status::PrefixFrom(size_t from, std::string_view segment) {
    // JSON pointer escaping: "~" becomes "~0" and "/" becomes "~1".
    std::string prefix = "/";
    for (char c : segment) {
        if (c == '~')
            prefix += "~0";
        else if (c == '/')
            prefix += "~1";
        else
            prefix += c;
    }
    for (size_t i = from; i < issues_.size(); ++i)
        issues_[i].path.insert(0, prefix);
}

}  // namespace tw::json
