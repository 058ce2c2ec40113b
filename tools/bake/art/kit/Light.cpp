/*
 * Turns a relief or mask into the grids that shading needs: surface directions, cast shadow,
 * outline and glow. Lengths come in points and are multiplied by the box's scale for the pixel
 * filters, so the look holds at every resolution.
 */
#include "kit/Light.h"

#include <algorithm>

#include "kit/Filters.h"
#include "kit/Shaping.h"

namespace vorlan::bake {

std::vector<Vec3> normals(const Box& box, const Field& height) {
    int w = height.width(), h = height.height();
    std::vector<Vec3> out(height.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float gx = (height.clamped(x + 1, y) - height.clamped(x - 1, y)) * box.scale / 2;
            float gy = (height.clamped(x, y + 1) - height.clamped(x, y - 1)) * box.scale / 2;
            out[std::size_t(y) * w + x] = Vec3{-gx, -gy, 1}.unit();
        }
    return out;
}

Field daylight(const Box& box, const Field& height, float reach) {
    Field over(height.width(), height.height(), -1e9f);
    // Seven probes have six ratios between them, hence the sixth root. For reach 5 they stand at
    // about .3, .48, .77, 1.2, 2, 3.1 and 5 points, dense near the pixel where small edges cast
    // shadow.
    float d = .3f, factor = std::pow(reach / .3f, 1.f / 6.f);
    for (int k = 0; k < 7; ++k, d *= factor) {
        float dx = .61f * d * box.scale, dy = .79f * d * box.scale;
        for (int y = 0; y < height.height(); ++y)
            for (int x = 0; x < height.width(); ++x) {
                float ahead = height.sample(float(x) - dx, float(y) - dy);
                over.at(x, y) = std::max(over.at(x, y), (ahead - height.at(x, y)) / d);
            }
    }
    Field soft = blur(over, .15f * box.scale);
    for (float& v : soft.values()) v = 1 - step(.45f, 1.1f, v);
    return soft;
}

Field keyline(const Box& box, const Field& alpha) {
    Field shade = blur(alpha, 1.7f * box.scale), line = grow(alpha, .7f * box.scale);
    for (std::size_t i = 0; i < shade.size(); ++i) shade[i] = clamp01(.8f * shade[i] + .9f * line[i]);
    return shade;
}

Field bloom(const Box& box, const Field& mask, std::initializer_list<BloomRing> rings) {
    Field sum(mask.width(), mask.height());
    for (auto ring : rings) {
        Field b = blur(mask, ring.radius * box.scale);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += ring.gain * b[i];
    }
    // Bends the sum so that it stays below 1 however the rings add up: 1.65 becomes about .81.
    for (float& v : sum.values()) v = 1 - std::exp(-v);
    return sum;
}

}  // namespace vorlan::bake
