#pragma once

namespace vorlan {

/// The game's small 2D vector: obstacle paths, ship aims, untouchable steering, the bonus wave's streaks and the
/// tutorial's gestures. Angles in degrees are measured like the display's rotation, from the positive x axis towards
/// the positive y axis, which points down on screen. The members change the vector; the free functions below
/// return new vectors.
struct Vector2D {
    double x = 0;
    double y = 0;

    Vector2D copy() const { return *this; }
    void copyTo(Vector2D& other) const { other = *this; }
    double magnitude() const;
    /// Length 1; a zero vector stays as it is.
    Vector2D& normalize();
    /// Caps each component at `s` from above; negative components stay.
    Vector2D& limit(double s);
    bool equals(const Vector2D& other) const { return x == other.x && y == other.y; }
    Vector2D& add(const Vector2D& other);
    Vector2D& sub(const Vector2D& other);
    /// Moves x by `a` and y by `b` towards 0; a component can cross 0.
    Vector2D& subScalar(double a, double b);
    Vector2D& mult(double s);
    Vector2D& div(double s);
    double dot(const Vector2D& other) const { return x * other.x + y * other.y; }
    double dist(const Vector2D& other) const;
    Vector2D& rotateVector(double degrees);

    friend constexpr bool operator==(const Vector2D&, const Vector2D&) = default;
};

namespace vector2d {
Vector2D Normalize(Vector2D v);
Vector2D Limit(Vector2D v, double s);
Vector2D Add(Vector2D a, const Vector2D& b);
Vector2D Sub(Vector2D a, const Vector2D& b);
Vector2D Mult(Vector2D v, double s);
double ProdScalar(const Vector2D& a, const Vector2D& b);
/// The angle between two vectors, 0 to 180 degrees; 0 when either is shorter than 1 or they are parallel.
double Deg(const Vector2D& a, const Vector2D& b);
Vector2D Div(Vector2D v, double s);
double Dist(const Vector2D& a, const Vector2D& b);
Vector2D Rad2vec(double radians, double length);
Vector2D Deg2vec(double degrees, double length);
double Vec2rad(const Vector2D& v);
double Vec2deg(const Vector2D& v);
Vector2D RotateVector(Vector2D v, double degrees);
Vector2D RotateAddVector(Vector2D v, double degrees, double length);
}  // namespace vector2d

}  // namespace vorlan
