/*
 * Checks rotation, the rules that work on single components, and the angle between two vectors,
 * mostly where a plain formula would give NaN or a surprising sign.
 */
#include "lib/Vector2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlan {
namespace {

using namespace vector2d;

TEST(Vector2D, RotationKeepsTheLengthAndAgreesWithTheFreeFunction) {
    // Steps of 37 degrees miss the right angles after 0, so both components take part.
    for (double degrees = 0; degrees < 360; degrees += 37) {
        Vector2D v{0, 400};
        v.rotateVector(degrees);
        EXPECT_NEAR(v.magnitude(), 400, 1e-9);
        const Vector2D w = RotateVector({0, 400}, degrees);
        EXPECT_DOUBLE_EQ(v.x, w.x);
        EXPECT_DOUBLE_EQ(v.y, w.y);
    }
    const Vector2D quarter = RotateVector({0, 400}, 90);
    EXPECT_NEAR(quarter.x, -400, 1e-9);
    EXPECT_NEAR(quarter.y, 0, 1e-9);
}

TEST(Vector2D, EdgeCasesOfTheComponentRules) {
    EXPECT_EQ(Normalize({0, 0}), (Vector2D{0, 0}));
    // The limit works on each component and from above only: 7 becomes 5 while -9 stays.
    EXPECT_EQ(Limit({7, -9}, 5), (Vector2D{5, -9}));
    // The amount is taken towards zero and may pass it: 1 becomes -1, and -1 becomes 1.
    EXPECT_EQ(Vector2D(1, -1).subScalar(2, 2), (Vector2D{-1, 1}));
    EXPECT_EQ(Vec2deg({0, 1}), 90);
}

TEST(Vector2D, DegIsZeroForShortAndForParallelVectors) {
    // The vectors stand at a right angle, but the second is only 0.5 long, and that gives 0.
    EXPECT_EQ(Deg({10, 0}, {0, 0.5}), 0);
    for (const Vector2D v : {Vector2D{3, 7}, {0.1 + 0.2, 0.3}, {1e8, 1}}) {
        const double angle = Deg(v, Mult(v, 3));
        // For parallel vectors rounding can push the cosine just above 1, where acos gives NaN.
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, 0, 1e-5);
    }
    EXPECT_NEAR(Deg({1, 0}, {0, 1}), 90, 1e-9);
}

}  // namespace
}  // namespace vorlan
