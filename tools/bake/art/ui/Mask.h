#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vorlan::bake {

/// A grey picture of one value a pixel, usually coverage from 0 to 1: the shape of an icon, its outline, its
/// shadow. The interface painters build their looks from a few of these and throw them away with the frame.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height, float value = 0)
        : width_(width), height_(height), values_(std::size_t(width) * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float& at(int x, int y) { return values_[std::size_t(y) * width_ + x]; }
    float at(int x, int y) const { return values_[std::size_t(y) * width_ + x]; }
    /// The value at a point, 0 outside.
    float sample(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ ? at(x, y) : 0; }
    std::vector<float>& values() { return values_; }
    const std::vector<float>& values() const { return values_; }

    /// A soft copy: three box passes, close to a Gaussian of the given deviation in pixels.
    Mask blurred(float deviation) const;
    /// Grown by `radius` pixels in every direction, keeping the edge soft.
    Mask grown(float radius) const;
    /// Moved by whole pixels; what comes in from outside is 0.
    Mask shifted(int dx, int dy) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

}  // namespace vorlan::bake
