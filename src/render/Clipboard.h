// The desktop's clipboard, for what the game shares while it runs in the window.
#pragma once

#include <string>

namespace tw::render {

// Puts the text on the clipboard; false when the desktop refused it.
bool WriteClipboard(const std::string& text);

}  // namespace tw::render
