// Label pictures: a label's text laid out in its rectangle (rich-text styles, line breaks,
// best fit, alignment) and drawn into a texture that is kept while the label stays the same.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

namespace tw::render {

class Labels {
public:
    explicit Labels(SDL_Renderer* target);
    ~Labels();
    Labels(const Labels&) = delete;
    Labels& operator=(const Labels&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;   // pixels
        float left = 0, bottom = 0;  // its lower left corner in the label's rectangle (units)
        float unitsPerPixel = 1;
        int fontSize = 0;     // the size drawn at, after best fit (design units)
        uint64_t serial = 0;  // tells this texture from any made later at its address
    };

    // The picture of `label` in a rectangle of `size` units drawn at `pixelsPerUnit`; nothing
    // when there is nothing to draw.
    const Picture* Get(const Text& label, Vec2 size, float pixelsPerUnit, int64_t frame);
    // Frees the pictures of labels not drawn for a while.
    void Sweep(int64_t frame);
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string text;
        int fontSize, minFontSize;
        bool bold, richText, bestFit;
        TextAnchor alignment;
        float lineSpacing, r, g, b, width, height, pixelsPerUnit;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Entry {
        Key key;
        Picture picture;
        bool empty = true;
        int64_t used = 0;
    };
    static Key KeyOf(const Text& label, Vec2 size, float pixelsPerUnit);
    // Whether the label is still the one `key` was made for (compared without a copy).
    static bool Matches(const Key& key, const Text& label, Vec2 size, float pixelsPerUnit);
    void Make(const Key& key, Entry& entry);

    SDL_Renderer* target_;
    std::map<const Text*, Entry> entries_;
};

}  // namespace tw::render
