/*
 * Turns sprites into textures and keeps them, by address for sprites holding PNG bytes and by path
 * for the rest. Get tries a small table of recent answers, then Find, which decodes on a miss.
 * Failures are stored too, as pictures without a texture, so they are not decoded again at each
 * call. Uniform and Visible both read what Told works out from kept pixels. The maps own the
 * textures, and recent_ only points into them, so it is emptied whenever an entry is erased.
 */
#include "render/Pictures.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/engine/Debug.h"
#include "render/OpaqueCore.h"
#include "render/TextureSerial.h"

namespace tw::render {
namespace {

// Pictures up to this many pixels keep theirs in memory (plain squares, dots); sliced ones up
// to the larger size (panels, cards, buttons).
constexpr int kKeptPixels = 64 * 64, kKeptSlicedPixels = 512 * 512;

// Whether no pixel of the picture (32-bit ARGB) lets what is beneath show through.
bool FullyOpaque(SDL_Surface* argb) {
    bool opaque = true;
    // The inner break leaves one row only; `opaque` in this condition ends the outer loop.
    for (int y = 0; y < argb->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                    y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
    }
    return opaque;
}

}  // namespace

Pictures::Pictures(SDL_Renderer* target) : target_(target) {}

// Must run while the SDL renderer still exists, because destroying that frees its textures as
// well.
Pictures::~Pictures() {
    for (auto& [path, p] : byPath_)
        if (p.texture)
            SDL_DestroyTexture(p.texture);
    for (auto& [sprite, held] : byBytes_)
        if (held.picture.texture)
            SDL_DestroyTexture(held.picture.texture);
}

// Takes over `surface` and frees it on each path. A null one is allowed and gives a picture
// without a texture.
Pictures::Picture Pictures::Decode(SDL_Surface* surface, const std::string& what, bool sliced) {
    Picture p;
    if (!surface) {
        Debug::LogWarning("Picture " + what + " not decoded: " + IMG_GetError());
        return p;
    }
    p.texture = SDL_CreateTextureFromSurface(target_, surface);
    p.width = surface->w;
    p.height = surface->h;
    p.serial = NextTextureSerial();
    // Converted so that alpha is in the top byte, whatever format the file had. If this fails the
    // picture still draws, but counts as not opaque and keeps no pixels.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        p.opaque = FullyOpaque(argb);
        p.solid = p.opaque ? SDL_Rect{0, 0, argb->w, argb->h} : OpaqueCore(*argb);
        if (argb->w * argb->h <= (sliced ? kKeptSlicedPixels : kKeptPixels))
            p.pixels.reset(argb, SDL_FreeSurface);
        else
            SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    if (!p.texture) {
        Debug::LogWarning("Picture " + what + " not made a texture: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    return p;
}

const Pictures::Picture* Pictures::Get(const SpritePtr& sprite, bool sliced) {
    if (!sprite)
        return nullptr;
    // Sprites that share a slot just replace one another, which costs a call to Find and nothing
    // else.
    Recent& recent = recent_[std::hash<const Sprite*>{}(sprite.get()) % recent_.size()];
    // The weak pointer keeps its sprite's control block: another sprite, even one at the same
    // address once this one is gone, has another.
    if (recent.picture && recent.sliced == sliced && !recent.sprite.owner_before(sprite) &&
        !sprite.owner_before(recent.sprite))
        return recent.picture;
    // The pointer stays good while other pictures are added, since std::map does not move its
    // entries.
    const Picture* found = Find(sprite, sliced);
    recent = {sprite, sliced, found};
    return found;
}

const Pictures::Picture* Pictures::Find(const SpritePtr& sprite, bool sliced) {
    if (!sprite->png.empty()) {
        auto it = byBytes_.find(sprite.get());
        // The address may belong to a new sprite once the old one is gone.
        if (it != byBytes_.end() && it->second.sprite.lock() != sprite) {
            if (it->second.picture.texture)
                SDL_DestroyTexture(it->second.picture.texture);
            byBytes_.erase(it);
            // Some slot may still point to the picture just erased.
            recent_.fill({});
            it = byBytes_.end();
        }
        if (it == byBytes_.end()) {
            SDL_RWops* rw =
                SDL_RWFromConstMem(sprite->png.data(), static_cast<int>(sprite->png.size()));
            // SDL reads the PNG bytes in place, so they must last through the decoding; the 1 has
            // IMG_Load_RW close the stream. A null stream goes on to Decode as a failure.
            Held held{sprite, Decode(rw ? IMG_Load_RW(rw, 1) : nullptr, sprite->name, sliced)};
            it = byBytes_.emplace(sprite.get(), held).first;
        }
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    if (sprite->path.empty())
        return nullptr;
    auto it = byPath_.find(sprite->path);
    if (it == byPath_.end())
        it =
            byPath_
                .emplace(sprite->path, Decode(IMG_Load(sprite->path.c_str()), sprite->path, sliced))
                .first;
    return it->second.texture ? &it->second : nullptr;
}

// Works out a part once and stores it in `parts`. The result points into that vector, which may
// move when another part is added, so callers copy what they need at once.
const Pictures::Picture::Part* Pictures::Told(const Picture& picture, const SDL_Rect& part) {
    SDL_Surface* s = picture.pixels.get();
    if (!s || part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 || part.x + part.w > s->w ||
        part.y + part.h > s->h)
        return nullptr;
    for (const Picture::Part& told : picture.parts)
        if (told.rect.x == part.x && told.rect.y == part.y && told.rect.w == part.w &&
            told.rect.h == part.h)
            return &told;
    auto at = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                               y * s->pitch)[x];
    };
    const Uint32 first = at(part.x, part.y);
    bool alike = true;
    // Starts inside out, so the first visible pixel sets all four edges. If only (1, 2) is
    // visible, the result is {1, 2, 1, 1}; if none is, the widths come out negative and are raised
    // to 0.
    int x0 = part.x + part.w, y0 = part.y + part.h, x1 = part.x, y1 = part.y;
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) {
            const Uint32 p = at(x, y);
            // Alpha counts too: see-through pixels with different colour bits are not alike.
            alike = alike && p == first;
            if (p >> 24) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        }
    Picture::Part told{part, std::nullopt, {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}};
    // The casts keep the low byte: 0xff336699 gives red 0x33, green 0x66, blue 0x99 and alpha
    // 0xff.
    if (alike)
        told.colour = SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                                static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
    picture.parts.push_back(told);
    return &picture.parts.back();
}

std::optional<SDL_Color> Pictures::Uniform(const Picture& picture, const SDL_Rect& part) {
    const Picture::Part* told = Told(picture, part);
    return told ? told->colour : std::nullopt;
}

SDL_Rect Pictures::Visible(const Picture& picture, const SDL_Rect& part) {
    const Picture::Part* told = Told(picture, part);
    return told ? told->visible : part;
}

void Pictures::Sweep() {
    // Emptied first, as slots may point to pictures erased below. Pictures found by path stay,
    // whether or not a sprite still uses them.
    recent_.fill({});
    for (auto it = byBytes_.begin(); it != byBytes_.end();) {
        if (it->second.sprite.expired()) {
            if (it->second.picture.texture)
                SDL_DestroyTexture(it->second.picture.texture);
            it = byBytes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tw::render
