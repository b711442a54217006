// Screenshots: the current world's frame drawn by the software renderer (no display needed)
// into a PNG file, at the design size unless told otherwise; also as the script command
// "screenshot FILE [WIDTH HEIGHT]".
#pragma once

#include <string>

namespace tw::render {

bool SaveScreenshot(const std::string& path, int width, int height, std::string* error);

// Adds the script command. A relative FILE is taken inside `folder` when one is given
// (the demo's picture folder), else from the working directory.
void RegisterScreenshotCommand(const std::string& folder = "");

// "WIDTHxHEIGHT" (for example "540x960"); false unless both are whole numbers from 1 to 8192.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace tw::render
