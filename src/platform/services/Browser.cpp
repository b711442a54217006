#include "platform/services/Browser.h"

#include <cstring>

#include "platform/engine/Debug.h"
#include "platform/services/Spawn.h"

namespace tw {
namespace {

struct BrowserState {
    bool system = false;
    std::vector<std::string> opened;
};

BrowserState& State() {
    static BrowserState state;
    return state;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace

bool Browser::IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    size_t start = StartsWith(lower, "https://") ? 8 : StartsWith(lower, "http://") ? 7 : 0;
    if (start == 0 || url.size() == start)
        return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Open address: refused \"" + url + "\", not a web address");
        return false;
    }
    Debug::Log("Open address: " + url);
    BrowserState& s = State();
    s.opened.push_back(url);
    return !s.system || SpawnDetached({"xdg-open", url});
}

void Browser::UseSystemBrowser(bool use) {
    State().system = use;
}

const std::vector<std::string>& Browser::Opened() {
    return State().opened;
}

void Browser::Reset() {
    State().opened.clear();
}

}  // namespace tw
