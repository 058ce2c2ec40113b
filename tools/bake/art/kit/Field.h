#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vorlan::bake {

/// One channel of numbers over a picture's pixels: a mask, a height, a heat. Painters build their pictures from a
/// few of these and let them go when the picture is done.
class Field {
public:
    Field() = default;
    Field(int width, int height, float value = 0)
        : width_(width), height_(height), values_(std::size_t(width) * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t size() const { return values_.size(); }

    float& at(int x, int y) { return values_[std::size_t(y) * width_ + x]; }
    float at(int x, int y) const { return values_[std::size_t(y) * width_ + x]; }
    /// Outside the field reads as its nearest edge pixel.
    float clamped(int x, int y) const { return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)); }
    /// Bilinear reading at a pixel position, where pixel centres lie on whole numbers.
    float sample(float x, float y) const;

    float& operator[](std::size_t i) { return values_[i]; }
    float operator[](std::size_t i) const { return values_[i]; }
    std::vector<float>& values() { return values_; }
    const std::vector<float>& values() const { return values_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> values_;
};

inline float Field::sample(float x, float y) const {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    float top = clamped(x0, y0) + (clamped(x0 + 1, y0) - clamped(x0, y0)) * fx;
    float bottom = clamped(x0, y0 + 1) + (clamped(x0 + 1, y0 + 1) - clamped(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace vorlan::bake
