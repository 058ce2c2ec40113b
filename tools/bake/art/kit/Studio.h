#pragma once

#include <cstddef>
#include <thread>
#include <vector>

#include "kit/Box.h"
#include "kit/Filters.h"
#include "kit/Image.h"
#include "kit/Noise.h"

namespace vorlan::bake {

/// What every painter is handed: the shared noise, the resolution of the picture it makes in pixels a point (1, 2
/// or 4) and the picture's box in points. A painter paints finer than that, by `supersample`, and lets `finish`
/// bring the picture down, so that edges and thin lines come out smooth at every size. It lives as long as the
/// painting of one picture.
struct Studio {
    const Noise& noise;
    float scale = 1;
    float width = 0;
    float height = 0;

    /// Pictures are worked at three pixels a point or more: three times the base size, twice "@2x", and "@4x" as
    /// it is, whose pixels are already fine enough.
    int supersample() const { return scale >= 4 ? 1 : scale >= 2 ? 2 : 3; }

    /// The box of a picture of width by height points at the working resolution.
    Box box(float width, float height) const { return {width, height, scale * float(supersample())}; }
    Box box(float side) const { return box(side, side); }
    /// The picture's own box at the working resolution.
    Box box() const { return box(width, height); }
    /// The same studio for a picture of another box.
    Studio sized(float w, float h) const { return {noise, scale, w, h}; }

    Image finish(const Image& worked) const { return downsample(worked, supersample()); }

    Noise::Sampler sampler(Noise::Kind kind, float size, std::uint64_t seed) const {
        return noise.sampler(kind, size, seed);
    }
};

/// Calls f(index, x, y) for every pixel of a box, with its point.
template <class F>
void forEach(const Box& box, F f) {
    int w = box.columns(), h = box.rows();
    for (int j = 0; j < h; ++j) {
        float y = box.y(j);
        for (int i = 0; i < w; ++i) f(std::size_t(j) * w + i, box.x(i), y);
    }
}

/// As forEach, on a few threads at once, each taking its own band of rows: for the large plain pictures, which
/// would otherwise keep the last of the baker's threads busy long after the others are done. f must only write
/// to its own pixel.
template <class F>
void forEachInBands(const Box& box, F f) {
    constexpr int BANDS = 4;
    int w = box.columns(), h = box.rows();
    std::vector<std::thread> bands;
    for (int b = 0; b < BANDS; ++b)
        bands.emplace_back([&, b] {
            for (int j = h * b / BANDS; j < h * (b + 1) / BANDS; ++j) {
                float y = box.y(j);
                for (int i = 0; i < w; ++i) f(std::size_t(j) * w + i, box.x(i), y);
            }
        });
    for (auto& band : bands) band.join();
}

}  // namespace vorlan::bake
