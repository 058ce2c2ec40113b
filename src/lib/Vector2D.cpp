/*
 * Does the vector arithmetic in doubles; the members change the vector in place and return it, so
 * calls chain. The free functions take their first vector by value and run the member on that
 * copy, which leaves the caller's vector as it was. Angles go in and out as degrees through
 * RADIANS, except in Rad2vec and Vec2rad.
 */
#include "lib/Vector2D.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

constexpr double RADIANS = M_PI / 180;

}  // namespace

double Vector2D::magnitude() const {
    return std::hypot(x, y);
}

Vector2D& Vector2D::normalize() {
    const double length = magnitude();
    // Dividing by a length of 0 would turn both components into NaN.
    if (length > 0) div(length);
    return *this;
}

Vector2D& Vector2D::limit(double s) {
    x = std::min(x, s);
    y = std::min(y, s);
    return *this;
}

Vector2D& Vector2D::add(const Vector2D& other) {
    x += other.x;
    y += other.y;
    return *this;
}

Vector2D& Vector2D::sub(const Vector2D& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

Vector2D& Vector2D::subScalar(double a, double b) {
    // With a = 5, an x of 3 becomes -2 and an x of -3 becomes 2.
    x += x < 0 ? a : -a;
    y += y < 0 ? b : -b;
    return *this;
}

Vector2D& Vector2D::mult(double s) {
    x *= s;
    y *= s;
    return *this;
}

Vector2D& Vector2D::div(double s) {
    x /= s;
    y /= s;
    return *this;
}

double Vector2D::dist(const Vector2D& other) const {
    return std::hypot(x - other.x, y - other.y);
}

Vector2D& Vector2D::rotateVector(double degrees) {
    const double c = std::cos(degrees * RADIANS);
    const double s = std::sin(degrees * RADIANS);
    // The y line needs x as it was before the turn: (1, 0) by 90 degrees becomes (0, 1), up to
    // rounding.
    const double oldX = x;
    x = oldX * c - y * s;
    y = oldX * s + y * c;
    return *this;
}

namespace vector2d {

Vector2D Normalize(Vector2D v) {
    return v.normalize();
}
Vector2D Limit(Vector2D v, double s) {
    return v.limit(s);
}
Vector2D Add(Vector2D a, const Vector2D& b) {
    return a.add(b);
}
Vector2D Sub(Vector2D a, const Vector2D& b) {
    return a.sub(b);
}
Vector2D Mult(Vector2D v, double s) {
    return v.mult(s);
}
double ProdScalar(const Vector2D& a, const Vector2D& b) {
    return a.dot(b);
}
double Deg(const Vector2D& a, const Vector2D& b) {
    if (a.magnitude() < 1 || b.magnitude() < 1) return 0;
    // Rounding can carry the cosine of parallel vectors just past 1, where the arc cosine has no value.
    const double cosine = std::clamp(Normalize(a).dot(Normalize(b)), -1.0, 1.0);
    return std::acos(cosine) / RADIANS;
}
Vector2D Div(Vector2D v, double s) {
    return v.div(s);
}
double Dist(const Vector2D& a, const Vector2D& b) {
    return a.dist(b);
}
Vector2D Rad2vec(double radians, double length) {
    return {std::cos(radians) * length, std::sin(radians) * length};
}
Vector2D Deg2vec(double degrees, double length) {
    return Rad2vec(degrees * RADIANS, length);
}
double Vec2rad(const Vector2D& v) {
    // The two-argument arc tangent keeps the quadrant: (0, -1) gives -pi / 2, and Vec2deg -90.
    return std::atan2(v.y, v.x);
}
double Vec2deg(const Vector2D& v) {
    return Vec2rad(v) / RADIANS;
}
Vector2D RotateVector(Vector2D v, double degrees) {
    return v.rotateVector(degrees);
}
Vector2D RotateAddVector(Vector2D v, double degrees, double length) {
    return v.add(Deg2vec(degrees, length));
}

}  // namespace vector2d
}  // namespace vorlan
