#pragma once

#include <algorithm>

#include "kit/Image.h"
#include "ui/Mask.h"

namespace vorlan::bake {

/// Lays `top` over `bottom` where both are the same size; both hold premultiplied colour.
inline void over(Image& bottom, const Image& top) {
    auto& pixels = bottom.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgba& t = top.pixels()[i];
        Rgba& b = pixels[i];
        const float keep = 1 - t.a;
        b = {t.r + b.r * keep, t.g + b.g * keep, t.b + b.b * keep, t.a + b.a * keep};
    }
}

/// Lays one colour over `bottom`, as much as `coverage` says.
inline void over(Image& bottom, const Mask& coverage, Rgba colour) {
    auto& pixels = bottom.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const float a = std::clamp(coverage.values()[i], 0.f, 1.f) * colour.a;
        Rgba& b = pixels[i];
        const float keep = 1 - a;
        b = {colour.r * a + b.r * keep, colour.g * a + b.g * keep, colour.b * a + b.b * keep, a + b.a * keep};
    }
}

/// A colour from its hexadecimal code, such as 0x150a24.
constexpr Rgba hex(unsigned code, float alpha = 1) {
    return {float(code >> 16 & 0xff) / 255, float(code >> 8 & 0xff) / 255, float(code & 0xff) / 255, alpha};
}

/// The ink of every outline.
inline constexpr Rgba INK = hex(0x150a24);

}  // namespace vorlan::bake
