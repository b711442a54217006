// Draws the interface tree into an SDL renderer: colours and pictures (tint, fill amounts,
// 9-slices, kept aspect), labels, fade-group alpha, scale, rotation and masks, in the design
// space letterboxed into the target. A frame is prepared (the tree walked into a list of
// quads in target pixels, textures found or made) and then submitted (the pixel work).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/ui/UiTree.h"
#include "render/Labels.h"
#include "render/Pictures.h"
#include "render/Viewport.h"

namespace tw {
class Image;
class Text;
}  // namespace tw

namespace tw::render {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Walks the nodes, in the order UiTree::Collect gives them, into this frame's draw list.
    void Prepare(const std::vector<UiNode>& nodes, const Viewport& view);
    // Clears the target (the bars black) and draws the prepared list.
    void Submit();
    void Draw(const std::vector<UiNode>& nodes, const Viewport& view) {
        Prepare(nodes, view);
        Submit();
    }

    SDL_Renderer* target() const { return target_; }
    size_t commandCount() const { return commands_.size(); }
    Labels& labels() { return labels_; }
    Pictures& pictures() { return pictures_; }

    // Design space to target pixels, with rotations about the pivots of the objects above.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine Then(const Affine& inner) const;  // applies `inner` first
        static Affine RotationAbout(Vec2 pivot, float degrees);
    };

private:
    struct Command {
        enum Kind { Fill, Copy, Mesh } kind = Fill;
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        SDL_Rect src{};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{};
        int first = 0, count = 0;  // a range of vertices_ (Mesh)
        int clip = 0;              // index in clips_
    };
    // Where an object's local rectangle goes in target pixels.
    struct Mapping {
        const Frame* frame;
        const Affine* rotation;
        bool rotated;
        const Viewport* view;
        Vec2 operator()(Vec2 local) const {
            return view->ToPixels(rotation->Apply(frame->ToWorld(local)));
        }
    };
    struct TexturePart {
        SDL_Texture* texture = nullptr;
        float width = 1, height = 1;  // texture pixels
        Rect src;                     // in texture pixels, y down
    };

    int ClipFor(const UiNode& node);
    void AddImage(const UiNode& node, const Image& image, const Mapping& map, int clip);
    void AddLabel(const UiNode& node, const Text& label, const Mapping& map, int clip);
    // How a quad meets the pixel grid: as it falls; moved to whole pixels keeping its size
    // (a label stays sharp); or with each edge on a whole pixel, so that quads sharing an
    // edge leave no gap between them (the pieces of a sliced picture).
    enum class Snap { None, Position, Edges };
    void AddQuad(const Mapping& map, Rect local, const TexturePart& part, SDL_Color color, int clip,
                 Snap snap = Snap::None);
    void AddRadial(const Mapping& map, Rect local, const TexturePart& part, float amount,
                   bool fromTop, SDL_Color color, int clip);
    void AddSliced(const Mapping& map, Rect local, const TexturePart& part, const float border[4],
                   SDL_Color color, int clip);

    SDL_Renderer* target_;
    Pictures pictures_;
    Labels labels_;
    Viewport view_;
    int64_t frame_ = 0;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> clips_;
    std::vector<std::pair<Affine, bool>> rotations_;  // by depth: transform, rotated at all
};

}  // namespace tw::render
