#pragma once

#include <cmath>

#include "kit/Field.h"

namespace vorlan::bake {

/// Where a picture's pixels lie in points: a box of `width` by `height` points, centred on the origin, painted at
/// `scale` pixels a point. Painters work in points, so one recipe paints every resolution of the same picture.
struct Box {
    float width = 0;
    float height = 0;
    float scale = 1;

    int columns() const { return int(std::lround(width * scale)); }
    int rows() const { return int(std::lround(height * scale)); }
    /// The point at the centre of pixel column i or row j.
    float x(int i) const { return (float(i) + .5f) / scale - width / 2; }
    float y(int j) const { return (float(j) + .5f) / scale - height / 2; }
    /// The pixel position of a point, in the pixel-centre convention of Field::sample.
    float column(float x) const { return (x + width / 2) * scale - .5f; }
    float row(float y) const { return (y + height / 2) * scale - .5f; }

    Field field(float value = 0) const { return Field(columns(), rows(), value); }

    /// A field whose every pixel is f(x, y) of its point.
    template <class F>
    Field map(F f) const {
        Field out = field();
        for (int j = 0; j < out.height(); ++j) {
            float py = y(j);
            for (int i = 0; i < out.width(); ++i) out.at(i, j) = f(x(i), py);
        }
        return out;
    }

    /// Reads a field of this box at a point.
    float sample(const Field& f, float px, float py) const { return f.sample(column(px), row(py)); }
};

}  // namespace vorlan::bake
