// What a node's draw commands are made from: its frame, placement, clip, opacity and the
// fields of its picture and label. A node whose inputs are those of the frame before draws
// with the same commands, which are then taken over instead of made again.
#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace tw::render {

// Where a node lands beyond its frame: the rotations about the pivots of it and the objects
// above (as the renderer's transform), and the pixels it is clipped to.
struct NodePlacement {
    std::array<float, 6> rotation{};
    bool rotated = false;
    SDL_Rect clip{};
};

class NodeInputs {
public:
    // Whether these are the inputs of `node` as it is now, drawing `image` and `label`.
    bool Match(const UiNode& node, const NodePlacement& at, const Image* image,
               const Text* label) const;
    // Takes the node's inputs as they are now.
    void Take(const UiNode& node, const NodePlacement& at, const Image* image, const Text* label);

private:
    Frame frame_;
    float alpha_ = 0;
    Vec2 pivot_;
    NodePlacement at_;
    const Image* image_ = nullptr;
    // Held, so that no other sprite is made at its address while these inputs name it.
    SpritePtr sprite_;
    Color imageColor_;
    Image::Type type_ = Image::Type::Simple;
    Image::FillMethod fillMethod_ = Image::FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
    std::array<float, 4> border_{};
    const Text* label_ = nullptr;
    std::string text_, font_;
    Color labelColor_;
    int fontSize_ = 0, minFontSize_ = 0;
    bool bold_ = false, richText_ = false, bestFit_ = false;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1;
};

}  // namespace tw::render
