#include "render/Clipboard.h"

#include <SDL.h>

namespace tw::render {

bool WriteClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace tw::render
