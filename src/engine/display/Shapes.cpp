/*
 * Draws rectangles and circles as quads on the canvas. `localBounds` places the shape's box around
 * its origin by the anchor, `quadOver` takes the corners through the transform, and `draw` adds
 * colour, mask and fill kind. The fill goes first and the stroke after it, so the stroke lies on
 * top. Both strokes stay inside the shape's edge, so the bounds need no extra room for them.
 */
#include "engine/display/Shapes.h"

#include <algorithm>

namespace vorlan {
namespace {

DrawQuad quadOver(const Bounds& box, const Affine& transform) {
    return {.corners = {{transform.apply({box.xMin, box.yMin}), transform.apply({box.xMax, box.yMin}),
                         transform.apply({box.xMax, box.yMax}), transform.apply({box.xMin, box.yMax})}}};
}

// Clamps the colour's own channels but not `alpha`, so callers clamp their share before they
// multiply it by the parent's.
Color withAlpha(Color color, double alpha) {
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a) * alpha};
}

}  // namespace

Bounds Rect::localBounds() const {
    return {-anchorX * width_, -anchorY * height_, (1 - anchorX) * width_, (1 - anchorY) * height_};
}

void Rect::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) {
    const Bounds box = localBounds();
    if (!isHollow) {
        DrawQuad quad = quadOver(box, transform);
        quad.color = drawColor(parentAlpha);
        quad.monotone = monotone;
        quad.mask = mask;
        if (gradient) {
            quad.fill = Fill::GRADIENT;
            quad.gradient = &*gradient;
        }
        canvas.draw(quad);
    }
    if (strokeWidth <= 0) return;
    // Capped at half of the shorter side, so opposite edges meet but never cross: a stroke of 6 on
    // a 10 by 4 box becomes 2.
    const double s = std::min({strokeWidth, box.width() / 2, box.height() / 2});
    // The top and bottom edges take the corners and the sides fit between them. No pixel area is
    // covered twice, which would show in a translucent stroke.
    const Bounds edges[] = {
        {box.xMin, box.yMin, box.xMax, box.yMin + s},
        {box.xMin, box.yMax - s, box.xMax, box.yMax},
        {box.xMin, box.yMin + s, box.xMin + s, box.yMax - s},
        {box.xMax - s, box.yMin + s, box.xMax, box.yMax - s},
    };
    const Color color = withAlpha(strokeColor, std::clamp(alpha, 0.0, 1.0) * parentAlpha);
    for (const auto& edge : edges) {
        DrawQuad quad = quadOver(edge, transform);
        quad.color = color;
        quad.mask = mask;
        canvas.draw(quad);
    }
}

Bounds Circle::localBounds() const {
    const double d = radius * 2;
    return {-anchorX * d, -anchorY * d, (1 - anchorX) * d, (1 - anchorY) * d};
}

// The centre comes from the bounds, so the test follows the anchor. Comparing squares avoids a
// root, and a point exactly on the edge counts as a hit.
bool Circle::hits(Point local) const {
    const Point centre = localBounds().centre();
    const double dx = local.x - centre.x;
    const double dy = local.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

void Circle::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) {
    if (radius <= 0) return;
    const Bounds box = localBounds();
    if (!isHollow) {
        DrawQuad quad = quadOver(box, transform);
        quad.fill = Fill::ELLIPSE;
        quad.color = drawColor(parentAlpha);
        quad.monotone = monotone;
        quad.mask = mask;
        canvas.draw(quad);
    }
    if (strokeWidth <= 0) return;
    DrawQuad ring = quadOver(box, transform);
    ring.fill = Fill::ELLIPSE;
    // The hole as a share of the radius: a stroke of 5 on a radius of 20 gives 0.75, and a stroke
    // wider than the radius gives 0.
    ring.ringInner = std::max(0.0, 1 - strokeWidth / radius);
    ring.color = withAlpha(strokeColor, std::clamp(alpha, 0.0, 1.0) * parentAlpha);
    ring.mask = mask;
    canvas.draw(ring);
}

}  // namespace vorlan
