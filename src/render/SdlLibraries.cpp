#include "render/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/engine/Debug.h"

namespace tw::render {

bool StartSdlLibraries() {
    static const bool started = [] {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Debug::LogError(std::string("PNG decoding unavailable: ") + IMG_GetError());
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Debug::LogError(std::string("Fonts unavailable: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return started;
}

}  // namespace tw::render
