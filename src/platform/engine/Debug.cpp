#include "platform/engine/Debug.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace tw {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool echo = false;
};

LogState& State() {
    static LogState state;
    return state;
}

void Append(const char* level, const std::string& line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string entry = std::string(level) + line;
    if (s.echo)
        std::fprintf(stderr, "%s\n", entry.c_str());
    s.lines.push_back(std::move(entry));
    if (s.lines.size() > Debug::kKept)
        s.lines.pop_front();
}

}  // namespace

void Debug::Log(const std::string& line) {
    Append("", line);
}
void Debug::LogWarning(const std::string& line) {
    Append("warning: ", line);
}
void Debug::LogError(const std::string& line) {
    Append("error: ", line);
}

void Debug::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

std::vector<std::string> Debug::Lines() {
    std::lock_guard lock(State().mutex);
    return {State().lines.begin(), State().lines.end()};
}

bool Debug::Contains(const std::string& fragment) {
    std::lock_guard lock(State().mutex);
    for (auto& l : State().lines)
        if (l.find(fragment) != std::string::npos)
            return true;
    return false;
}

void Debug::Clear() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
}

}  // namespace tw
