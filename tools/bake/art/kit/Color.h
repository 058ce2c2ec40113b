#pragma once

#include <algorithm>
#include <cstdint>

#include "kit/Image.h"

namespace vorlan::bake {

/// A colour without alpha, channels from 0 to 1 (light may push them above 1 until a picture is finished).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;

    static constexpr Color hex(std::uint32_t code) {
        return {float((code >> 16) & 255) / 255.f, float((code >> 8) & 255) / 255.f, float(code & 255) / 255.f};
    }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k}; }
    Color& operator+=(Color o) { return *this = *this + o; }
    Color& operator*=(float k) { return *this = *this * k; }
    constexpr float luma() const { return .3f * r + .59f * g + .11f * b; }
};

constexpr Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// Premultiplied paint of a colour at an alpha, both held to their ranges.
inline Rgba paint(Color c, float alpha) {
    float a = std::clamp(alpha, 0.f, 1.f);
    return {std::clamp(c.r, 0.f, 1.f) * a, std::clamp(c.g, 0.f, 1.f) * a, std::clamp(c.b, 0.f, 1.f) * a, a};
}

/// Normal alpha blending of premultiplied paint.
inline Rgba over(Rgba top, Rgba bottom) {
    float k = 1 - top.a;
    return {top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k, top.a + bottom.a * k};
}

/// Paints a colour at an alpha over what a pixel holds.
inline void lay(Rgba& pixel, Color c, float alpha) {
    pixel = over(paint(c, alpha), pixel);
}

inline Rgba scaled(Rgba p, float k) {
    return {p.r * k, p.g * k, p.b * k, p.a * k};
}

/// The same picture in white light: each pixel as bright as its brightest channel, for pictures the game tints.
inline Image whitened(Image picture) {
    for (Rgba& p : picture.pixels()) {
        float v = std::max({p.r, p.g, p.b});
        p.r = p.g = p.b = v;
    }
    return picture;
}

}  // namespace vorlan::bake
