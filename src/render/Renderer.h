// Draws the interface tree into an SDL renderer: colours and pictures (tint, fill amounts,
// 9-slices, kept aspect), labels, fade-group alpha, scale, rotation and masks, in the design
// space letterboxed into the target. A frame is prepared (the tree walked into a list of
// quads in target pixels, textures found or made) and then submitted (the pixel work): whole,
// or only where it differs from the frame drawn last, on a target that keeps its pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiTree.h"
#include "render/Labels.h"
#include "render/NodeInputs.h"
#include "render/Pictures.h"
#include "render/RectGrid.h"
#include "render/RegionCache.h"
#include "render/Resized.h"
#include "render/Viewport.h"

namespace tw {
class Image;
class Text;
}  // namespace tw

namespace tw::render {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Walks the nodes, in the order UiTree::Collect gives them, into this frame's draw list.
    void Prepare(const std::vector<UiNode>& nodes, const Viewport& view);
    // Clears the target (the bars black) and draws the prepared list.
    void Submit();
    // Draws the prepared list only where it differs from the list drawn last, on a target that
    // still holds that picture: the same pixels as Submit, and none touched when nothing
    // changed. The whole list on the first frame, after a change of view and after Invalidate.
    void SubmitChanges();
    // The target no longer holds the picture drawn last (drawn over, or new).
    void Invalidate() {
        drawnValid_ = false;
        backdropValid_ = false;
    }
    void Draw(const std::vector<UiNode>& nodes, const Viewport& view) {
        Prepare(nodes, view);
        Submit();
    }

    // Whether a node that stayed the same since the frame before takes over the commands it
    // had then (so by default); without, every frame's commands are made anew, as a picture to
    // check those taken over against.
    void TakeOverCommands(bool on) { takeOverCommands_ = on; }

    // What the last submit drew: the rectangles redrawn, their pixels, the commands drawn
    // and those skipped because later opaque ones hide them.
    struct Damage {
        int regions = 0;
        int64_t pixels = 0;
        int drawn = 0, hidden = 0;
        int fromBackdrop = 0;  // regions that began with the kept backdrop
        int fromCache = 0;     // regions copied as they were kept (RegionCache)
    };
    const Damage& lastDamage() const { return damage_; }

