// Sprite pictures as textures of one SDL renderer: decoded once from their PNG file or from the
// PNG bytes they hold, shared by every sprite of the same file.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace tw::render {

class Pictures {
public:
    explicit Pictures(SDL_Renderer* target);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t serial = 0;  // tells this texture from any made later at its address
        bool opaque = false;  // every pixel fully opaque
        SDL_Rect solid{};     // the opaque core of a picture with soft edges (OpaqueCore)
        // The pixels of a small picture, kept to tell its parts of one colour and their
        // see-through margins, and the parts told so far.
        std::shared_ptr<SDL_Surface> pixels;
        struct Part {
            SDL_Rect rect;
            std::optional<SDL_Color> colour;  // when every pixel is alike
            SDL_Rect visible;                 // around every pixel not fully see-through
        };
        mutable std::vector<Part> parts;
    };
    // Nothing when the sprite has no picture or it cannot be decoded (logged once). A picture
    // decoded for drawing in slices (`sliced`), or a tiny one, keeps its pixels for Uniform.
    const Picture* Get(const SpritePtr& sprite, bool sliced = false);
    // The colour of every pixel of the part of a small picture, when they are all alike (a
    // panel's middle, a plain square): such a part is drawn as a coloured rectangle.
    static std::optional<SDL_Color> Uniform(const Picture& picture, const SDL_Rect& part);
    // The least rectangle of the part holding every pixel that is not fully see-through
    // (empty when none is); the part itself when its pixels are not kept.
    static SDL_Rect Visible(const Picture& picture, const SDL_Rect& part);
    // Forgets the in-memory pictures whose sprites are gone.
    void Sweep();
    size_t size() const { return byPath_.size() + byBytes_.size(); }

private:
    const Picture* Find(const SpritePtr& sprite, bool sliced);
    // What is told of the part, told once; none when its pixels are not kept.
    static const Picture::Part* Told(const Picture& picture, const SDL_Rect& part);
    Picture Decode(SDL_Surface* surface, const std::string& what, bool sliced);

    struct Held {
        std::weak_ptr<Sprite> sprite;
        Picture picture;
    };
    SDL_Renderer* target_;
    std::map<std::string, Picture> byPath_;
    std::map<const Sprite*, Held> byBytes_;
    // The pictures of the sprites asked for lately, by address: found without a look-up by
    // path (a picture that moves is asked for every frame).
    struct Recent {
        std::weak_ptr<Sprite> sprite;
        bool sliced = false;
        const Picture* picture = nullptr;
    };
    std::array<Recent, 256> recent_{};
};

}  // namespace tw::render
