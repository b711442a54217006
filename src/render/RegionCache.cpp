/*
 * Keeps copies of composed screen regions and hands one back when its key comes again. Find looks
 * a picture up and marks it used. Offer reads a region back from the target only when the same key
 * was offered within kRecallFrames before, so a state seen once costs no read-back. Sweep drops
 * old pictures and old asks, and pixels_ follows the total area in kept_.
 */
#include "render/RegionCache.h"

#include <vector>

#include "render/CopySource.h"

namespace tw::render {
namespace {

// Frames a region is kept after it was last used, and how long an ask is remembered: longer
// than a pulse's period.
constexpr int64_t kKeepFrames = 240, kRecallFrames = 240;
// The most pixels kept at once (two screens of 1080 x 1920), and the largest region kept.
constexpr int64_t kMostPixels = 2 * 1080 * 1920, kLargestRegion = 256 * 256;

}  // namespace

RegionCache::RegionCache(SDL_Renderer* target) : target_(target) {
    SDL_RendererInfo info;
    enabled_ = target && SDL_GetRendererInfo(target, &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RegionCache::~RegionCache() {
    for (auto& [key, kept] : kept_)
        SDL_DestroyTexture(kept.texture);
}

SDL_Texture* RegionCache::Find(const Key& key, int64_t frame) {
    if (auto it = kept_.find(key); it != kept_.end()) {
        it->second.used = frame;
        return it->second.texture;
    }
    return nullptr;
}

// Call it only after Find missed for this key: emplace would leave an existing entry in place, and
// the new texture would have no owner.
void RegionCache::Offer(const Key& key, int64_t frame) {
    const int64_t area = static_cast<int64_t>(key.rect.w) * key.rect.h;
    if (!enabled_ || area <= 0 || area > kLargestRegion)
        return;
    auto [asked, first] = asked_.try_emplace(key, frame);
    // An ask from frame 100 still counts at frame 340 (240 later), but not at 341.
    const bool cameBack = !first && frame - asked->second <= kRecallFrames;
    asked->second = frame;
    // The limit leaves room for 63 regions of the largest size, 65,536 pixels each.
    if (!cameBack || pixels_ + area > kMostPixels)
        return;
    std::vector<Uint32> pixels(static_cast<size_t>(area));
    if (SDL_RenderReadPixels(target_, &key.rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             key.rect.w * 4) != 0)
        return;
    SDL_Texture* texture =
        CreateCopySource(target_, SDL_TEXTUREACCESS_STATIC, key.rect.w, key.rect.h);
    if (!texture)
        return;
    const SDL_Rect part{0, 0, key.rect.w, key.rect.h};
    if (SDL_UpdateTexture(texture, &part, pixels.data(), key.rect.w * 4) != 0) {
        SDL_DestroyTexture(texture);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // The ask has done its work; from here the entry in kept_ answers for the key.
    asked_.erase(asked);
    kept_.emplace(key, Kept{texture, frame});
    pixels_ += area;
}

void RegionCache::Sweep(int64_t frame) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (frame - it->second.used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            pixels_ -= static_cast<int64_t>(it->first.rect.w) * it->first.rect.h;
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(asked_, [&](const auto& a) { return frame - a.second > kRecallFrames; });
}

}  // namespace tw::render
