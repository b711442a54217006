// The game's window: portrait, resizable, the design space letterboxed into it. Each frame
// takes the window's events into the engine's input, ticks the world by the real time since
// the last frame, draws the interface tree and waits out the world's frame rate.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "render/Renderer.h"
#include "render/SdlInput.h"

namespace tw {
class World;
}

namespace tw::render {

struct WindowOptions {
    std::string title = "Tarnwick";
    int width = 540, height = 960;
    int frameRate = 60;  // while the world asks for none
};

class Window {
public:
    // Nothing, and `error` says why, when no window can be opened (no display).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One frame of the world. A request to close the window (or SDL's quit) marks the window
    // closed and asks the world to quit.
    void Frame(World& world);
    // Frames until the window is closed or the world asks to quit.
    void Run(World& world);
    bool closed() const { return closed_; }

    SDL_Window* handle() const { return window_; }
    // Where the design space was drawn in the last frame, in renderer pixels.
    const Viewport& viewport() const { return view_; }
    // Renderer pixels per window coordinate.
    float pixelsPerPoint() const;

    // Script commands that act on the window the way its user would, through SDL's event
    // queue: "click X Y" (window coordinates) and "close-window".
    void RegisterScriptCommands();

private:
    Window() = default;
    void Pump(World& world);
    // Draws what changed into the kept picture and shows it; nothing when nothing changed.
    void Show();
    void Pace(int frameRate);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    // The picture the renderer keeps between frames (a texture of the output's size).
    SDL_Texture* picture_ = nullptr;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    bool exposed_ = true;  // the window must be shown again (new, uncovered or resized)
    SdlInput input_;
    Viewport view_;
    bool closed_ = false;
    uint64_t last_ = 0, next_ = 0;
};

}  // namespace tw::render
