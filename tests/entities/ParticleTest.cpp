/*
 * Checks a particle's life from launch to removal: where on the ring it starts, which path it
 * flies, and how it ends on the star, by a hit or in a black hole. A test fills a launch item, as
 * a rule through row, launches it and steps time, then reads the camera's counts, scores and
 * collisions. A particle stays counted while its ending plays, so the count falls some time after
 * the blow.
 */
#include "vorlan/entities/Particle.h"

#include "cameras/ViewField.h"
#include "support/GameField.h"
#include "vorlan/entities/LaunchRing.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::GameField;

// isPowerup is set to false so that chance cannot turn the block into a carrier. The item keeps
// the camera's address, so a later change of the camera, such as its station, still reaches the
// launch.
LaunchItem row(Camera& camera, int kind, double timeMs, int size = 1) {
    LaunchItem item{.camera = &camera, .isPowerup = false};
    item.row.kind = kind;
    item.row.time = ValueSpec::of(timeMs);
    item.row.size = ValueSpec::of(size);
    item.row.position = ValueSpec::of(1);
    return item;
}

TEST(Particle, MakesNothingWithoutACameraOrAStar) {
    GameField field;
    LaunchItem item = row(field.camera, ROW_ICE, 5000);
    field.camera.station = -1;
    EXPECT_EQ(Particle::launch(item), nullptr);
    item.camera = nullptr;
    EXPECT_EQ(Particle::launch(item), nullptr);
    EXPECT_EQ(field.camera.counts.particles, 0);
}

TEST(Particle, TakesItsRingIndexFromThePreviousLaunchAcrossTheWrap) {
    struct Case {
        int pOldLaunched;
        int pOld;
        int position;
        int index;
    };
    // The index is the last launched one plus the step from the old position to the new, on a ring
    // of 24: 22 + 8 - 5 = 25 wraps to 1, and 3 + 2 - 9 = -4 wraps to 20.
    for (const auto [launched, old, position, index] : {Case{22, 5, 8, 1}, {3, 9, 2, 20}, {10, 4, 4, 10}}) {
        GameField field;
        LaunchItem item = row(field.camera, ROW_STONE, 5000);
        item.pOld = ValueSpec::of(old);
        item.pOldLaunched = launched;
        item.row.position = ValueSpec::of(position);
        EXPECT_EQ(Particle::launch(item)->posLaunched(), index) << launched << " " << old << " " << position;
    }
}

TEST(Particle, WalksTheFarHalfOfTheRingAndBack) {
    EXPECT_EQ(LaunchRing::point(5, 1), (Point{540, 160}));
    EXPECT_EQ(LaunchRing::point(5, 24), (Point{530, 238}));
    EXPECT_EQ(LaunchRing::point(2, 2), (Point{530, 82}));
    EXPECT_EQ(LaunchRing::point(1, 7), (Point{240, 460}));
    EXPECT_EQ(LaunchRing::point(4, 1), (Point{240, 460}));
    // At stations 1 to 4 the ring goes out and back over one half: 2 pairs with 24 and 12 with 14,
    // while 1 and 13 are the ends.
    for (int station = 1; station <= 4; ++station) {
        for (int k = 2; k <= 12; ++k) EXPECT_EQ(LaunchRing::point(station, k), LaunchRing::point(station, 26 - k));
    }
}

TEST(Particle, FliesIceStraightAndTurnsFastIceIntoAMeteor) {
    struct Case {
        double timeMs;
        int station;
        bool isMeteor;
        double legMs;
    };
    // 3000 ms stays ice at station 5 but becomes a meteor at 1, so the time alone does not decide.
    // The meteors here fly 1200 ms whatever their row says; ice takes half of 3000 at station 5
    // and 0.45 of 8000 at 2.
    for (const auto [time, station, meteor, leg] : {Case{2800, 5, true, 1200},
                                                    {3000, 5, false, 1500},
                                                    {3000, 1, true, 1200},
                                                    {2000, 5, true, 1200},
                                                    {8000, 2, false, 3600}}) {
        GameField field;
        field.camera.station = station;
        Particle& ice = *Particle::launch(row(field.camera, ROW_ICE, time));
        EXPECT_EQ(ice.isMeteor(), meteor) << time << " at " << station;
        ASSERT_EQ(ice.path().size(), 1U);
        EXPECT_DOUBLE_EQ(ice.path()[0].numTime, leg) << time << " at " << station;
        EXPECT_NEAR(vector2d::Dist({ice.path()[0].at.x, ice.path()[0].at.y}, field.camera.star), 17, 1e-9);
    }
}

TEST(Particle, AMeteorsWarningStandsHalfTheVisibleHeightFromTheStar) {
    struct Case {
        int width;
        int height;
        double reach;
    };
    // The stage scales by the larger of width / 480 and height / 320: 1600 by 720 scales by 10 / 3
    // and shows 216 of the 320 points, half of which is 108.
    for (const auto [width, height, reach] : {Case{960, 640, 160}, {1600, 720, 108}, {1024, 768, 160}}) {
        GameField field;
        field.engine.resize(width, height);
        Particle& meteor = *Particle::launch(row(field.camera, ROW_ICE, 2800));
        ASSERT_TRUE(meteor.isMeteor());
        Group& effects = field.camera.layer(7);
        ASSERT_EQ(effects.numChildren(), 1U);
        const DisplayObject& warning = effects.child(0);
        EXPECT_NEAR(vector2d::Dist({warning.x, warning.y}, field.camera.star), reach, 1e-9) << width << "x" << height;
        const Vector2D from = vector2d::Sub({meteor.x, meteor.y}, field.camera.star);
        const Vector2D to = vector2d::Sub({warning.x, warning.y}, field.camera.star);
        EXPECT_NEAR(vector2d::Vec2deg(from), vector2d::Vec2deg(to), 1e-9) << "on the line to where it comes from";
    }
}

