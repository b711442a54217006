// The SDL libraries drawing needs without a window: fonts (SDL_ttf) and picture decoding
// (SDL_image), started once for the run.
#pragma once

namespace tw::render {

// Starts them on first use; false (and a debug line) when fonts cannot be used.
bool StartSdlLibraries();

}  // namespace tw::render