    SDL_Renderer* target() const { return target_; }
    size_t commandCount() const { return (listMoved_ ? drawn_ : prepared_).commands.size(); }
    Labels& labels() { return labels_; }
    Pictures& pictures() { return pictures_; }
    // The pixels of the scaled and tinted copies kept for drawing, and of the regions kept.
    int64_t keptCopyPixels() const { return resized_.pixels(); }
    int64_t keptRegionPixels() const { return regions_.pixels(); }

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
        uint64_t serial = 0;       // the texture's (Copy, Mesh)
        bool opaqueTexture = false;
        // Of a copy on whole pixels whose picture has soft edges: the pixels where it is opaque,
        // copied rather than blended (empty when none).
        SDL_Rect solid{};
        // Scaled or turned as it is drawn: a clip that cuts it may shift its pixels, so a
        // region redrawn takes it whole.
        bool whole = false;
        SDL_Rect bounds{};           // every pixel it may touch, within its clip
        SDL_Rect cover{};            // pixels it surely paints fully opaque (empty when none)
        RegionCache::Digest digest;  // of all that Same compares
        int age = 0;                 // frames it has been drawn the same
        // Settled, and beneath nothing that is not: it is in the backdrop.
        bool settled = false;
    };
    // The lists of one frame: commands with their vertices and clips.
    struct DrawList {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<SDL_Rect> clips;
        RectGrid grid;  // the commands' bounds, filed by where they fall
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
        uint64_t serial = 0;
        bool opaque = false;
        SDL_Rect solid{};                            // its opaque core, in texture pixels
        const Pictures::Picture* picture = nullptr;  // a sprite's (not a label's)
    };

    // A node's commands in the list prepared, with the inputs they were made from.
    struct Retained {
        const GameObject* obj = nullptr;
        NodeInputs inputs;
        size_t first = 0, count = 0;
        // False while a resized copy it asked for is not yet made: its commands change then.
        bool final = false;
    };
    // The node's commands in the list prepared before, if it made any.
    Retained* Previous(const GameObject* obj);
    // Appends the commands of the frame before, now clipped by `clip`.
    void TakeOver(const Retained& was, int clip);

    int ClipFor(const UiNode& node);
    // Whether the node's rectangle falls wholly outside its clip (a picture scrolled out of
    // its mask): its picture draws nothing.
    bool OutsideClip(const Mapping& map, Vec2 size, int clip) const;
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
    // A scaled or flipped copy drawn from its picture resized, once that size holds still.
    // `soft`: the picture has soft edges around an opaque core, to be found in the copy.
    void UseResized(Command& cmd, bool soft);
    void Push(Command cmd);
    // Redraws every command within `region` (target pixels), from the last one that covers
    // it whole, skipping those that later opaque ones hide. A region drawn from the changes
    // (`changes`) may begin with the backdrop where that still holds, and is copied whole
    // when the same commands were drawn there before and the picture was kept.
    void DrawRegion(const SDL_Rect& region, bool changes = false);
    // Whether a cover of a command after `i` in the list prepared holds `part` whole.
    bool HiddenAfter(size_t i, const SDL_Rect& part);
    // Marks the settled commands beneath everything else, and composes them into the
    // backdrop when the one kept no longer stands for them.
    void Settle();
    void BuildBackdrop();
    // Whether the backdrop holds the settled commands that reach into `region` now (`found`:
    // the commands of the list prepared that do, ascending).
    bool BackdropHolds(const SDL_Rect& region, const std::vector<int>& found);
    void Run(const Command& c, const SDL_Rect& clip);
    // A copy with an opaque core (Command::solid).
    void RunSoft(const Command& c, const SDL_Rect& clip);
    // The regions where the prepared list and the drawn one differ, disjoint.
    // Also counts, for each command the same as one drawn last, the frames it has stayed so.
    std::vector<SDL_Rect> Changes();
    static bool Same(const DrawList& x, const Command& a, const DrawList& y, const Command& b);
    // The digest of all that Same compares.
    static RegionCache::Digest Describe(const DrawList& list, const Command& c);
    // The list prepared is drawn: it moves into drawn_, to be compared with the next one and to
    // hand its commands over.
    void Drawn();
    // Submitted once more without a new list: the one drawn is the one to draw.
    void TakeBackList();

    SDL_Renderer* target_;
    Pictures pictures_;
    Labels labels_;
    Resized resized_;
    RegionCache regions_;
    Viewport view_;
    int64_t frame_ = 0;
    DrawList prepared_;
    std::vector<Command>& commands_ = prepared_.commands;
    std::vector<SDL_Vertex>& vertices_ = prepared_.vertices;
    std::vector<SDL_Rect>& clips_ = prepared_.clips;
    std::vector<std::pair<Affine, bool>> rotations_;  // by depth: transform, rotated at all
    // The mask met last in this walk, in design units and in target pixels.
    Rect mask_;
    SDL_Rect maskPixels_{};
    bool maskKnown_ = false;
    // The list prepared before this one and its nodes, to take over the commands of nodes that
    // stayed the same; the nodes of this one. Looked up in order, by object when out of step.
    DrawList previous_;
    const DrawList* before_ = &previous_;  // previous_, or drawn_ when that was drawn
    std::vector<Retained> previousNodes_, nodes_;
    size_t cursor_ = 0;
    std::unordered_map<const GameObject*, size_t> previousIndex_;
    bool provisional_ = false;              // the node being walked asked for a copy not yet made
    std::vector<int> found_, foundCovers_;  // what the grid found last
    AddedRects unsettled_;                  // the commands found unsettled so far (Settle)
    bool takeOverCommands_ = true;
    // What the target holds: the list drawn last, in the view it was drawn in.
    DrawList drawn_;
    bool listMoved_ = false;  // the list prepared last was drawn and moved into drawn_
    Viewport drawnView_;
    bool drawnValid_ = false;
    Damage damage_;
    // The backdrop: the settled layers beneath everything that moves (backgrounds, panels,
    // glows), composed over black in a texture of the target's size, and the list they were
    // drawn from.
    SDL_Texture* backdrop_ = nullptr;
    SDL_Point backdropSize_{};
    DrawList backdropList_;
    bool backdropValid_ = false;
    int64_t backdropFrame_ = 0;  // when it was composed (or could first be)
    int64_t missedPixels_ = 0;   // of regions since then that it could not stand for
};

}  // namespace tw::render
