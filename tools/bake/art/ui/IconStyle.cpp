/*
 * Turns a coverage mask into a lit, outlined symbol. The bevel is not modelled: the mask is
 * blurred, and the slope of the blur stands in for the surface's tilt, so only pixels near an edge
 * catch light or shade. styledIcon() stacks shadow, ink and bevelledFace(); litFace() does the
 * same lighting but leaves the colour to a callback. The faces come out premultiplied by coverage.
 */
#include "ui/IconStyle.h"

#include <algorithm>
#include <cmath>

#include "ui/Compose.h"

namespace vorlan::bake {

namespace {

/// The key light of every solid, towards the upper left.
constexpr float LIGHT_X = -0.61f;
// Image y grows downwards, so the negative values point up and left. The vector is about one long,
// which keeps the light's strength independent of direction.
constexpr float LIGHT_Y = -0.79f;

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Image litFace(const Mask& shape, double scale, float bevel, FaceColour colour, const void* context) {
    const Mask soft = shape.blurred(bevel * scale * 0.8f);
    Image face(shape.width(), shape.height());
    // A wider blur makes a gentler slope, so the slope is multiplied by the bevel in pixels to
    // look alike at every scale. With bevel 1 and scale 2 the reach is 4.4, and a left edge with
    // gx 0.1 gets lit 0.27.
    const float reach = 2.2f * bevel * scale;
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const float a = shape.at(x, y);
            if (a <= 0) continue;
            const float gx = (soft.sample(x + 1, y) - soft.sample(x - 1, y)) / 2;
            const float gy = (soft.sample(x, y + 1) - soft.sample(x, y - 1)) / 2;
            const float lit = std::clamp(-(gx * LIGHT_X + gy * LIGHT_Y) * reach, -1.f, 1.f);
            const Rgba c = colour(float(x) / scale, float(y) / scale, lit, context);
            face.at(x, y) = {c.r * a * c.a, c.g * a * c.a, c.b * a * c.a, a * c.a};
        }
    return face;
}

Image bevelledFace(const Mask& shape, double scale, const IconLook& look) {
    const Mask soft = shape.blurred(look.bevel * scale * 0.8f);
    Image face(shape.width(), shape.height());
    const float reach = 2.2f * look.bevel * scale;
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const float a = shape.at(x, y);
            if (a <= 0) continue;
            const float gx = (soft.sample(x + 1, y) - soft.sample(x - 1, y)) / 2;
            const float gy = (soft.sample(x, y + 1) - soft.sample(x, y - 1)) / 2;
            // The outward normal is against the gradient; facing the light brightens, facing away darkens.
            const float lit = std::clamp(-(gx * LIGHT_X + gy * LIGHT_Y) * reach, -1.f, 1.f);
            const float fall = float(y) / shape.height();
            Rgba colour = mix(look.face, look.shade, 0.22f * fall);
            colour = lit > 0 ? mix(colour, Rgba{1, 1, 1, 1}, lit) : mix(colour, look.shade, -lit);
            face.at(x, y) = {colour.r * a, colour.g * a, colour.b * a, a};
        }
    return face;
}

Image styledIcon(const Mask& shape, double scale, const IconLook& look) {
    Image icon(shape.width(), shape.height());
    const Mask outline = shape.grown(look.outline * scale);
    // The shadow is cast by the outline, not the bare shape, so that it shows beyond the ink. The
    // default drop at scale 2 moves it 2 pixels right and 3 down.
    const Mask shadow = outline.shifted(int(std::lround(look.drop * 0.5f * scale)), int(std::lround(look.drop * scale)))
                            .blurred(look.shadow * 0.6f * scale);
    over(icon, shadow, hex(0x0a0414, 0.6f));
    over(icon, outline, INK);
    over(icon, bevelledFace(shape, scale, look));
    return icon;
}

}  // namespace vorlan::bake
