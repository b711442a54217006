#include "platform/io/Storage.h"

#include <cstdio>
#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/json/Writer.h"
#include "platform/time/DateTime.h"

namespace tw {
namespace {

struct State {
    bool saving = true;
    std::string lastError;
    std::vector<std::string> setAside;
    std::vector<std::string> notices;
};

State& Current() {
    static State state;
    return state;
}

std::string Stamp() {
    DateTime now = DateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

std::string Storage::SetAside(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    const std::string base = path + "." + why + "-" + Stamp();
    std::error_code ec;
    for (int n = 1; n < 100; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        fs::rename(path, target, ec);
        if (ec) {
            Debug::LogError("Cannot set " + path + " aside: " + ec.message());
            return "";
        }
        return target;
    }
    Debug::LogError("Cannot set " + path + " aside: too many files of that name");
    return "";
}

void Storage::SaveSetAside(const std::string& path, const std::string& keptAs,
                           const std::string& why) {
    Debug::LogWarning(path + " " + why + "; it is kept as " + keptAs);
    Current().setAside.push_back(keptAs);
    Current().notices.push_back("Save file unreadable; kept aside.");
}

void Storage::SaveFailed(const std::string& error) {
    State& s = Current();
    s.lastError = error;
    if (!s.saving)
        return;
    s.saving = false;
    s.notices.push_back("Progress cannot be saved!");
}

void Storage::SaveWorked() {
    State& s = Current();
    if (s.saving)
        return;
    s.saving = true;
    s.notices.push_back("Progress is saved again.");
}

std::optional<std::string> Storage::TakeNotice() {
    std::vector<std::string>& notices = Current().notices;
    if (notices.empty())
        return std::nullopt;
    std::string oldest = std::move(notices.front());
    notices.erase(notices.begin());
    return oldest;
}

std::string Storage::StateJson() {
    const State& s = Current();
    json::Writer w;
    w.BeginObject();
    w.Key("saving").Bool(s.saving);
    w.Key("lastError").String(s.lastError);
    w.Key("setAside").BeginArray();
    for (const std::string& file : s.setAside)
        w.String(file);
    w.EndArray();
    w.Key("notices").BeginArray();
    for (const std::string& notice : s.notices)
        w.String(notice);
    w.EndArray();
    w.EndObject();
    return w.Take();
}

void Storage::Reset() {
    Current() = State{};
}

}  // namespace tw
