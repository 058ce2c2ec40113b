#pragma once

#include "kit/Noise.h"

namespace vorlan::bake {

/// A point pushed about by a pair of noises: what bends gas into swirls and edges into wobbles. Made once per
/// picture from a noise kind, feature size, push in points and seed; read at any point.
class Warp {
public:
    Warp(const Noise& noise, Noise::Kind kind, float size, float amount, std::uint64_t seed)
        : x_(noise.sampler(kind, size, seed)), y_(noise.sampler(kind, size, seed + 500)), amount_(amount) {}

    void operator()(float x, float y, float& wx, float& wy) const {
        wx = x + amount_ * x_(x, y);
        wy = y + amount_ * y_(x, y);
    }

private:
    Noise::Sampler x_, y_;
    float amount_;
};

}  // namespace vorlan::bake
