#pragma once

#include <cstdint>

namespace vorlan::bake {

/// A source of white noise from a seed, the same for the same seed on every machine, so that a baked file
/// never changes unless its recipe does. Each layer that hisses owns one for the length of that layer.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
    }

    /// A sample from -1 to 1.
    float next() { return float(int32_t(step())) * (1.0f / 2147483648.0f); }
    /// A fraction from 0 to 1 (1 excluded), for decisions such as where a grain falls.
    double uniform() { return double(step()) / 4294967296.0; }

private:
    std::uint32_t step() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    std::uint32_t state_;
};

}  // namespace vorlan::bake
