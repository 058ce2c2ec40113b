#pragma once

#include <algorithm>
#include <cmath>

namespace vorlan::bake {

/// The small curves every recipe uses to turn one number into another.

/// 0 at a, 1 at b, smooth between; a may be above b, which turns it round.
inline float step(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

inline float bell(float x, float width) {
    return std::exp(-(x / width) * (x / width));
}

inline float clamp01(float x) {
    return std::clamp(x, 0.f, 1.f);
}

inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float PI = 3.14159265358979f;

}  // namespace vorlan::bake
