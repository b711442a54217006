/*
 * Turns interface nodes into a flat list of draw commands and paints them through SDL. Prepare
 * makes the list in paint order, copying commands from the list before for nodes whose inputs are
 * unchanged. Submit paints the whole list, while SubmitChanges compares it with drawn_, the list
 * painted last, and repaints the regions that differ, helped by kept regions and by a backdrop of
 * commands that have stayed the same. Both finish in Drawn, which swaps prepared_ into drawn_, so
 * Prepare has to come before either. frame_ counts the Prepare calls and dates what the caches
 * hold.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "render/CopySource.h"
#include "render/PixelRects.h"
#include "render/SdlColor.h"

namespace tw::render {
namespace {

// Frames between those that free the textures and copies not used lately (every node's
// commands are made anew on them, marking all in use): what is no longer drawn is freed within
// this and its own keeping time.
constexpr int64_t kSweepEvery = 240;

// Design y runs up and pixel y runs down, so the design rectangle's top edge (y + h) gives the
// pixel origin. The corners are rounded, not the size, so two rectangles that share a design edge
// share a pixel edge too. A reversed extent becomes 0.
SDL_Rect ToPixelRect(const Viewport& v, Rect design) {
    Vec2 a = v.ToPixels({design.x, design.y + design.h});
    Vec2 b = v.ToPixels({design.x + design.w, design.y});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The rectangle, shrunk on one axis to the picture's proportions and placed by the pivot.
Rect KeepAspect(Rect r, float pictureAspect, Vec2 pivot) {
    // A height of 0 would divide by zero below; a picture without proportions leaves the rectangle
    // as it is.
    if (pictureAspect <= 0 || r.h <= 0)
        return r;
    // A 200 x 100 rectangle with a square picture compares 1 with 2 and takes the second branch:
    // the width becomes 100, and a pivot of 0.5 moves x by half of the spare 100, which is 50. A
    // picture wider than the rectangle loses height in the same way.
    if (pictureAspect > r.w / r.h) {
        float h = r.w / pictureAspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    } else {
        float w = r.h * pictureAspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    }
    return r;
}

// A mesh corner, with the rounding noise of rotations (259.99998 for 260) taken out so
// that the triangles of one quad meet without a seam.
SDL_FPoint MeshPoint(Vec2 p) {
    // 259.99998 * 256 is about 66559.995, which rounds to 66560 and divides back to exactly 260.
    // As 256 is a power of two, the division adds no error of its own.
    return {std::round(p.x * 256) / 256, std::round(p.y * 256) / 256};
}

// A label's texture is drawn at the object's scale when that is far from 1, so that small or
// enlarged labels stay sharp; near 1 (presses, pulses) the texture is only scaled.
float LabelScale(Vec2 scale) {
    // The larger axis decides, by its absolute value, so a mirrored label is as sharp as a plain
    // one.
    float s = std::max(std::abs(scale.x), std::abs(scale.y));
    if (s > 0.8f && s < 1.25f)
        return 1;
    // Other scales go to the nearest quarter power of two, so a label that grows smoothly needs
    // few textures: 1.5 has a log2 of 0.585, times 4 is 2.34, rounded to 2, which gives 2^0.5,
    // about 1.41. A scale of 0 comes out as 0, which AddLabel turns away.
    return std::exp2(std::round(std::log2(s) * 4) / 4);
}

// The floats are compared exactly. The slightest difference makes Prepare build all commands anew
// and SubmitChanges repaint everything, because commands hold pixel positions of one view.
bool SameView(const Viewport& a, const Viewport& b) {
    return a.width == b.width && a.height == b.height && a.scale == b.scale && a.left == b.left &&
           a.top == b.top && a.design.x == b.design.x && a.design.y == b.design.y &&
           a.design.w == b.design.w && a.design.h == b.design.h;
}

}  // namespace

// The result applies `in` first and this transform second. (a, b) and (c, d) are the columns, so
// x' = a*x + c*y + tx and y' = b*x + d*y + ty; swapping the operands would turn a child about the
// wrong point.
Renderer::Affine Renderer::Affine::Then(const Affine& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

// The translation is p minus the rotated p, which keeps p where it is. For 90 degrees about (10,
// 0), tx is 10 and ty is -10: (10, 0) maps to itself and (11, 0) to (10, 1).
Renderer::Affine Renderer::Affine::RotationAbout(Vec2 p, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, p.x - cs * p.x + sn * p.y, p.y - sn * p.x - cs * p.y};
}

Renderer::Renderer(SDL_Renderer* target)
    : target_(target), pictures_(target), labels_(target), resized_(target), regions_(target) {}

Renderer::~Renderer() {
    if (backdrop_)
        SDL_DestroyTexture(backdrop_);
}

// Returns an index into clips_: 0 for a node without a mask, -1 when the mask misses the content
// area and nothing can show. The mask is intersected with clips_[0], so a clip does not reach into
// the bars around the content.
int Renderer::ClipFor(const UiNode& node) {
    if (!node.clipped)
        return 0;
    // The nodes under one mask follow each other, with the same clip.
    if (!maskKnown_ || node.clip.x != mask_.x || node.clip.y != mask_.y || node.clip.w != mask_.w ||
        node.clip.h != mask_.h) {
        mask_ = node.clip;
        maskPixels_ = ToPixelRect(view_, node.clip);
        maskKnown_ = true;
    }
    SDL_Rect mask = maskPixels_;
    SDL_Rect out;
    if (!SDL_IntersectRect(&mask, &clips_[0], &out))
        return -1;
    // Only the last clip is compared. Masks in the order A, B, A therefore file A twice, which
    // does no harm, since commands are compared by the clip's rectangle and not by its index.
    if (!(out.x == clips_.back().x && out.y == clips_.back().y && out.w == clips_.back().w &&
          out.h == clips_.back().h))
        clips_.push_back(out);
    return static_cast<int>(clips_.size()) - 1;
}

// Expects the nodes in paint order, parents before their children, because rotations_ is used as a
// stack along node.depth. A later node's commands paint over those of an earlier one.
void Renderer::Prepare(const std::vector<UiNode>& nodes, const Viewport& view) {
    ++frame_;
    // On the frames that free what was not used lately, every node's commands are made anew,
    // marking all they use.
    const bool sweep = frame_ % kSweepEvery == 0;
    // Must be worked out before view_ is overwritten on the next line. Commands hold rounded
    // pixels of the view they were made in, so after a change of view none can be reused.
    const bool takeOver = takeOverCommands_ && !sweep && SameView(view, view_);
    view_ = view;
    // The list prepared before: in drawn_ when it was drawn, else kept as previous_.
    if (listMoved_) {
        before_ = &drawn_;
    } else {
        // The old list has to be set aside before the clearing below, since TakeOver copies
        // commands and vertices out of before_.
        std::swap(previous_, prepared_);
        before_ = &previous_;
    }
    listMoved_ = false;
    std::swap(previousNodes_, nodes_);
    nodes_.clear();
    // With no earlier nodes Previous finds nothing, so every node goes the long way through
    // AddImage and AddLabel.
    if (!takeOver)
        previousNodes_.clear();
    cursor_ = 0;
    previousIndex_.clear();
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    Rect content = view.Content();
    SDL_Rect bounds{
        static_cast<int>(std::lround(content.x)), static_cast<int>(std::lround(content.y)),
        static_cast<int>(std::lround(content.w)), static_cast<int>(std::lround(content.h))};
    // Entry 0 is the whole content area throughout: ClipFor, Submit, SubmitChanges and Settle all
    // rely on it.
    clips_.push_back(bounds);
    maskKnown_ = false;
    // The stack begins with the identity. A node at depth 1 cuts it to one entry, reads that entry
    // and pushes its own result; a child at depth 2 keeps two entries and so reads its parent's;
    // the next node at depth 1 cuts back to one.
    rotations_.assign(1, {Affine{}, false});
    for (const UiNode& node : nodes) {
        const size_t depth = static_cast<size_t>(std::max(node.depth, 1));
        rotations_.resize(std::min(rotations_.size(), depth));
        // If a depth is skipped, the missing levels repeat the nearest known rotation.
        while (rotations_.size() < depth)
            rotations_.push_back(rotations_.back());
        auto [rotation, rotated] = rotations_.back();
        const RectTransform& t = node.obj->transform;
        if (t.rotation != 0) {
            Vec2 pivot =
                node.frame.ToWorld({t.pivot.x * node.frame.size.x, t.pivot.y * node.frame.size.y});
            // The node's own turn, about its pivot in unrotated world coordinates, is applied
            // first, and the rotation gathered from its parents after it.
            rotation = rotation.Then(Affine::RotationAbout(pivot, t.rotation));
            rotated = true;
        }
        // Pushed before the tests below skip the node, because the children of an invisible or
        // empty node still inherit its rotation.
        rotations_.push_back({rotation, rotated});
        if (node.alpha <= 0 || node.frame.size.x <= 0 || node.frame.size.y <= 0)
            continue;
        const Image* image = node.obj->GetComponent<Image>();
        const Text* label = node.obj->GetComponent<Text>();
        if (image && !image->enabled())
            image = nullptr;
        if (label && !label->enabled())
            label = nullptr;
        if (!image && !label)
            continue;
        int clip = ClipFor(node);
        if (clip < 0)
            continue;
        // A reference into rotations_, which Mapping also points to. It holds until the next push,
        // and that comes with the next node.
        const Affine& at = rotations_.back().first;
        // The placement holds the clip's rectangle and not its index, because the index of the
        // same mask may differ from one frame to the next.
        const NodePlacement placement{
            {at.a, at.b, at.c, at.d, at.tx, at.ty}, rotated, clips_[static_cast<size_t>(clip)]};
        const size_t first = commands_.size();
        Retained* was = Previous(node.obj);
        // A node is not final when one of its scaled pictures was not at hand. Its commands are
        // then made anew in the next Prepare, even with the same inputs, so that the scaled
        // picture is picked up once there is one.
        if (was && was->final && was->inputs.Match(node, placement, image, label)) {
            TakeOver(*was, clip);
            nodes_.push_back(std::move(*was));
            was->obj = nullptr;
        } else {
            // Cleared for each node; UseResized sets it when it has to fall back to scaling while
            // drawing.
            provisional_ = false;
            Mapping map{&node.frame, &at, rotated, &view_};
            // A picture out of its mask draws nothing, but is decoded all the same, so that
            // one scrolling into view has its picture at hand.
            if (image && OutsideClip(map, node.frame.size, clip))
                pictures_.Get(image->sprite, image->type == Image::Type::Sliced);
            else if (image)
                AddImage(node, *image, map, clip);
            // The label comes after the image, so that text lies on the picture of the same node.
            if (label)
                AddLabel(node, *label, map, clip);
            nodes_.push_back({node.obj, {}, 0, 0, !provisional_});
            nodes_.back().inputs.Take(node, placement, image, label);
        }
        // Both ways end here, as the commands have new places in this list. A count of 0 is
        // recorded as well, so that a node that draws nothing can be taken over like any other.
        nodes_.back().first = first;
        nodes_.back().count = commands_.size() - first;
    }
    const int width = clips_[0].x + clips_[0].w, height = clips_[0].y + clips_[0].h;
    // The grid holds indices into the finished list, so it is built once all commands are in.
    prepared_.grid.Build(
        commands_.size(), [&](size_t i) { return commands_[i].bounds; }, width, height);
    // Freeing comes last: by now the commands of this frame have marked the pictures they use.
    if (sweep) {
        labels_.Sweep(frame_);
        pictures_.Sweep();
        resized_.Sweep(frame_);
        regions_.Sweep(frame_);
    }
}

// Tests the box around the four mapped corners. A rotated node may thus count as inside although
// only an empty corner of its box meets the clip; that costs some work but loses nothing visible.
bool Renderer::OutsideClip(const Mapping& map, Vec2 size, int clip) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{size.x, 0}, Vec2{0, size.y}, size}) {
        const Vec2 p = map(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return !Overlaps(Outer(x0, y0, x1, y1), clips_[static_cast<size_t>(clip)]);
}

// While the nodes keep their order, the cursor finds each one at once. With A B C D before and A C
// D now, A matches at the cursor, C does not match B and is found through the index, and the
// cursor moves past C so that D matches directly again.
Renderer::Retained* Renderer::Previous(const GameObject* obj) {
    if (cursor_ < previousNodes_.size() && previousNodes_[cursor_].obj == obj)
        return &previousNodes_[cursor_++];
    if (previousNodes_.empty())
        return nullptr;
    // Built on the first miss after Prepare has cleared it, so an unchanged order does not pay for
    // it. Entries taken over by then have a null obj and are no longer found under their object.
    if (previousIndex_.empty())
        for (size_t i = 0; i < previousNodes_.size(); ++i)
            previousIndex_.emplace(previousNodes_[i].obj, i);
    auto it = previousIndex_.find(obj);
    if (it == previousIndex_.end())
        return nullptr;
    cursor_ = it->second + 1;
    // Taken over already (an object drawn twice would be): its inputs are gone.
    Retained& was = previousNodes_[it->second];
    return was.obj ? &was : nullptr;
}

// Copies a node's commands with their bounds, cover and digest, and renews only what belongs to
// one list: the clip index, the place of the vertices, and the age and settled marks that Changes
// and Settle work out. The digest stays right because Describe takes in the clip's rectangle and
// the vertices themselves, not where they are stored.
void Renderer::TakeOver(const Retained& was, int clip) {
    const auto from = before_->commands.begin() + static_cast<std::ptrdiff_t>(was.first);
    commands_.insert(commands_.end(), from, from + static_cast<std::ptrdiff_t>(was.count));
    for (auto c = commands_.end() - static_cast<std::ptrdiff_t>(was.count); c != commands_.end();
         ++c) {
        c->clip = clip;
        c->age = 0;
        c->settled = false;
        if (c->kind == Command::Mesh) {
            // c->first still points into the old list here, so the old vertices are found before
            // it is overwritten.
            const auto vertices = before_->vertices.begin() + c->first;
            c->first = static_cast<int>(vertices_.size());
            vertices_.insert(vertices_.end(), vertices, vertices + c->count);
        }
    }
}

// Makes at most one command from a rectangle in the node's own units, y upwards: a fill without a
// texture, a copy with one, and a mesh of two triangles under rotation. `snap` decides how the
// edges fall on pixels. A quad that comes out empty or fully transparent leaves no command.
void Renderer::AddQuad(const Mapping& map, Rect r, const TexturePart& part, SDL_Color color,
                       int clip, Snap snap) {
    if (r.w <= 0 || r.h <= 0 || color.a == 0)
        return;
    if (part.picture && !map.rotated) {
        // A part's see-through margins are neither drawn nor redrawn: the quad shrinks to its
        // visible pixels (local y runs up, picture rows down).
        const SDL_Rect src{
            static_cast<int>(std::lround(part.src.x)), static_cast<int>(std::lround(part.src.y)),
            static_cast<int>(std::lround(part.src.w)), static_cast<int>(std::lround(part.src.h))};
        const SDL_Rect seen = Pictures::Visible(*part.picture, src);
        if (IsEmpty(seen))
            return;
        if (!SameRect(seen, src)) {
            // Screen units per texel on each axis. For 40 rows shown 80 high, sy is 2; if only
            // rows 10 to 29 are visible, 10 rows lie below them, so the quad starts 20 above r.y
            // and is 40 high.
            const float sx = r.w / part.src.w, sy = r.h / part.src.h;
            TexturePart shown = part;
            shown.src = {static_cast<float>(seen.x), static_cast<float>(seen.y),
                         static_cast<float>(seen.w), static_cast<float>(seen.h)};
            const Rect local{r.x + (shown.src.x - part.src.x) * sx,
                             r.y + (part.src.y + part.src.h - shown.src.y - shown.src.h) * sy,
                             shown.src.w * sx, shown.src.h * sy};
            // The trimmed quad takes the same path from the top, so the rounding below works on
            // what is really shown.
            AddQuad(map, local, shown, color, clip, snap);
            return;
        }
    }
    Command cmd;
    cmd.texture = part.texture;
    cmd.serial = part.serial;
    cmd.opaqueTexture = part.opaque;
    cmd.color = color;
    cmd.clip = clip;
    if (!map.rotated) {
        Vec2 p0 = map({r.x, r.y}), p1 = map({r.x + r.w, r.y + r.h});
        // Rounding before the size is taken lets a thin band vanish: edges at 10.1 and 10.4 both
        // become 10, and the zero width returns below. Without this step the band would be widened
        // to a whole pixel and lie over its neighbour.
        if (snap == Snap::Edges) {
            p0 = {std::round(p0.x), std::round(p0.y)};
            p1 = {std::round(p1.x), std::round(p1.y)};
        }
        cmd.dst = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
                   std::abs(p1.y - p0.y)};
        if (cmd.dst.w <= 0 || cmd.dst.h <= 0)
            return;
        // Only the corner is rounded. The size keeps its fraction, as it comes from the label's
        // own texture.
        if (snap == Snap::Position) {
            cmd.dst.x = std::round(cmd.dst.x);
            cmd.dst.y = std::round(cmd.dst.y);
        } else if (snap == Snap::None && part.texture) {
            // A picture keeps its size in whole pixels wherever it falls: one that moves by
            // fractions of a pixel (a scrolling strip) neither wobbles nor is scaled anew.
            const float l = std::round(cmd.dst.x), t = std::round(cmd.dst.y);
            // A strip 50.2 wide stays 50 wide at x = 10.4 and at x = 10.6. Rounding its two edges
            // instead would give 51 (10 to 61) and then 50 (11 to 61), and so a new scaled picture
            // for each width.
            cmd.dst = {l, t, std::max(std::round(cmd.dst.w), 1.f),
                       std::max(std::round(cmd.dst.h), 1.f)};
        } else {
            // Edges on whole pixels: quads that meet (the parts of a 9-slice) meet without a
            // seam; none narrower than a pixel.
            const float l = std::round(cmd.dst.x), t = std::round(cmd.dst.y);
            const float r = std::max(std::round(cmd.dst.x + cmd.dst.w), l + 1);
            const float b = std::max(std::round(cmd.dst.y + cmd.dst.h), t + 1);
            cmd.dst = {l, t, r - l, b - t};
        }
        if (!part.texture) {
            cmd.kind = Command::Fill;
        } else {
            cmd.kind = Command::Copy;
            cmd.src = {static_cast<int>(std::lround(part.src.x)),
                       static_cast<int>(std::lround(part.src.y)),
                       static_cast<int>(std::lround(part.src.w)),
                       static_cast<int>(std::lround(part.src.h))};
            if (cmd.src.w <= 0 || cmd.src.h <= 0)
                return;
            // A part of one colour is a coloured rectangle: no texture to scale or blend.
            if (auto texel =
                    part.picture ? Pictures::Uniform(*part.picture, cmd.src) : std::nullopt) {
                auto times = [](Uint8 a, Uint8 b) {
                    // Multiplies two channels on the scale 0 to 255, rounded to nearest: 255
                    // leaves the other value as it is, and 128 by 128 gives (16384 + 127) / 255 =
                    // 64.
                    return static_cast<Uint8>((a * b + 127) / 255);
                };
                cmd.kind = Command::Fill;
                // The traces of the texture are cleared, so that Same and Describe see a plain
                // fill whatever picture the colour came from.
                cmd.texture = nullptr;
                cmd.serial = 0;
                cmd.src = {};
                cmd.color = {times(color.r, texel->r), times(color.g, texel->g),
                             times(color.b, texel->b), times(color.a, texel->a)};
                if (cmd.color.a > 0)
                    Push(cmd);
                return;
            }
            int flip = SDL_FLIP_NONE;
            // p1 is the local top right corner. Normally it lies right of p0 and, as pixel y runs
            // down, above it; where it does not, the node is mirrored on that axis.
            if (p1.x < p0.x)
                flip |= SDL_FLIP_HORIZONTAL;
            if (p1.y > p0.y)
                flip |= SDL_FLIP_VERTICAL;
            cmd.flip = static_cast<SDL_RendererFlip>(flip);
            const bool soft = !part.opaque && !IsEmpty(part.solid);
            // The solid core can be carried over only when one texel is one pixel. A core that
            // starts at texel 10 of a part starting at texel 4, drawn at x = 100, starts at pixel
            // 106.
            if (soft && flip == SDL_FLIP_NONE && IsWhole(cmd.dst) &&
                static_cast<float>(cmd.src.w) == cmd.dst.w &&
                static_cast<float>(cmd.src.h) == cmd.dst.h) {
                const SDL_Rect core = Intersection(part.solid, cmd.src);
                cmd.solid = {core.x - cmd.src.x + static_cast<int>(cmd.dst.x),
                             core.y - cmd.src.y + static_cast<int>(cmd.dst.y), core.w, core.h};
            }
            // Has to follow the lines above, since it may replace the solid core or clear it.
            UseResized(cmd, soft);
        }
        Push(cmd);
        return;
    }
    // Under rotation the quad becomes two triangles that share the diagonal from bottom left to
    // top right. The vertices go into vertices_ before Push, which reads them to find the bounds.
    cmd.kind = Command::Mesh;
    cmd.first = static_cast<int>(vertices_.size());
    float u0 = part.src.x / part.width, u1 = (part.src.x + part.src.w) / part.width;
    float v0 = part.src.y / part.height, v1 = (part.src.y + part.src.h) / part.height;
    auto vertex = [&](Vec2 local, float u, float v) {
        return SDL_Vertex{MeshPoint(map(local)), color, {u, v}};
    };
    // v1, the lower edge in the picture, belongs to the local bottom, because picture rows run
    // down while local y runs up.
    SDL_Vertex bl = vertex({r.x, r.y}, u0, v1), br = vertex({r.x + r.w, r.y}, u1, v1);
    SDL_Vertex tr = vertex({r.x + r.w, r.y + r.h}, u1, v0), tl = vertex({r.x, r.y + r.h}, u0, v0);
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    cmd.count = 6;
    Push(cmd);
}

void Renderer::AddImage(const UiNode& node, const Image& image, const Mapping& map, int clip) {
    SDL_Color color = ToSdlColor(image.color, node.alpha);
    if (color.a == 0)
        return;
    TexturePart part;
    // Without a picture, part stays without a texture and the image is drawn as a rectangle in its
    // own colour.
    if (const Pictures::Picture* pic =
            pictures_.Get(image.sprite, image.type == Image::Type::Sliced)) {
        part.texture = pic->texture;
        part.width = static_cast<float>(pic->width);
        part.height = static_cast<float>(pic->height);
        part.serial = pic->serial;
        part.opaque = pic->opaque;
        part.solid = pic->solid;
        part.picture = pic;
    }
    part.src = {0, 0, part.width, part.height};
    Rect r{0, 0, node.frame.size.x, node.frame.size.y};
    // Sliced images are left out because their borders fit them to any proportions.
    const bool keepAspect =
        image.preserveAspect && part.texture && image.type != Image::Type::Sliced;
    if (keepAspect)
        r = KeepAspect(r, part.width / part.height, node.obj->transform.pivot);
    // A sliced image whose borders are all 0 falls through and is drawn as one stretched quad.
    if (image.type == Image::Type::Sliced && part.texture &&
        std::any_of(image.border, image.border + 4, [](float b) { return b > 0; })) {
        AddSliced(map, r, part, image.border, color, clip);
        return;
    }
    if (image.type != Image::Type::Filled) {
        AddQuad(map, r, part, color, clip);
        return;
    }
    const float f = std::clamp(image.fillAmount, 0.f, 1.f);
    if (f <= 0)
        return;
    const bool fromEnd = image.fillOrigin == 1;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // The quad and the picture are cut by the same fraction, so the picture is revealed
            // and not squeezed. At 0.25, a quad 200 wide with a picture of 80 pixels shows 50
            // units and 20 pixels; from the end these begin at 150 and 60.
            float cut = r.w * f, srcCut = part.width * f;
            Rect local{fromEnd ? r.x + r.w - cut : r.x, r.y, cut, r.h};
            TexturePart p = part;
            p.src = {fromEnd ? part.width - srcCut : 0, 0, srcCut, part.height};
            AddQuad(map, local, p, color, clip);
            break;
        }
        case Image::FillMethod::Vertical: {
            float cut = r.h * f, srcCut = part.height * f;
            // From the bottom (origin 0) or the top; picture rows run downwards.
            Rect local{r.x, fromEnd ? r.y + r.h - cut : r.y, r.w, cut};
            TexturePart p = part;
            p.src = {0, fromEnd ? 0 : part.height - srcCut, part.width, srcCut};
            AddQuad(map, local, p, color, clip);
            break;
        }
        // A full circle is the plain quad, which can then use the copy path with its trimming and
        // scaled pictures; a partial one has to be a mesh. Origin 1 starts at the bottom edge,
        // others at the top.
        case Image::FillMethod::Radial360:
            if (f >= 1)
                AddQuad(map, r, part, color, clip);
            else
                AddRadial(map, r, part, f, !fromEnd, color, clip);
            break;
    }
}

void Renderer::AddRadial(const Mapping& map, Rect r, const TexturePart& part, float amount,
                         bool fromTop, SDL_Color color, int clip) {
    // A fan from the centre, clockwise from the top (or the bottom) edge, through the corners
    // the swept angle passes.
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float pi = std::numbers::pi_v<float>;
    auto direction = [&](float angle) {  // clockwise from the start
        return fromTop ? Vec2{std::sin(angle), std::cos(angle)}
                       : Vec2{-std::sin(angle), -std::cos(angle)};
    };
    // Follows the ray from the centre to the first side it meets. In a 100 x 50 rectangle a ray at
    // 45 degrees reaches the side edge after 70.7 and the top after 35.4, so it stops at the top,
    // 25 across and 25 up. A ray parallel to a side never meets it, hence the infinity.
    auto edgePoint = [&](float angle) {
        Vec2 d = direction(angle);
        float tx = d.x != 0 ? (r.w / 2) / std::abs(d.x) : INFINITY;
        float ty = d.y != 0 ? (r.h / 2) / std::abs(d.y) : INFINITY;
        float t = std::min(tx, ty);
        return Vec2{c.x + d.x * t, c.y + d.y * t};
    };
    // The inverse of direction, brought into 0 to 2 pi so that it can be compared with the sweep.
    auto angleOf = [&](Vec2 p) {
        Vec2 d = p - c;
        float a = fromTop ? std::atan2(d.x, d.y) : std::atan2(-d.x, -d.y);
        return a < 0 ? a + 2 * pi : a;
    };
    const float sweep = amount * 2 * pi;
    // The rim begins with the two ends of the arc. For a quarter of a square from the top, the
    // sweep is 90 degrees; the top right corner at 45 is added, the one at 135 is not, and the fan
    // has two triangles.
    std::vector<std::pair<float, Vec2>> rim = {{0, edgePoint(0)}, {sweep, edgePoint(sweep)}};
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
        float a = angleOf(corner);
        // A corner that falls exactly on an end of the arc is already in the rim; adding it again
        // would make an empty triangle.
        if (a > 0 && a < sweep)
            rim.push_back({a, corner});
    }
    // The corners were added in a fixed order; the fan needs them by angle, or its triangles would
    // overlap and blend twice.
    std::sort(rim.begin(), rim.end(), [](auto& x, auto& y) { return x.first < y.first; });
    Command cmd;
    cmd.kind = Command::Mesh;
    cmd.texture = part.texture;
    cmd.serial = part.serial;
    cmd.color = color;
    cmd.clip = clip;
    cmd.first = static_cast<int>(vertices_.size());
    auto vertex = [&](Vec2 local) {
        Vec2 p = map(local);
        float u = (part.src.x + (local.x - r.x) / r.w * part.src.w) / part.width;
        float v = (part.src.y + (1 - (local.y - r.y) / r.h) * part.src.h) / part.height;
        return SDL_Vertex{MeshPoint(p), color, {u, v}};
    };
    const SDL_Vertex centre = vertex(c);
    // Each neighbouring pair on the rim makes a triangle with the centre, so n rim points give 3 *
    // (n - 1) vertices.
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        vertices_.insert(vertices_.end(),
                         {centre, vertex(rim[i].second), vertex(rim[i + 1].second)});
    cmd.count = static_cast<int>(vertices_.size()) - cmd.first;
    if (cmd.count > 0)
        Push(cmd);
}

// Draws up to nine parts, with the border given as left, bottom, right, top. The corners keep
// their size, the edges stretch along one axis and the middle along both.
void Renderer::AddSliced(const Mapping& map, Rect r, const TexturePart& part, const float border[4],
                         SDL_Color color, int clip) {
    // Borders are in picture pixels, drawn one design unit per pixel; they shrink together
    // when the rectangle is smaller than the two of them.
    float left = border[0], bottom = border[1], right = border[2], top = border[3];
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each. The middle column
    // then has no width, and AddQuad drops it.
    float sx = left + right > r.w ? r.w / (left + right) : 1;
    float sy = bottom + top > r.h ? r.h / (bottom + top) : 1;
    const float xs[4] = {r.x, r.x + left * sx, r.x + r.w - right * sx, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom * sy, r.y + r.h - top * sy, r.y + r.h};
    // The picture is cut at the full borders even when the drawn ones shrink, so a narrow panel
    // shows its whole corners, only smaller.
    const float us[4] = {0, left, part.width - right, part.width};
    // Picture rows run downwards: the bottom band is the last rows.
    const float vs[4] = {part.height, part.height - bottom, top, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            TexturePart p = part;
            // vs falls as j rises, so the upper row of band j is vs[j + 1]. With a height of 64, a
            // bottom border of 10 and a top one of 12, vs is 64, 54, 12, 0, and the bottom band
            // takes 10 rows from row 54.
            p.src = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            if (p.src.w <= 0 || p.src.h <= 0)
                continue;
            // Neighbouring parts share the same value in xs or ys, and rounding the edges sends
            // both to the same pixel.
            AddQuad(map, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, p, color, clip,
                    Snap::Edges);
        }
}

void Renderer::AddLabel(const UiNode& node, const Text& label, const Mapping& map, int clip) {
    SDL_Color color = ToSdlColor(label.color, node.alpha);
    if (color.a == 0)
        return;
    float scale = LabelScale(node.frame.scale);
    // Also catches the 0 that LabelScale gives for an object scaled to nothing, before a texture
    // is asked for.
    if (scale < 1.f / 64)
        return;
    // The text is rendered at the view's scale times the label's step, so that near scale 1 a
    // texel is about a pixel.
    const Labels::Picture* pic = labels_.Get(label, node.frame.size, view_.scale * scale, frame_);
    if (!pic)
        return;
    TexturePart part;
    part.texture = pic->texture;
    part.width = static_cast<float>(pic->width);
    part.height = static_cast<float>(pic->height);
    part.src = {0, 0, part.width, part.height};
    part.serial = pic->serial;
    // The label's own colour is in the picture; only its alpha is applied here.
    color.r = color.g = color.b = 255;
    // LabelScale gives 1 for a range around 1, so the node's real scale is tested as well: only a
    // label at exactly 1 keeps its size and has just its corner rounded, while a pulsing one is
    // drawn as a scaled picture.
    AddQuad(
        map,
        {pic->left, pic->bottom, pic->width * pic->unitsPerPixel, pic->height * pic->unitsPerPixel},
        part, color, clip,
        scale == 1 && node.frame.scale.x == 1 && node.frame.scale.y == 1 ? Snap::Position
                                                                         : Snap::None);
}

// Exchanges the command's texture for a picture already scaled, flipped and tinted, so that
// drawing it is an unscaled blit. When resized_ has none to give, the command keeps its source and
// the node is marked provisional.
void Renderer::UseResized(Command& cmd, bool soft) {
    // The target's pixels that the copy lands on, as the software renderer takes them.
    const int w = static_cast<int>(cmd.dst.w), h = static_cast<int>(cmd.dst.h);
    const SDL_Color c = cmd.color;
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    // A copy at its own size without flip or tint gains nothing from a second picture.
    if (w <= 0 || h <= 0 ||
        (cmd.src.w == w && cmd.src.h == h && cmd.flip == SDL_FLIP_NONE && !tinted))
        return;
    // The key holds all that shapes the result: the source by its serial, the part, the size, the
    // flip and the tint packed as RGBA. White at half alpha, for example, packs to 0xFFFFFF80.
    const Resized::Key key{cmd.serial,
                           cmd.src.x,
                           cmd.src.y,
                           cmd.src.w,
                           cmd.src.h,
                           w,
                           h,
                           static_cast<int>(cmd.flip),
                           static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
                               static_cast<uint32_t>(c.b) << 8 | c.a};
    // A solid core is asked for only at full alpha, since a translucent picture has no pixels that
    // can simply be copied.
    const Resized::Picture* p = resized_.Get(cmd.texture, key, frame_, soft && c.a == 255);
    if (!p) {
        provisional_ = true;
        // Scaled as it is drawn (tinting alone moves no pixel).
        cmd.whole = cmd.src.w != w || cmd.src.h != h || cmd.flip != SDL_FLIP_NONE;
        // The core was placed for an unscaled copy, and RunSoft can draw only those.
        if (cmd.whole)
            cmd.solid = {};
        return;
    }
    // The tint is in the picture: drawn untinted, it is a plain blend (or a copy, when the
    // picture is opaque and so drawn).
    cmd.texture = p->texture;
    cmd.serial = p->serial;
    cmd.color = {255, 255, 255, 255};
    // An opaque picture drawn with alpha below 255 has become translucent and may no longer count
    // as covering what lies beneath.
    cmd.opaqueTexture = cmd.opaqueTexture && c.a == 255;
    cmd.src = {0, 0, w, h};
    cmd.flip = SDL_FLIP_NONE;
    // Cut to whole pixels in the same way as w and h above, so that Push finds the copy exact.
    cmd.dst = {std::trunc(cmd.dst.x), std::trunc(cmd.dst.y), static_cast<float>(w),
               static_cast<float>(h)};
    cmd.solid = IsEmpty(p->solid)
                    ? SDL_Rect{}
                    : SDL_Rect{p->solid.x + static_cast<int>(cmd.dst.x),
                               p->solid.y + static_cast<int>(cmd.dst.y), p->solid.w, p->solid.h};
}

// Completes a command with its bounds, cover and digest and appends it, unless its clip leaves
// nothing of it. The other fields, and a mesh's vertices, have to be final before the call.
void Renderer::Push(Command cmd) {
    float x0, y0, x1, y1;
    if (cmd.kind == Command::Mesh) {
        x0 = y0 = INFINITY;
        x1 = y1 = -INFINITY;
        for (int i = cmd.first; i < cmd.first + cmd.count; ++i) {
            const SDL_FPoint& p = vertices_[static_cast<size_t>(i)].position;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // A mesh is repainted as a whole: SubmitChanges widens any region that would cut it.
        cmd.whole = true;
    } else {
        x0 = cmd.dst.x;
        y0 = cmd.dst.y;
        x1 = cmd.dst.x + cmd.dst.w;
        y1 = cmd.dst.y + cmd.dst.h;
    }
    const SDL_Rect& clip = clips_[static_cast<size_t>(cmd.clip)];
    // A fill or an unscaled copy on whole pixels paints exactly its rectangle; anything else
    // may reach a pixel further for the rasteriser's rounding. Exact bounds keep neighbours
    // that only meet (the parts of a 9-slice) from counting as overlapping.
    const bool exact = cmd.kind != Command::Mesh && !cmd.whole && cmd.flip == SDL_FLIP_NONE &&
                       IsWhole(cmd.dst) &&
                       (cmd.kind == Command::Fill || (static_cast<float>(cmd.src.w) == cmd.dst.w &&
                                                      static_cast<float>(cmd.src.h) == cmd.dst.h));
    cmd.bounds = Intersection(exact ? ToRect(cmd.dst) : Outer(x0, y0, x1, y1), clip);
    if (IsEmpty(cmd.bounds))
        return;
    // cover is the area where nothing beneath shows through. HiddenAfter, DrawRegion and Changes
    // leave out work because of it, so it may be too small, which only costs time, but not too
    // large, which would lose pixels. Meshes and translucent commands get an empty one.
    const bool opaque = cmd.color.a == 255 && (cmd.kind == Command::Fill ||
                                               (cmd.kind == Command::Copy && cmd.opaqueTexture));
    // For an opaque command the core is dropped too, as Run copies the whole picture anyway; what
    // remains is the soft picture at full alpha that RunSoft draws.
    if (cmd.color.a != 255 || cmd.kind != Command::Copy || opaque)
        cmd.solid = {};
    cmd.cover = opaque ? Intersection(Inner(cmd.dst), clip) : Intersection(cmd.solid, clip);
    // Comes last, since the digest has to describe the command as it will be drawn.
    cmd.digest = Describe(prepared_, cmd);
    commands_.push_back(cmd);
}

void Renderer::Run(const Command& c, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(target_, &clip);
    switch (c.kind) {
        case Command::Fill:
            SDL_SetRenderDrawBlendMode(target_,
                                       c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(target_, &c.dst);
            break;
        case Command::Copy:
            // An opaque picture drawn opaque is copied, not blended.
            SDL_SetTextureBlendMode(c.texture, c.opaqueTexture && c.color.a == 255
                                                   ? SDL_BLENDMODE_NONE
                                                   : SDL_BLENDMODE_BLEND);
            // Colour, alpha and blend mode are kept by the texture, which several commands may
            // share, so they are set before each draw.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            if (!IsEmpty(c.solid))
                RunSoft(c, clip);
            else if (c.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(target_, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(target_, c.texture, &c.src, &c.dst, 0, nullptr, c.flip);
            break;
        case Command::Mesh:
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
            if (c.texture) {
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                // The vertices carry the colour already; a tint left over from an earlier copy
                // would be applied on top of it.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(target_, c.texture, vertices_.data() + c.first, c.count, nullptr, 0);
            break;
    }
}

void Renderer::RunSoft(const Command& c, const SDL_Rect& clip) {
    // The opaque core copied, the soft bands around it blended; each on whole pixels, as the
    // copy is not scaled.
    const SDL_Rect dst = ToRect(c.dst), core = c.solid;
    // The step from a target pixel to its texel: with the part at texel 4 and the target at 100 it
    // is -96, so pixel 106 reads texel 10.
    const int dx = c.src.x - dst.x, dy = c.src.y - dst.y;
    auto part = [&](SDL_Rect d, SDL_BlendMode mode) {
        if (IsEmpty(d) || !Overlaps(d, clip))
            return;
        const SDL_Rect s{d.x + dx, d.y + dy, d.w, d.h};
        SDL_SetTextureBlendMode(c.texture, mode);
        SDL_RenderCopy(target_, c.texture, &s, &d);
    };
    const int right = core.x + core.w, bottom = core.y + core.h;
    // The bands above and below take the full width and those at the sides only the core's height.
    // The five parts do not overlap, as a soft pixel blended twice would come out too strong.
    part(core, SDL_BLENDMODE_NONE);
    part({dst.x, dst.y, dst.w, core.y - dst.y}, SDL_BLENDMODE_BLEND);
    part({dst.x, bottom, dst.w, dst.y + dst.h - bottom}, SDL_BLENDMODE_BLEND);
    part({dst.x, core.y, core.x - dst.x, core.h}, SDL_BLENDMODE_BLEND);
    part({right, core.y, dst.x + dst.w - right, core.h}, SDL_BLENDMODE_BLEND);
}

bool Renderer::HiddenAfter(size_t i, const SDL_Rect& part) {
    // Uses foundCovers_ and not found_, because DrawRegion is walking through found_ while it
    // calls this. One later command has to cover the part alone; two that do so together are not
    // recognised, which only costs a draw.
    prepared_.grid.Find(part, i + 1, foundCovers_);
    return std::any_of(foundCovers_.begin(), foundCovers_.end(), [&](int k) {
        return Contains(commands_[static_cast<size_t>(k)].cover, part);
    });
}

// Paints one region from the cheapest source that holds it: a kept picture, the backdrop with the
// unsettled commands over it, or the commands alone. Without `changes` neither the kept pictures
// nor the backdrop are used.
void Renderer::DrawRegion(const SDL_Rect& region, bool changes) {
    ++damage_.regions;
    damage_.pixels += Area(region);
    const bool keep = changes && regions_.enabled();
    RegionCache::Key key{region, 0, 0};
    prepared_.grid.Find(region, 0, found_);
    if (keep) {
        // The digests of the commands that touch the region are joined in paint order, so the same
        // commands in another order give another key. One half comes from the a values alone, the
        // other from the b values.
        RegionCache::Digest a, b;
        for (int i : found_) {
            a.Add(commands_[static_cast<size_t>(i)].digest.a);
            b.Add(commands_[static_cast<size_t>(i)].digest.b);
        }
        key.a = a.a;
        key.b = b.b;
        if (SDL_Texture* kept = regions_.Find(key, frame_)) {
            ++damage_.fromCache;
            SDL_RenderSetClipRect(target_, &region);
            const SDL_Rect part{0, 0, region.w, region.h};
            SDL_RenderCopy(target_, kept, &part, &region);
            return;
        }
    }
    // Drawn from the last command that covers the region whole.
    auto from = found_.begin();
    bool covered = false;
    for (auto k = found_.rbegin(); k != found_.rend(); ++k)
        if (Contains(commands_[static_cast<size_t>(*k)].cover, region)) {
            // base() of a reverse iterator points one past its element, so one step back gives the
            // covering command itself.
            from = std::prev(k.base());
            covered = true;
            break;
        }
    const size_t start = covered ? static_cast<size_t>(*from) : 0;
    // The settled commands lie beneath all others: the backdrop stands for them, unless an
    // unsettled opaque one covers the region.
    const bool mayUseBackdrop = changes && (!covered || commands_[start].settled);
    const bool fromBackdrop = mayUseBackdrop && BackdropHolds(region, found_);
    // Settle reads this sum to decide when a new backdrop is worth its cost.
    if (mayUseBackdrop && !fromBackdrop)
        missedPixels_ += Area(region);
    if (fromBackdrop) {
        ++damage_.fromBackdrop;
        SDL_RenderSetClipRect(target_, &region);
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(target_, backdrop_, &region, &region);
    } else if (!covered) {
        SDL_RenderSetClipRect(target_, &region);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderFillRect(target_, &region);
    }
    for (auto k = from; k != found_.end(); ++k) {
        const size_t i = static_cast<size_t>(*k);
        const Command& c = commands_[i];
        // Already in the backdrop; blending it again would darken or brighten its soft pixels.
        if (fromBackdrop && c.settled)
            continue;
        const SDL_Rect part = Intersection(c.bounds, region);
        if (HiddenAfter(i, part)) {
            ++damage_.hidden;
            continue;
        }
        ++damage_.drawn;
        // The region joins the command's own clip, so nothing is painted outside the part being
        // renewed.
        Run(c, Intersection(clips_[static_cast<size_t>(c.clip)], region));
    }
    // Offered once the region is finished, since Offer reads the pixels back from the target.
    if (keep)
        regions_.Offer(key, frame_);
}

// The digests turn away most differing pairs cheaply. Equal digests do not prove equality, so the
// fields are compared too. Clip indices and vertex positions mean something only within their own
// list, so each is looked up in the list its command came from.
bool Renderer::Same(const DrawList& x, const Command& a, const DrawList& y, const Command& b) {
    if (a.digest.a != b.digest.a || a.digest.b != b.digest.b)
        return false;
    if (a.kind != b.kind || a.texture != b.texture || a.serial != b.serial || a.flip != b.flip ||
        a.count != b.count || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a || a.dst.x != b.dst.x ||
        a.dst.y != b.dst.y || a.dst.w != b.dst.w || a.dst.h != b.dst.h || !SameRect(a.src, b.src) ||
        !SameRect(x.clips[static_cast<size_t>(a.clip)], y.clips[static_cast<size_t>(b.clip)]))
        return false;
    return a.kind != Command::Mesh ||
           std::memcmp(x.vertices.data() + a.first, y.vertices.data() + b.first,
                       sizeof(SDL_Vertex) * static_cast<size_t>(a.count)) == 0;
}

RegionCache::Digest Renderer::Describe(const DrawList& list, const Command& c) {
    RegionCache::Digest d;
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return static_cast<uint64_t>(u);
    };
    // Packs four numbers of 16 bits each into one word. The step through uint16_t keeps a negative
    // x, such as -1 (0xFFFF), from filling the bits of the others.
    auto rect = [](const SDL_Rect& r) {
        return static_cast<uint64_t>(static_cast<uint16_t>(r.x)) |
               static_cast<uint64_t>(static_cast<uint16_t>(r.y)) << 16 |
               static_cast<uint64_t>(static_cast<uint16_t>(r.w)) << 32 |
               static_cast<uint64_t>(static_cast<uint16_t>(r.h)) << 48;
    };
    d.Add(static_cast<uint64_t>(c.kind) | static_cast<uint64_t>(c.flip) << 8 |
          static_cast<uint64_t>(static_cast<uint32_t>(c.count)) << 16);
    d.Add(c.serial);
    d.Add(static_cast<uint64_t>(c.color.r) | static_cast<uint64_t>(c.color.g) << 8 |
          static_cast<uint64_t>(c.color.b) << 16 | static_cast<uint64_t>(c.color.a) << 24);
    d.Add(bits(c.dst.x) | bits(c.dst.y) << 32);
    d.Add(bits(c.dst.w) | bits(c.dst.h) << 32);
    d.Add(rect(c.src));
    d.Add(rect(list.clips[static_cast<size_t>(c.clip)]));
    // The vertices are taken in by content. c.first is left out, because the same mesh may lie
    // elsewhere in the next list.
    if (c.kind == Command::Mesh) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(list.vertices.data() + c.first);
        const size_t size = sizeof(SDL_Vertex) * static_cast<size_t>(c.count);
        // Eight bytes at a time, the last word filled up with zeros: nine vertices of 20 bytes are
        // 180 bytes, so 22 full words and one of 4 bytes.
        for (size_t i = 0; i < size; i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, bytes + i, std::min<size_t>(8, size - i));
            d.Add(word);
        }
    }
    return d;
}

// Returns the rectangles where drawn_ and the new list would paint differently. On the way it
// hands ages from old commands to their matches, so it has to run before Settle.
std::vector<SDL_Rect> Renderer::Changes() {
    const DrawList& was = drawn_;
    auto same = [&](Command& a, Command& b) {
        if (!Same(was, a, prepared_, b))
            return false;
        // A command without a match keeps the age it was made with and starts anew on its way to
        // being settled.
        b.age = a.age + 1;
        return true;
    };
    auto& o = drawn_.commands;
    auto& n = commands_;
    size_t head = 0;
    while (head < o.size() && head < n.size() && same(o[head], n[head]))
        ++head;
    size_t tail = 0;
    // The bounds keep the tail from running into the head. With A B C D before and A B X C D now,
    // head and tail are 2 each, and X alone is left between them.
    while (head + tail < o.size() && head + tail < n.size() &&
           same(o[o.size() - 1 - tail], n[n.size() - 1 - tail]))
        ++tail;
    // Between the common head and tail, each command is matched with the first same one near
    // its place in the old list, in order; those left unmatched, old and new, are where the
    // picture changes. Outside them every pixel is painted by the same commands in the same
    // order as before.
    constexpr size_t kBehind = 24, kAhead = 8;
    const size_t oldEnd = o.size() - tail, newEnd = n.size() - tail;
    std::vector<bool> oldKept(o.size(), true), newKept(n.size(), true);
    std::fill(oldKept.begin() + static_cast<std::ptrdiff_t>(head),
              oldKept.begin() + static_cast<std::ptrdiff_t>(oldEnd), false);
    std::fill(newKept.begin() + static_cast<std::ptrdiff_t>(head),
              newKept.begin() + static_cast<std::ptrdiff_t>(newEnd), false);
    size_t next = head;
    for (size_t k = head; k < newEnd; ++k) {
        // For k = 100 with next at 60, the old places 76 to 107 are searched, at most 32
        // comparisons per command. Starting no earlier than next keeps the matches in order,
        // without which a swapped pair would pass as unchanged.
        const size_t from = std::max(next, k > kBehind ? k - kBehind : 0);
        const size_t to = std::min(oldEnd, std::max(next, k) + kAhead);
        size_t found = from;
        while (found < to && !same(o[found], n[k]))
            ++found;
        if (found < to) {
            oldKept[found] = newKept[k] = true;
            next = found + 1;
        }
    }
    // A changed command's pixels under an opaque one drawn after it, the same in both lists,
    // keep their colour: that one paints them over again, as before.
    std::vector<SDL_Rect> rects, parts;
    // Adds the visible part of command i's bounds: covers above it are cut out, but only those of
    // kept commands, as a cover that itself changed guarantees nothing about the pixels beneath.
    auto changed = [&](const DrawList& list, const std::vector<bool>& kept, size_t i) {
        const SDL_Rect& bounds = list.commands[i].bounds;
        parts.assign(1, bounds);
        list.grid.Find(bounds, i + 1, foundCovers_);
        for (int k : foundCovers_)
            if (const SDL_Rect& cover = list.commands[static_cast<size_t>(k)].cover;
                kept[static_cast<size_t>(k)] && Overlaps(cover, bounds))
                CutOut(parts, cover);
        rects.insert(rects.end(), parts.begin(), parts.end());
    };
    // Both lists count: the old command's place has to be painted over where it vanished, and the
    // new one's where it appeared.
    for (size_t i = head; i < oldEnd; ++i)
        if (!oldKept[i])
            changed(was, oldKept, i);
    for (size_t k = head; k < newEnd; ++k)
        if (!newKept[k])
            changed(prepared_, newKept, k);
    return Joined(std::move(rects));
}

// After the swap, drawn_ holds what is on the target, and prepared_ an older list whose storage
// the next Prepare can use. listMoved_ tells Prepare and TakeBackList where the current list went.
void Renderer::Drawn() {
    SDL_RenderSetClipRect(target_, nullptr);
    std::swap(drawn_, prepared_);
    listMoved_ = true;
    drawnView_ = view_;
    drawnValid_ = true;
}

// Lets the same list be submitted again without a Prepare in between. It is copied and not swapped
// back, since Changes still needs drawn_ to compare with.
void Renderer::TakeBackList() {
    if (listMoved_) {
        prepared_ = drawn_;
        listMoved_ = false;
    }
}

void Renderer::Submit() {
    TakeBackList();
    damage_ = {};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    // The bars outside the design space are black.
    if (!SameRect(clips_[0], {0, 0, w, h})) {
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    DrawRegion(clips_[0]);
    // Last, because DrawRegion reads the list that this moves away.
    Drawn();
}

void Renderer::SubmitChanges() {
    TakeBackList();
    // With nothing valid to compare with, everything is painted. Setting backdropFrame_ also holds
    // the next backdrop back for kRebuildEvery frames.
    if (!drawnValid_ || !SameView(view_, drawnView_)) {
        backdropValid_ = false;
        backdropFrame_ = frame_;
        Submit();
        return;
    }
    damage_ = {};
    std::vector<SDL_Rect> regions = Changes();
    // A region that cuts a command drawn whole grows around it.
    for (bool grown = !regions.empty(); grown;) {
        grown = false;
        for (SDL_Rect& r : regions)
            for (const Command& c : commands_)
                if (c.whole && Overlaps(c.bounds, r) && !Contains(r, c.bounds)) {
                    r = Around(r, c.bounds);
                    grown = true;
                }
        if (grown)
            regions = Unioned(std::move(regions));
    }
    int64_t pixels = 0;
    for (const SDL_Rect& r : regions)
        pixels += Area(r);
    // Most of the screen changed: one pass over all of it costs less than many.
    if (pixels * 10 > Area(clips_[0]) * 7)
        regions.assign(1, clips_[0]);
    // Between Changes, which sets the ages, and DrawRegion, which reads the settled marks.
    Settle();
    for (const SDL_Rect& r : regions)
        DrawRegion(r, true);
    Drawn();
}

void Renderer::Settle() {
    // A command settles after kSettledAge frames the same. The backdrop is composed anew, at
    // most once in kRebuildEvery frames, when the regions it could not stand for since it was
    // composed add up to a quarter of the screen: a composition costs about a whole redraw.
    constexpr int kSettledAge = 10;
    constexpr int64_t kRebuildEvery = 30;
    // A command is settled when it has stayed the same for a while and no command beneath it
    // (before it, overlapping it) is unsettled.
    unsettled_.Reset(clips_[0].x + clips_[0].w, clips_[0].y + clips_[0].h);
    size_t settled = 0;
    for (Command& c : commands_) {
        // unsettled_ holds only the commands before this one, so the test looks at what lies
        // beneath. A settled command therefore has no unsettled one under it, which lets
        // DrawRegion put the backdrop down first.
        c.settled = c.age >= kSettledAge && !unsettled_.AnyOverlaps(c.bounds);
        if (c.settled)
            ++settled;
        else
            unsettled_.Add(c.bounds);
    }
    // For content of 1080 x 1920, a quarter is 518,400 pixels missed since the last composition.
    const bool stale = !backdropValid_ || missedPixels_ * 4 >= Area(clips_[0]);
    if (stale && frame_ - backdropFrame_ >= kRebuildEvery && settled > 0)
        BuildBackdrop();
}

// Paints the settled commands, over black, into a texture as large as the output, and records them
// in backdropList_ so that BackdropHolds can tell later what the texture shows.
void Renderer::BuildBackdrop() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    if (backdrop_ && (backdropSize_.x != w || backdropSize_.y != h)) {
        SDL_DestroyTexture(backdrop_);
        backdrop_ = nullptr;
    }
    if (!backdrop_) {
        backdrop_ = CreateCopySource(target_, SDL_TEXTUREACCESS_TARGET, w, h);
        backdropSize_ = {w, h};
    }
    // Stays false if a step below fails, and regions are then drawn from their commands.
    backdropValid_ = false;
    SDL_Texture* drawingInto = SDL_GetRenderTarget(target_);
    if (!backdrop_ || SDL_SetRenderTarget(target_, backdrop_) != 0)
        return;
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    backdropList_.commands.clear();
    for (const Command& c : commands_)
        if (c.settled) {
            Run(c, clips_[static_cast<size_t>(c.clip)]);
            backdropList_.commands.push_back(c);
        }
    // Given back before anything else is drawn; the regions that follow belong on the earlier
    // target.
    SDL_SetRenderTarget(target_, drawingInto);
    // The recorded commands refer to clips and vertices by index, so both go with them; the list
    // they came from is replaced by a later Prepare.
    backdropList_.clips = clips_;
    backdropList_.vertices = vertices_;
    backdropFrame_ = frame_;
    missedPixels_ = 0;
    backdropValid_ = true;
}

// Walks through the settled commands in the region and those the backdrop was made of, side by
// side. Both are in paint order and have to agree one by one; an extra, missing or altered command
// on either side means the texture shows something else there.
bool Renderer::BackdropHolds(const SDL_Rect& region, const std::vector<int>& found) {
    if (!backdropValid_)
        return false;
    const auto& kept = backdropList_.commands;
    size_t k = 0;
    for (int i : found) {
        const Command& c = commands_[static_cast<size_t>(i)];
        if (!c.settled)
            continue;
        while (k < kept.size() && !Overlaps(kept[k].bounds, region))
            ++k;
        if (k == kept.size() || !Same(backdropList_, kept[k], prepared_, c)) {
            return false;
        }
        ++k;
    }
    // Commands left over in the backdrop that reach the region are no longer settled or no longer
    // there. If it was made of A and B and only A is settled now, k stops at B and the answer is
    // false.
    while (k < kept.size() && !Overlaps(kept[k].bounds, region))
        ++k;
    return k == kept.size();
}

}  // namespace tw::render
