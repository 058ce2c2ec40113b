/*
 * Checks how a nebula picks its palette, shifts its layers with the stations and lets them drift.
 * Drift and shift act on the same layer positions, so the tests part them: they cancel what runs
 * on trt, compare two nebulas made alike, or leave the station alone. Layers count from 1 and the
 * arrays from 0, hence the i - 1.
 */
#include "vorlan/entities/Nebula.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Nebula, EachNebulaTakesThePaletteOfItsNumberModFive) {
    struct Case {
        int nebula;
        int palette;
    };
    // Numbers run through five palettes counted from 1: 6 wraps to 1, while 10 gives 5 and not 0.
    for (const auto [nebula, palette] : {Case{1, 1}, {5, 5}, {6, 1}, {10, 5}, {12, 2}}) {
        ViewField field;
        Nebula& nebula_ = field.view->nebula();
        nebula_.setNebula(nebula);
        EXPECT_EQ(nebula_.numIdCurrentNebula, palette) << nebula;
        EXPECT_EQ(&nebula_.ground().sheet(), &infoNebulaGround::ground(palette)) << nebula;
        EXPECT_DOUBLE_EQ(nebula_.ground().alpha, Nebula::GROUND_ALPHA);
    }
}

TEST(Nebula, ShiftsItsLayersInParallax) {
    ViewField field;
    Nebula& nebula = field.view->nebula();
    // Cancelled before the positions are noted, so that the drift adds nothing to the measured
    // shift.
    field.game.trt.cancelAll();
    std::array<double, 5> before{};
    for (int i = 1; i <= 5; ++i) before[std::size_t(i - 1)] = nebula.layerX(i);
    nebula.jump(3, 800ms, easing::outExpo, {});
    field.run(900);
    EXPECT_DOUBLE_EQ(nebula.disc().x, 100);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(nebula.layerX(i) - before[std::size_t(i - 1)], 25.0 * i, 1e-6) << i;

    ViewField other;
    Nebula& still = other.view->nebula();
    other.game.trt.cancelAll();
    for (int i = 1; i <= 5; ++i) before[std::size_t(i - 1)] = still.layerX(i);
    // reposition places the layers at once, without a run, and by 30 for each layer number where
    // the jump shifts by 25.
    still.reposition(3);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(still.layerX(i) - before[std::size_t(i - 1)], 30.0 * i, 1e-6) << i;
}

TEST(Nebula, TheLayersDriftOnWhileAJumpShiftsThem) {
    // Two nebulas made alike: one jumps, the other stays; they differ by the parallax shift alone.
    ViewField jumping;
    ViewField staying;
    Nebula& moved = jumping.view->nebula();
    Nebula& still = staying.view->nebula();
    std::array<double, 5> before{};
    for (int i = 1; i <= 5; ++i) before[std::size_t(i - 1)] = still.layerX(i);
    moved.jump(3, 800ms, easing::outExpo, {});
    jumping.run(900);
    staying.run(900);
    // 0.006 units a millisecond over 900 ms is 5.4; without this movement the comparison below
    // would prove nothing about drift.
    EXPECT_NEAR(std::abs(still.layerX(5) - before[4]), 0.006 * 900, 0.2) << "the still one drifted";
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(moved.layerX(i) - still.layerX(i), 25.0 * i, 1e-6) << i;
}

TEST(Nebula, AJumpAwayKeepsTheStationAndAJumpToItEndsAtOnce) {
    ViewField field;
    Nebula& nebula = field.view->nebula();
    bool isDone = false;
    nebula.jump(5, 800ms, easing::outExpo, [&isDone] { isDone = true; });
    // The nebula already stands at 5, so the callback has run inside the call, before a frame has
    // passed.
    EXPECT_TRUE(isDone);
    nebula.jump(Star::POS_AWAY, 500ms, easing::inExpo, {});
    field.run(600);
    EXPECT_EQ(nebula.currentPos, 5);
    EXPECT_DOUBLE_EQ(nebula.disc().x, -110);
}

TEST(Nebula, RowColoursClimbOverEachHalfAndHoldBeyondTheScreen) {
    const auto& palette = Nebula::TBL_GRADIENTS[0];
    EXPECT_DOUBLE_EQ(Nebula::rowColor(1, 0).g, palette.inner.g);
    EXPECT_DOUBLE_EQ(Nebula::rowColor(1, 160).g, palette.outer.g);
    // Row 240 is 80 rows into the second half of 160, so its colour is the mean of both ends.
    EXPECT_DOUBLE_EQ(Nebula::rowColor(1, 240).g, (palette.inner.g + palette.outer.g) / 2);
    EXPECT_DOUBLE_EQ(Nebula::rowColor(1, 2000).g, palette.outer.g) << "a very tall screen";
}

TEST(Nebula, TheTopLayersDriftInOppositeSensesAndTheBottomOnesStayStill) {
    for (int seed = 0; seed < 4; ++seed) {
        ViewField field;
        Nebula& nebula = field.view->nebula();
        // Seeded before setNebula, so that a draw made there follows the seed. The product below
        // is negative whichever of the two layers goes left.
        field.game.random.seed(std::uint32_t(seed));
        nebula.setNebula(1 + seed);
        std::array<double, 5> before{};
        for (int i = 1; i <= 5; ++i) before[std::size_t(i - 1)] = nebula.layerX(i);
        field.run(2000);
        EXPECT_DOUBLE_EQ(nebula.layer(1).x, before[0]);
        EXPECT_DOUBLE_EQ(nebula.layer(2).x, before[1]);
        const double fourth = nebula.layer(4).x - before[3];
        const double fifth = nebula.layer(5).x - before[4];
        EXPECT_LT(fourth * fifth, 0) << seed;
        EXPECT_NEAR(std::abs(fifth), 12, 1) << "6 units a second";
    }
}

}  // namespace
}  // namespace vorlan::test
