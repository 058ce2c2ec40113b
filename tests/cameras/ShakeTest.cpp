/*
 * Checks the view's shaking after a hit on the star, by watching the view's own position, and that
 * a shield spares the player both the shake and the loss of the multiplier.
 */
#include "vorlan/controller/cameras/Shake.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Shake, TakesMoreStepsTheLargerTheObstacle) {
    struct Case {
        int size;
        int steps;
    };
    for (const auto [size, steps] : {Case{1, 5}, {2, 7}, {3, 10}}) {
        ViewField field;
        int moves = 0;
        field.view->hitStar(-10, size);
        Point last{field.view->x, field.view->y};
        for (int frame = 0; frame < 60; ++frame) {
            field.engine.step(30);
            const Point now{field.view->x, field.view->y};
            // Counts the frames that find the view away from rest. The last step brings it back
            // and is not counted, hence the one added below: size 1 gives 4 displaced frames and 5
            // steps.
            if (now != Point{0, 0}) ++moves;
            last = now;
        }
        EXPECT_EQ(moves + 1, steps) << size;
        EXPECT_EQ(last, (Point{0, 0})) << "back at rest";
    }
}

TEST(Shake, AShieldedHitNeitherShakesNorTakesTheMultiplier) {
    ViewField field(6, [](Persistence& data) {
        StoreItem shields = data.getStore("1");
        shields.v = 1;
        data.setStore("1", shields);
    });
    field.view->star().activeShield();
    field.view->numMultiplier = 3;
    auto& stone = field.addObstacle({100, 100});
    field.view->starCollision(stone);
    EXPECT_FALSE(field.view->shake().isRunning());
    EXPECT_EQ(field.view->numMultiplier, 3);
    // The first collision used up the shield, so the same stone now counts in full.
    field.view->starCollision(stone);
    EXPECT_TRUE(field.view->shake().isRunning());
    EXPECT_EQ(field.view->numMultiplier, 1);
    // 100 less a single 25: the shielded collision took no health.
    EXPECT_EQ(field.view->star().health, 75);
}

}  // namespace
}  // namespace vorlan::test
