// Pictures drawn at a size other than their own (or flipped), scaled once into a texture of
// that size and kept while they are drawn so: drawing them is then a plain copy, cheaper than
// scaling every frame and cut by a clip rectangle without shifting a pixel.
#pragma once

#include <SDL.h>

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
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
            for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.flip})
                h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
            return static_cast<size_t>(h);
        }
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;
        int64_t used = 0;
    };

    // The picture scaled as `key` says: the one kept, or one made now when the same was asked
    // for in each of the last few frames (a size that holds still); none for a size that is
    // still changing, which is drawn scaled as it is.
    const Picture* Get(SDL_Texture* texture, const Key& key, int64_t frame);
    // Frees the pictures not drawn for a while.
    void Sweep(int64_t frame);
    size_t size() const { return kept_.size(); }

private:
    SDL_Texture* Make(SDL_Texture* texture, const Key& key);

    SDL_Renderer* target_;
    std::unordered_map<Key, Picture, KeyHash> kept_;
    // How many frames in a row each size was asked for, up to the frame before and this one.
    std::unordered_map<Key, int, KeyHash> askedBefore_, asked_;
    int64_t frame_ = 0;
};

}  // namespace tw::render
