// Shapes as signed distance fields: negative inside, positive outside, in pixels. Filling a
// shape anti-aliases its edge from the distance, so strokes, outlines, soft shadows and
// boolean combinations all come from the same few primitives.
#pragma once

#include <functional>
#include <vector>

#include "Geometry.h"

namespace tw::raster {

struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;  // outside this box the distance is positive

    float operator()(Vec2 p) const { return distance(p); }
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radiusX, float radiusY);
Shape RoundRect(const Rect& r, float radius);
// Per-corner radii: top left, top right, bottom right, bottom left.
Shape RoundRect(const Rect& r, float topLeft, float topRight, float bottomRight, float bottomLeft);
// A filled polygon; several rings make one shape filled by the even-odd rule (holes).
Shape Polygon(std::vector<Vec2> points);
Shape Polygon(std::vector<std::vector<Vec2>> rings);
// A line of the given width with round caps.
Shape Segment(Vec2 a, Vec2 b, float width);
// A poly-line of the given width with round joins and caps.
Shape Polyline(std::vector<Vec2> points, float width);
// An arc of a circle from `from` to `to` radians (clockwise), as a stroke of `width`.
Shape Arc(Vec2 centre, float radius, float from, float to, float width);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
// The shape grown outwards by `d` pixels (negative shrinks).
Shape Grow(const Shape& s, float d);
// The band of `width` around the shape's edge.
Shape Outline(const Shape& s, float width);
Shape Translate(const Shape& s, Vec2 offset);
// Turned by `radians` (clockwise) about `pivot`.
Shape Rotate(const Shape& s, Vec2 pivot, float radians);
// Scaled by `factor` about `pivot`.
Shape Scale(const Shape& s, Vec2 pivot, float factor);
// Mirrored across the vertical line x = `axis`.
Shape MirrorX(const Shape& s, float axis);
// The shape sampled once per pixel centre over its bounds grown by `margin`; look-ups in
// between interpolate. A shape drawn several times (outline, shadow, rims) then costs one
// evaluation per pixel.
Shape Bake(const Shape& s, float margin);
// The part of the shape above (y less than) the line y = `y`.
Shape Above(const Shape& s, float y);

}  // namespace tw::raster
