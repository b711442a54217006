#include "platform/services/Share.h"

#include "platform/engine/Debug.h"

namespace tw {
namespace {

struct ShareState {
    std::function<bool(const std::string&)> clipboard;
    std::vector<std::string> shared;
};

ShareState& State() {
    static ShareState state;
    return state;
}

}  // namespace

bool Share::ShareText(const std::string& text) {
    ShareState& s = State();
    s.shared.push_back(text);
    if (!s.clipboard) {
        Debug::Log("Share: " + text);
        return true;
    }
    if (s.clipboard(text)) {
        Debug::Log("Share: the text is on the clipboard");
        return true;
    }
    Debug::LogWarning("Share: the clipboard refused the text");
    return false;
}

void Share::SetClipboard(std::function<bool(const std::string&)> writer) {
    State().clipboard = std::move(writer);
}

const std::vector<std::string>& Share::Shared() {
    return State().shared;
}

void Share::Reset() {
    State().shared.clear();
}

}  // namespace tw