TEST(Particle, AMeteorsWarningSoundsOnEveryCycleUpToTheOneThatTakesItAway) {
    test::ViewField field;
    Particle& meteor = *Particle::launch(row(*field.view, ROW_ICE, 2800));
    ASSERT_TRUE(meteor.isMeteor());
    // It lasts 0.6 of 2800 ms: cycles start at 0, 800 and 1600 ms, and the one at 2400 ms takes it away.
    field.run(2300);
    EXPECT_EQ(field.heard(SoundId::ALERT), 3);
    EXPECT_EQ(field.view->layer(7).numChildren(), 3U) << "the tint, the vignette and the warning";
    // The end at 1680 ms falls between two cycles, so the warning stays until the cycle at 2400,
    // which sounds once more and leaves the two other children.
    field.run(200);
    EXPECT_EQ(field.heard(SoundId::ALERT), 4);
    EXPECT_EQ(field.view->layer(7).numChildren(), 2U);
}

TEST(Particle, SpiralsStonesInwardsAndEndsEvenForAnOverlongFactor) {
    struct Case {
        double spiral;
        std::size_t legs;
    };
    // A leg count of 0 marks a case whose count is not checked; there it matters that the building
    // of the path ends at all.
    for (const auto [spiral, legs] : {Case{8.5, 17}, {9, 27}, {30, 0}}) {
        GameField field;
        LaunchItem item = row(field.camera, ROW_STONE, 10000);
        item.row.spiral = ValueSpec::of(spiral);
        Particle& stone = *Particle::launch(item);
        if (legs > 0) {
            EXPECT_EQ(stone.path().size(), legs) << spiral;
        }
        EXPECT_LT(stone.gravityForce(), 1) << spiral;
        EXPECT_GT(stone.path().size(), 0U) << spiral;
    }
}

TEST(Particle, ReachesTheStarForDamageAndNoPoints) {
    GameField field;
    Particle& ice = *Particle::launch(row(field.camera, ROW_ICE, 4000));
    EXPECT_EQ(field.camera.counts.particles, 1);
    // At most half of the 4000 ms is flight, so the ice has landed by 2100. It is read before the
    // next run removes it.
    field.run(2100);
    ASSERT_EQ(field.camera.collisions.size(), 1U);
    EXPECT_TRUE(ice.isOnStar);
    EXPECT_TRUE(field.camera.scores.empty());
    field.run(1000);
    EXPECT_EQ(field.camera.counts.particles, 0);
}

TEST(Particle, ExplodesOnceForPointsAndABigOneBreaksInTwo) {
    GameField field;
    Particle& stone = *Particle::launch(row(field.camera, ROW_STONE, 10000, 3));
    // Taken before the hits, as the worth depends on the distance to the star.
    const int worth = stone.getCurrentScore();
    EXPECT_EQ(worth, static_cast<int>(15 * 15 * vector2d::Dist({stone.x, stone.y}, field.camera.star) * 0.002));
    stone.hit(STRENGTH_SHOT);
    // This hit lands in the same frame on a stone that already explodes, and must add neither
    // score nor count.
    stone.hit(STRENGTH_ENERGY);
    EXPECT_EQ(field.camera.scores, std::vector<int>{worth});
    EXPECT_EQ(field.camera.stats["nAsteroidsDestroyed"], 1);
    field.frame();
    field.frame();
    // The parent, still playing its explosion, and the first piece make 2; the second piece
    // follows within 100 ms.
    EXPECT_EQ(field.camera.counts.particles, 2);
    field.run(100);
    EXPECT_EQ(field.camera.counts.particles, 3);
    field.run(1000);
    EXPECT_EQ(field.camera.counts.particles, 2) << "the parent is gone once its explosion has played";
}

TEST(Particle, LeavesSilentlyIntoTheBlackHole) {
    GameField field;
    Particle& stone = *Particle::launch(row(field.camera, ROW_STONE, 10000, 3));
    stone.blackHole();
    field.run(200);
    EXPECT_EQ(field.camera.counts.particles, 0);
    EXPECT_TRUE(field.camera.scores.empty());
    EXPECT_TRUE(field.camera.stats.empty());
}

TEST(Particle, LeavesIntoTheBlackHoleAfterTheVortexTookItsFirstChild) {
    GameField field;
    Particle& stone = *Particle::launch(row(field.camera, ROW_STONE, 10000, 3));
    field.run(100);
    // The vortex takes the first child as it pulls the stone in; the stone is swallowed frames later.
    stone.child(0).removeSelf();
    field.frame();
    // With its first child gone, the stone's way into the black hole cannot count on finding one
    // there.
    stone.blackHole();
    field.run(200);
    EXPECT_EQ(field.camera.counts.particles, 0);
}

}  // namespace
}  // namespace vorlan
