// A picture of the interface tree drawn by SDL's software renderer into a surface of its own,
// with no display: screenshots, tests and benchmarks.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UiTree.h"
#include "render/Renderer.h"

namespace tw::render {

class Offscreen {
public:
    // A picture of width x height pixels (the design size unless told otherwise).
    explicit Offscreen(int width = 1080, int height = 1920);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // False when the surface or its renderer could not be made (SDL_GetError says why).
    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the current world's tree, its design rectangle letterboxed into the picture: only
    // what changed since the last picture, which is kept.
    void Draw();
    void Draw(const std::vector<UiNode>& nodes, Rect design);
    // The same picture drawn whole, every pixel anew.
    void Redraw();
    void Redraw(const std::vector<UiNode>& nodes, Rect design);
    Renderer& renderer() { return *renderer_; }
    Viewport viewport(Rect design) const { return Viewport::Fit(design, width_, height_); }

    // The colour of one pixel (x from the left, y from the top).
    SDL_Color At(int x, int y) const;
    // Every pixel, row by row from the top.
    std::vector<Uint32> Pixels() const;
    // The picture as PNG bytes, and written to a file (atomically; folders made as needed).
    std::string Png() const;
    bool SavePng(const std::string& path, std::string* error) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace tw::render
