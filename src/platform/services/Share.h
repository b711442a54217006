// The system share sheet as the game uses it: a text handed to the device to pass on. In the
// window the text goes to the clipboard (installed by the front-end); headless it is recorded
// and logged.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw {

class Share {
public:
    // Shares the text; returns false when the installed clipboard refused it.
    static bool ShareText(const std::string& text);
    // The front-end's clipboard writer (true on success); none headless.
    static void SetClipboard(std::function<bool(const std::string&)> writer);
    // Every text shared in this run, in order (for tests and the dump).
    static const std::vector<std::string>& Shared();
    static void Reset();
};

}  // namespace tw
