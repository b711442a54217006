#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "render/SdlColor.h"

namespace tw::render {
namespace {

constexpr int64_t kSweepEvery = 60;

SDL_Rect ToPixelRect(const Viewport& v, Rect design) {
    Vec2 a = v.ToPixels({design.x, design.y + design.h});
    Vec2 b = v.ToPixels({design.x + design.w, design.y});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The rectangle, shrunk on one axis to the picture's proportions and placed by the pivot.
Rect KeepAspect(Rect r, float pictureAspect, Vec2 pivot) {
    if (pictureAspect <= 0 || r.h <= 0)
        return r;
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
    return {std::round(p.x * 256) / 256, std::round(p.y * 256) / 256};
}

// A label's texture is drawn at the object's scale when that is far from 1, so that small or
// enlarged labels stay sharp; near 1 (presses, pulses) the texture is only scaled.
float LabelScale(Vec2 scale) {
    float s = std::max(std::abs(scale.x), std::abs(scale.y));
    if (s > 0.8f && s < 1.25f)
        return 1;
    return std::exp2(std::round(std::log2(s) * 4) / 4);
}

}  // namespace

Renderer::Affine Renderer::Affine::Then(const Affine& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Renderer::Affine Renderer::Affine::RotationAbout(Vec2 p, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, p.x - cs * p.x + sn * p.y, p.y - sn * p.x - cs * p.y};
}

Renderer::Renderer(SDL_Renderer* target) : target_(target), pictures_(target), labels_(target) {}

int Renderer::ClipFor(const UiNode& node) {
    if (!node.clipped)
        return 0;
    SDL_Rect mask = ToPixelRect(view_, node.clip);
    SDL_Rect out;
    if (!SDL_IntersectRect(&mask, &clips_[0], &out))
        return -1;
    if (!(out.x == clips_.back().x && out.y == clips_.back().y && out.w == clips_.back().w &&
          out.h == clips_.back().h))
        clips_.push_back(out);
    return static_cast<int>(clips_.size()) - 1;
}

void Renderer::Prepare(const std::vector<UiNode>& nodes, const Viewport& view) {
    ++frame_;
    view_ = view;
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    Rect content = view.Content();
    SDL_Rect bounds{
        static_cast<int>(std::lround(content.x)), static_cast<int>(std::lround(content.y)),
        static_cast<int>(std::lround(content.w)), static_cast<int>(std::lround(content.h))};
    clips_.push_back(bounds);
    rotations_.assign(1, {Affine{}, false});
    for (const UiNode& node : nodes) {
        const size_t depth = static_cast<size_t>(std::max(node.depth, 1));
        rotations_.resize(std::min(rotations_.size(), depth));
        while (rotations_.size() < depth)
            rotations_.push_back(rotations_.back());
        auto [rotation, rotated] = rotations_.back();
        const RectTransform& t = node.obj->transform;
        if (t.rotation != 0) {
            Vec2 pivot =
                node.frame.ToWorld({t.pivot.x * node.frame.size.x, t.pivot.y * node.frame.size.y});
            rotation = rotation.Then(Affine::RotationAbout(pivot, t.rotation));
            rotated = true;
        }
        rotations_.push_back({rotation, rotated});
        if (node.alpha <= 0 || node.frame.size.x <= 0 || node.frame.size.y <= 0)
            continue;
        const Image* image = nullptr;
        const Text* label = nullptr;
        for (auto& c : node.obj->components()) {
            if (!image)
                if (auto* i = dynamic_cast<const Image*>(c.get()); i && i->enabled())
                    image = i;
            if (!label)
                if (auto* l = dynamic_cast<const Text*>(c.get()); l && l->enabled())
                    label = l;
        }
        if (!image && !label)
            continue;
        int clip = ClipFor(node);
        if (clip < 0)
            continue;
        Mapping map{&node.frame, &rotations_.back().first, rotated, &view_};
        if (image)
            AddImage(node, *image, map, clip);
        if (label)
            AddLabel(node, *label, map, clip);
    }
    if (frame_ % kSweepEvery == 0) {
        labels_.Sweep(frame_);
        pictures_.Sweep();
    }
}

void Renderer::AddQuad(const Mapping& map, Rect r, const TexturePart& part, SDL_Color color,
                       int clip, Snap snap) {
    if (r.w <= 0 || r.h <= 0 || color.a == 0)
        return;
    Command cmd;
    cmd.texture = part.texture;
    cmd.color = color;
    cmd.clip = clip;
    if (!map.rotated) {
        Vec2 p0 = map({r.x, r.y}), p1 = map({r.x + r.w, r.y + r.h});
        if (snap == Snap::Edges) {
            p0 = {std::round(p0.x), std::round(p0.y)};
            p1 = {std::round(p1.x), std::round(p1.y)};
        }
        cmd.dst = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
                   std::abs(p1.y - p0.y)};
        if (cmd.dst.w <= 0 || cmd.dst.h <= 0)
            return;
        if (snap == Snap::Position) {
            cmd.dst.x = std::round(cmd.dst.x);
            cmd.dst.y = std::round(cmd.dst.y);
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
            int flip = SDL_FLIP_NONE;
            if (p1.x < p0.x)
                flip |= SDL_FLIP_HORIZONTAL;
            if (p1.y > p0.y)
                flip |= SDL_FLIP_VERTICAL;
            cmd.flip = static_cast<SDL_RendererFlip>(flip);
        }
        commands_.push_back(cmd);
        return;
    }
    cmd.kind = Command::Mesh;
    cmd.first = static_cast<int>(vertices_.size());
    float u0 = part.src.x / part.width, u1 = (part.src.x + part.src.w) / part.width;
    float v0 = part.src.y / part.height, v1 = (part.src.y + part.src.h) / part.height;
    auto vertex = [&](Vec2 local, float u, float v) {
        return SDL_Vertex{MeshPoint(map(local)), color, {u, v}};
    };
    SDL_Vertex bl = vertex({r.x, r.y}, u0, v1), br = vertex({r.x + r.w, r.y}, u1, v1);
    SDL_Vertex tr = vertex({r.x + r.w, r.y + r.h}, u1, v0), tl = vertex({r.x, r.y + r.h}, u0, v0);
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    cmd.count = 6;
    commands_.push_back(cmd);
}

void Renderer::AddImage(const UiNode& node, const Image& image, const Mapping& map, int clip) {
    SDL_Color color = ToSdlColor(image.color, node.alpha);
    if (color.a == 0)
        return;
    TexturePart part;
    if (const Pictures::Picture* pic = pictures_.Get(image.sprite)) {
        part.texture = pic->texture;
        part.width = static_cast<float>(pic->width);
        part.height = static_cast<float>(pic->height);
    }
    part.src = {0, 0, part.width, part.height};
    Rect r{0, 0, node.frame.size.x, node.frame.size.y};
    const bool keepAspect =
        image.preserveAspect && part.texture && image.type != Image::Type::Sliced;
    if (keepAspect)
        r = KeepAspect(r, part.width / part.height, node.obj->transform.pivot);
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
    auto edgePoint = [&](float angle) {
        Vec2 d = direction(angle);
        float tx = d.x != 0 ? (r.w / 2) / std::abs(d.x) : INFINITY;
        float ty = d.y != 0 ? (r.h / 2) / std::abs(d.y) : INFINITY;
        float t = std::min(tx, ty);
        return Vec2{c.x + d.x * t, c.y + d.y * t};
    };
    auto angleOf = [&](Vec2 p) {
        Vec2 d = p - c;
        float a = fromTop ? std::atan2(d.x, d.y) : std::atan2(-d.x, -d.y);
        return a < 0 ? a + 2 * pi : a;
    };
    const float sweep = amount * 2 * pi;
    std::vector<std::pair<float, Vec2>> rim = {{0, edgePoint(0)}, {sweep, edgePoint(sweep)}};
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
        float a = angleOf(corner);
        if (a > 0 && a < sweep)
            rim.push_back({a, corner});
    }
    std::sort(rim.begin(), rim.end(), [](auto& x, auto& y) { return x.first < y.first; });
    Command cmd;
    cmd.kind = Command::Mesh;
    cmd.texture = part.texture;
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
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        vertices_.insert(vertices_.end(),
                         {centre, vertex(rim[i].second), vertex(rim[i + 1].second)});
    cmd.count = static_cast<int>(vertices_.size()) - cmd.first;
    if (cmd.count > 0)
        commands_.push_back(cmd);
}

