#include "render/Resized.h"

#include "render/CopySource.h"
#include "render/OpaqueCore.h"
#include "render/TextureSerial.h"

namespace tw::render {
namespace {

// Frames a picture is kept after it was last drawn: longer than a pulse's period, so that
// its tints and sizes are there when it comes back to them.
constexpr int64_t kKeepFrames = 240;
// Frames a picture is asked for before it is made, and how long those asks are remembered.
constexpr int kHoldFrames = 4;
constexpr int64_t kRecallFrames = 240;
// The most pixels kept at once, four screens of 1080 x 1920: past them, a picture is drawn
// scaled and tinted as it is until others are freed.
constexpr int64_t kMostPixels = 4 * 1080 * 1920;

}  // namespace

Resized::Resized(SDL_Renderer* target) : target_(target) {}

Resized::~Resized() {
    for (auto& [key, p] : kept_)
        SDL_DestroyTexture(p.texture);
}

const Resized::Picture* Resized::Get(SDL_Texture* texture, const Key& key, int64_t frame,
                                     bool findSolid) {
    Recent& recent = recent_[KeyHash{}(key) % recent_.size()];
    if (recent.picture && recent.key == key) {
        recent.picture->used = frame;
        return recent.picture;
    }
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        Asked& asked = asked_[key];
        if (asked.last != frame) {
            ++asked.frames;
            asked.last = frame;
        }
        const int64_t area = static_cast<int64_t>(key.width) * key.height;
        if (asked.frames < kHoldFrames || pixels_ + area > kMostPixels)
            return nullptr;
        SDL_Rect solid{};
        SDL_Texture* made = Make(texture, key, findSolid ? &solid : nullptr);
        if (!made)
            return nullptr;
        asked_.erase(key);
        pixels_ += area;
        it = kept_.emplace(key, Picture{made, NextTextureSerial(), frame, solid}).first;
    }
    it->second.used = frame;
    recent = {key, &it->second};
    return &it->second;
}

SDL_Texture* Resized::Make(SDL_Texture* texture, const Key& key, SDL_Rect* solid) {
    SDL_Texture* out = CreateCopySource(target_, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!out)
        return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(target_);
    if (SDL_SetRenderTarget(target_, out) != 0) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderClear(target_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(key.tint >> 24),
                           static_cast<Uint8>(key.tint >> 16), static_cast<Uint8>(key.tint >> 8));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(key.tint));
    const SDL_Rect src{key.x, key.y, key.w, key.h}, dst{0, 0, key.width, key.height};
    SDL_RenderCopyEx(target_, texture, &src, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(key.flip));
    if (solid)
        if (SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32,
                                                               SDL_PIXELFORMAT_ARGB8888)) {
            if (SDL_RenderReadPixels(target_, &dst, SDL_PIXELFORMAT_ARGB8888, copy->pixels,
                                     copy->pitch) == 0)
                *solid = OpaqueCore(*copy);
            SDL_FreeSurface(copy);
        }
    SDL_SetRenderTarget(target_, previous);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

void Resized::Sweep(int64_t frame) {
    recent_.fill({});
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (frame - it->second.used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            pixels_ -= static_cast<int64_t>(it->first.width) * it->first.height;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(asked_, [&](const auto& a) { return frame - a.second.last > kRecallFrames; });
}

}  // namespace tw::render
