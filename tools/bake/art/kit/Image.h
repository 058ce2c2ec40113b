#pragma once

#include <cstddef>
#include <vector>

namespace vorlan::bake {

/// One pixel being painted: red, green, blue and alpha from 0 to 1, with the colour already multiplied by the
/// alpha, so that layers add up without fringes.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// A picture being painted, row by row from the top. Every painter of the art baker draws into one and hands it
/// on by value; it lives as long as its painter keeps it.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Rgba& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    std::vector<Rgba>& pixels() { return pixels_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace vorlan::bake
