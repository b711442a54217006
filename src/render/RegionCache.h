// Pictures of screen regions as they were composed, kept for the states a region comes back
// to (a glow that pulses over still panels): such a region is then one copy, not a composition
// of its layers. A region is told by its rectangle and a digest of every command drawn in it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace tw::render {

class RegionCache {
public:
    explicit RegionCache(SDL_Renderer* target);
    ~RegionCache();
    RegionCache(const RegionCache&) = delete;
    RegionCache& operator=(const RegionCache&) = delete;

    struct Key {
        SDL_Rect rect;
        uint64_t a, b;  // two digests of the commands drawn there
        bool operator==(const Key& k) const {
            return rect.x == k.rect.x && rect.y == k.rect.y && rect.w == k.rect.w &&
                   rect.h == k.rect.h && a == k.a && b == k.b;
        }
    };
    // Two running digests of 64-bit words, each mixed its own way.
    struct Digest {
        uint64_t a = 0x84222325CBF29CE4ull, b = 0x9E3779B97F4A7C15ull;
        void Add(uint64_t v) {
            a = (a ^ v) * 0x100000001B3ull;
            b = (b + v) * 0xBF58476D1CE4E5B9ull;
            b ^= b >> 31;
        }
    };

    // Whether regions are kept at all: only on a target whose pixels are read back cheaply
    // (the software renderer's).
    bool enabled() const { return enabled_; }
    // The kept picture of the region (its pixels from the top left corner), or none; the ask
    // is remembered.
    SDL_Texture* Find(const Key& key, int64_t frame);
    // Keeps the region as the target holds it now, when it was asked for lately (a state that
    // comes back) and the pixels kept leave room for it.
    void Offer(const Key& key, int64_t frame);
    // Frees the pictures not used for a while.
    void Sweep(int64_t frame);
    int64_t pixels() const { return pixels_; }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept { return static_cast<size_t>(k.a); }
    };
    struct Kept {
        SDL_Texture* texture;
        int64_t used;
    };
    SDL_Renderer* target_;
    bool enabled_ = false;
    std::unordered_map<Key, Kept, KeyHash> kept_;
    std::unordered_map<Key, int64_t, KeyHash> asked_;  // the frame each was last asked for
    int64_t pixels_ = 0;
};

}  // namespace tw::render
