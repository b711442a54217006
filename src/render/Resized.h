// Pictures drawn at a size other than their own, flipped or tinted, scaled and tinted once
// into a texture of that size and kept while they are drawn so: drawing them is then a plain
// copy or blend, cheaper than scaling and tinting every frame, and cut by a clip rectangle
// without shifting a pixel.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace tw::render {

class Resized {
public:
    explicit Resized(SDL_Renderer* target);
    ~Resized();
    Resized(const Resized&) = delete;
    Resized& operator=(const Resized&) = delete;

    struct Key {
        uint64_t serial;  // the picture's texture
        int x, y, w, h;   // the part of it drawn
        int width, height, flip;
        uint32_t tint;  // the colour and alpha it is drawn with, as 0xRRGGBBAA
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
            for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.flip})
                h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
            h = (h ^ k.tint) * 0x100000001B3ull;
            return static_cast<size_t>(h);
        }
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        int64_t used = 0;
        SDL_Rect solid{};  // its opaque core, when asked for (OpaqueCore)
    };

    // The picture scaled as `key` says: the one kept, or one made now when the same was asked
    // for in a few frames of the last few seconds (a size or tint that holds still, or one
    // that comes back, as in a pulse); none for one that is still changing, which is drawn
    // scaled and tinted as it is. `findSolid`: the copy's opaque core is told (read back from
    // the copy once it is made), for a picture with soft edges drawn opaque.
    const Picture* Get(SDL_Texture* texture, const Key& key, int64_t frame, bool findSolid);
    // Frees the pictures not drawn for a while.
    void Sweep(int64_t frame);
    size_t size() const { return kept_.size(); }
    // The pixels of every picture kept.
    int64_t pixels() const { return pixels_; }

private:
    SDL_Texture* Make(SDL_Texture* texture, const Key& key, SDL_Rect* solid);

    SDL_Renderer* target_;
    std::unordered_map<Key, Picture, KeyHash> kept_;
    // In how many frames each picture not kept was asked for lately, and the last of them.
    struct Asked {
        int frames = 0;
        int64_t last = -1;
    };
    std::unordered_map<Key, Asked, KeyHash> asked_;
    // The pictures found lately, by their keys' hash: most are asked for again the next frame
    // (what moves keeps its size), and these are found without walking the map.
    struct Recent {
        Key key{};
        Picture* picture = nullptr;
    };
    std::array<Recent, 256> recent_{};
    int64_t pixels_ = 0;
};

}  // namespace tw::render
