#include "render/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/automation/Script.h"
#include "platform/text/Numbers.h"
#include "render/Offscreen.h"

namespace tw::render {
namespace {

constexpr int kLargest = 8192;

bool ParseSide(const std::string& text, int& out) {
    return ParseInt(text, out) && out >= 1 && out <= kLargest;
}

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && ParseSide(text.substr(0, x), width) &&
           ParseSide(text.substr(x + 1), height);
}

bool SaveScreenshot(const std::string& path, int width, int height, std::string* error) {
    Offscreen picture(width, height);
    if (!picture.valid()) {
        if (error)
            *error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    picture.Draw();
    return picture.SavePng(path, error);
}

void RegisterScreenshotCommand(const std::string& folder) {
    ScriptRunner::RegisterCommand(
        "screenshot", [folder](ScriptRunner&, const std::vector<std::string>& a) {
            int w = 1080, h = 1920;
            if ((a.size() != 1 && a.size() != 3) ||
                (a.size() == 3 && !(ParseSide(a[1], w) && ParseSide(a[2], h))))
                return ScriptResult::Error("usage: screenshot FILE [WIDTH HEIGHT]");
            std::filesystem::path path(a[0]);
            if (path.is_relative() && !folder.empty())
                path = std::filesystem::path(folder) / path;
            std::string error;
            if (!SaveScreenshot(path.string(), w, h, &error))
                return ScriptResult::Error("screenshot not written: " + error);
            return ScriptResult::Ok(path.string());
        });
}

}  // namespace tw::render
