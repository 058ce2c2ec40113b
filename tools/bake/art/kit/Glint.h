#pragma once

#include <algorithm>
#include <cmath>

#include "kit/Shaping.h"

namespace vorlan::bake {

/// A four-armed glint of `size` points across, read at a point relative to its centre: `glow` is the alpha of its
/// coloured halo, `white` the alpha of its white arms and heart. `fill` below 1 draws it smaller in the same size.
struct Glint {
    float glow = 0;
    float white = 0;

    static Glint at(float x, float y, float size, float fill = 1) {
        float u = std::abs(x) / size / fill * 2, v = std::abs(y) / size / fill * 2;
        auto arm = [](float a, float b) {
            return std::exp(-b / (.012f + .05f * std::exp(-a * 6))) * std::pow(std::max(0.f, 1 - a), 1.4f);
        };
        float r = std::hypot(u, v);
        return {.6f * bell(r, .33f), std::min(1.f, (arm(u, v) + arm(v, u)) * 1.2f + bell(r, .11f))};
    }
};

}  // namespace vorlan::bake
