/*
 * Draws a node tree into a memory surface and reads the pixels back. The constructor builds
 * surface, SDL renderer and Renderer in that order, and stops at the first that fails. Drawing
 * then does nothing, while the readers depend on the surface alone. Draw submits only changes and
 * Redraw the whole picture; both flush before returning, so Pixels, At and Png see finished
 * pixels.
 */
#include "render/Offscreen.h"

#include <filesystem>

#include "platform/engine/World.h"
#include "platform/io/Files.h"
#include "platform/ui/Bitmap.h"
#include "render/SdlLibraries.h"

namespace tw::render {

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    StartSdlLibraries();
    if (width <= 0 || height <= 0)
        return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        return;
    target_ = SDL_CreateSoftwareRenderer(surface_);
    if (target_)
        renderer_ = std::make_unique<Renderer>(target_);
}

Offscreen::~Offscreen() {
    // Taken down in reverse order of making: the Renderer uses the SDL renderer, which draws into
    // the surface.
    renderer_.reset();
    if (target_)
        SDL_DestroyRenderer(target_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void Offscreen::Draw() {
    Draw(UiTree::Collect(), World::Current().designRect);
}

void Offscreen::Draw(const std::vector<UiNode>& nodes, Rect design) {
    if (!renderer_)
        return;
    renderer_->Prepare(nodes, viewport(design));
    renderer_->SubmitChanges();
    // SDL batches its commands; without the flush the surface could still lack some of them.
    SDL_RenderFlush(target_);
}

void Offscreen::Redraw() {
    Redraw(UiTree::Collect(), World::Current().designRect);
}

void Offscreen::Redraw(const std::vector<UiNode>& nodes, Rect design) {
    if (!renderer_)
        return;
    renderer_->Draw(nodes, viewport(design));
    SDL_RenderFlush(target_);
}

std::vector<Uint32> Offscreen::Pixels() const {
    std::vector<Uint32> out;
    if (!surface_)
        return out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, in bytes, which may exceed width * 4; the copy leaves any
        // padding out.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                    y * surface_->pitch);
        out.insert(out.end(), row, row + width_);
    }
    return out;
}

SDL_Color Offscreen::At(int x, int y) const {
    // Outside the picture the answer is transparent black, not an error.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::string Offscreen::Png() const {
    std::string bytes;
    if (!surface_)
        return bytes;
    // RGB24 has no alpha, so the PNG gets three bytes a pixel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb)
        return bytes;
    bytes = EncodePng(rgb->w, rgb->h, 3, rgb->pixels, rgb->pitch);
    SDL_FreeSurface(rgb);
    return bytes;
}

bool Offscreen::SavePng(const std::string& path, std::string* error) const {
    std::string png = Png();
    if (png.empty()) {
        if (error)
            *error = std::string("no picture to write: ") + SDL_GetError();
        return false;
    }
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent and skips this check. With `ec` a failed look-up does not
    // throw but counts as no folder.
    if (std::error_code ec; !parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        if (error)
            *error = "no folder " + parent.string();
        return false;
    }
    return Files::WriteAtomic(path, png, error);
}

}  // namespace tw::render
