#pragma once

#include <cmath>
#include <vector>

#include "kit/Box.h"

namespace vorlan::bake {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 unit() const {
        float n = std::sqrt(dot(*this));
        return n > 0 ? *this * (1 / n) : *this;
    }
};

/// The light that every solid of the game shares: a high key from the upper left.
inline constexpr Vec3 KEY{-.48f, -.62f, .62f};

/// How much a surface of normal n faces a direction (0 when it turns away).
inline float facing(Vec3 n, Vec3 direction) {
    return std::max(0.f, n.dot(direction.unit()));
}

/// The surface normals of a height field given in points over its box.
std::vector<Vec3> normals(const Box& box, const Field& height);

/// 1 where the key light reaches a height field, 0 in the shadow that its higher parts cast, looking up to `reach`
/// points towards the light.
Field daylight(const Box& box, const Field& height, float reach);

/// The ink line and soft shade that part a solid from any sky: its alpha for the outline colour.
Field keyline(const Box& box, const Field& alpha);

/// A glow round a mask built of blurs of the given radii (points) and gains, as the alpha of its colour.
struct BloomRing {
    float radius;
    float gain;
};
Field bloom(const Box& box, const Field& mask, std::initializer_list<BloomRing> rings);

}  // namespace vorlan::bake