void Renderer::AddSliced(const Mapping& map, Rect r, const TexturePart& part, const float border[4],
                         SDL_Color color, int clip) {
    // Borders are in picture pixels, drawn one design unit per pixel; they shrink together
    // when the rectangle is smaller than the two of them.
    float left = border[0], bottom = border[1], right = border[2], top = border[3];
    float sx = left + right > r.w ? r.w / (left + right) : 1;
    float sy = bottom + top > r.h ? r.h / (bottom + top) : 1;
    const float xs[4] = {r.x, r.x + left * sx, r.x + r.w - right * sx, r.x + r.w};
    const float ys[4] = {r.y, r.y + bottom * sy, r.y + r.h - top * sy, r.y + r.h};
    const float us[4] = {0, left, part.width - right, part.width};
    // Picture rows run downwards: the bottom band is the last rows.
    const float vs[4] = {part.height, part.height - bottom, top, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            TexturePart p = part;
            p.src = {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            if (p.src.w <= 0 || p.src.h <= 0)
                continue;
            AddQuad(map, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, p, color, clip,
                    Snap::Edges);
        }
}

void Renderer::AddLabel(const UiNode& node, const Text& label, const Mapping& map, int clip) {
    SDL_Color color = ToSdlColor(label.color, node.alpha);
    if (color.a == 0)
        return;
    float scale = LabelScale(node.frame.scale);
    if (scale < 1.f / 64)
        return;
    const Labels::Picture* pic = labels_.Get(label, node.frame.size, view_.scale * scale, frame_);
    if (!pic)
        return;
    TexturePart part;
    part.texture = pic->texture;
    part.width = static_cast<float>(pic->width);
    part.height = static_cast<float>(pic->height);
    part.src = {0, 0, part.width, part.height};
    // The label's own colour is in the picture; only its alpha is applied here.
    color.r = color.g = color.b = 255;
    AddQuad(
        map,
        {pic->left, pic->bottom, pic->width * pic->unitsPerPixel, pic->height * pic->unitsPerPixel},
        part, color, clip,
        scale == 1 && node.frame.scale.x == 1 && node.frame.scale.y == 1 ? Snap::Position
                                                                         : Snap::None);
}

void Renderer::Submit() {
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    int clip = -1;
    for (const Command& c : commands_) {
        if (c.clip != clip) {
            clip = c.clip;
            SDL_RenderSetClipRect(target_, &clips_[clip]);
        }
        switch (c.kind) {
            case Command::Fill:
                SDL_SetRenderDrawBlendMode(
                    target_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(target_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(target_, &c.dst);
                break;
            case Command::Copy:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                if (c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(target_, c.texture, &c.src, &c.dst);
                else
                    SDL_RenderCopyExF(target_, c.texture, &c.src, &c.dst, 0, nullptr, c.flip);
                break;
            case Command::Mesh:
                SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
                if (c.texture) {
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(target_, c.texture, vertices_.data() + c.first, c.count, nullptr,
                                   0);
                break;
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
}

}  // namespace tw::render
