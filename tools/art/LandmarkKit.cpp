#include "LandmarkKit.h"

#include <cstdio>

#include "raster/Path.h"

namespace tw::art::landmark {

using namespace raster;

namespace {

constexpr StyleScale kScale{1.5f};

}  // namespace

Picture::Picture() : canvas_(kPixels, kPixels) {
    canvas_.Fill(Ellipse({256, kGround + 60}, 250, 72), WithAlpha(palette::kWhite, 0.28f));
    canvas_.Fill(Ellipse({256, kGround + 64}, 220, 56), WithAlpha(palette::kWhite, 0.18f));
}

void Picture::Silhouette(const std::vector<Shape>& parts) {
    Backing(canvas_, Union(parts), kScale);
}

void Picture::Part(const Shape& s, const Tone& tone) {
    Face(canvas_, s, tone, kScale);
}

void Picture::Detail(const Shape& s, Color c) {
    canvas_.Fill(s, c);
}

void Picture::Add(Catalog& catalog, int index, const std::string& subject) {
    char name[32];
    std::snprintf(name, sizeof name, "landmark_%02d", index);
    catalog.Add({.group = "landmark",
                 .name = name,
                 .file = std::string("art/landmarks/") + name + ".png",
                 .extras = {{"level", std::to_string(index)}, {"subject", subject}}},
                canvas_);
}

Shape ArchShape(float x0, float y0, float x1, float y1) {
    const float r = (x1 - x0) / 2;
    return RoundRect({x0, y0, x1, y1}, r, r, 0, 0);
}

Shape Onion(float x, float base, float half, float height) {
    Path p({x - half * 0.55f, base});
    p.CubicTo({x - half * 1.25f, base - height * 0.3f}, {x - half * 0.9f, base - height * 0.75f},
              {x, base - height});
    p.MirroredX(x);
    return Polygon(p.Points());
}

Shape Arcade(float x0, float x1, float y0, float y1, int count, float gap) {
    std::vector<Shape> arches;
    const float w = (x1 - x0 - gap * float(count - 1)) / float(count);
    for (int i = 0; i < count; ++i) {
        const float a = x0 + float(i) * (w + gap);
        arches.push_back(ArchShape(a, y0, a + w, y1));
    }
    return Union(arches);
}

}  // namespace tw::art::landmark
