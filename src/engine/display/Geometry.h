#pragma once

#include <cmath>

namespace vorlan {

/// A point or a size, in whatever space its user says.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty): the transform from an object's own space to its parent's.
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// This transform after `inner`: first `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// The identity when the transform is not invertible (a scale of 0), which then hits nothing anyway.
    Affine inverse() const {
        const double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// Translate, rotate by `degrees` clockwise on screen, scale: the order in which a display object applies them.
    static Affine place(double x, double y, double degrees, double xScale, double yScale) {
        const double radians = degrees * M_PI / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, x, y};
    }
};

}  // namespace vorlan
