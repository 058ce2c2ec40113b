/*
 * Launches planets into a bare game field and checks the path they are given, and how the camera's
 * counts change when one is touched or flies off by itself.
 */
#include "vorlan/entities/Untouchable.h"

#include "support/GameField.h"
#include "vorlan/entities/LaunchRing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan {
namespace {

using test::GameField;

TEST(Untouchable, LoopsThroughThePlayAreaAndOutBesideItsEntry) {
    for (int entry = 1; entry <= LaunchRing::POINTS; ++entry) {
        GameField field;
        Untouchable& planet = Untouchable::launch({.camera = &field.camera, .currentGroup = 10, .pos = entry});
        const int step = planet.exit() - entry;
        // Entry and exit must be neighbours on the ring. Between points 24 and 1 the numbers
        // differ by 23, so that step counts as one place too.
        EXPECT_TRUE(step == 1 || step == -1 || step == 23 || step == -23) << entry;
        const auto& path = planet.path();
        EXPECT_GE(path.size(), 25U) << entry;
        EXPECT_LE(path.size(), 27U) << entry;
        double nearest = 1e9;
        for (const auto& point : path)
            nearest = std::min(nearest, vector2d::Dist({point.at.x, point.at.y}, {240, 160}));
        EXPECT_GT(nearest, 60) << entry;
        EXPECT_LT(nearest, 110) << entry;
        EXPECT_DOUBLE_EQ(path.back().numTime, 2 * path[path.size() - 2].numTime);
    }
}

TEST(Untouchable, TouchedHandsOverAndGoesOutOfTheCount) {
    GameField field;
    Untouchable& planet = Untouchable::launch({.camera = &field.camera, .numDelay = 0});
    EXPECT_EQ(field.camera.counts.untouchables, 1);
    // A finger that merely moves onto the planet is enough; no BEGAN phase is sent first. The
    // count drops within this call, before any time is run.
    const bool taken = planet.child(0).dispatchTouch({.phase = TouchPhase::MOVED, .x = planet.x, .y = planet.y});
    EXPECT_TRUE(taken);
    EXPECT_EQ(field.camera.untouchablesTouched, 1);
    EXPECT_EQ(field.camera.counts.untouchables, 0);
}

TEST(Untouchable, LeavingTheScreenCostsNothing) {
    GameField field;
    Untouchable::launch({.camera = &field.camera, .currentGroup = 10, .numDelay = 0});
    field.run(6000);
    EXPECT_EQ(field.camera.counts.untouchables, 0);
    EXPECT_EQ(field.camera.untouchablesTouched, 0);
}

}  // namespace
}  // namespace vorlan
