/*
 * Runs the Zandrel overlay along its timeline and checks the camera, the host and the controller's
 * status just before and just after each moment. The overlay takes over the status when it opens
 * and gives back the one it found, but only if nothing else has changed it meanwhile.
 */
#include "OverlayField.h"
#include "vorlan/business/RunOverlayParams.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Zandrel, FlamesTheStarAt1800MsAndAddsThePointsWithTheStatusBackAt2500) {
    // Two starting statuses show that the earlier one is restored, not a fixed one.
    for (int status : {STATUS_GAMEPLAY, STATUS_HOW_TO_PLAY}) {
        OverlayField field;
        field.game.controller.status = status;
        field.open(STATUS_ZANDREL, ZandrelParams{.camera = &field.camera, .numScore = 480});
        EXPECT_EQ(field.host().began, std::vector<bool>{true});
        EXPECT_EQ(field.game.controller.status, STATUS_ZANDREL);
        field.run(1750);
        EXPECT_EQ(field.camera.flames, 0);
        field.run(100);
        EXPECT_EQ(field.camera.flames, 1);
        EXPECT_EQ(field.host().ended, std::vector<bool>{false});
        // The clock reaches 2450 ms here and 2550 ms after the next run, on either side of 2500.
        field.run(600);
        EXPECT_EQ(field.game.controller.status, STATUS_ZANDREL);
        EXPECT_EQ(field.camera.score(), 0);
        field.run(100);
        EXPECT_EQ(field.game.controller.status, status);
        EXPECT_EQ(field.camera.score(), 480);
        EXPECT_EQ(field.overlay(), nullptr);
    }
}

TEST(Zandrel, LeavesAStatusThatCameDuringItsFadeAlone) {
    for (const int status : {STATUS_CONTINUE, STATUS_RESULTS}) {
        OverlayField field;
        field.open(STATUS_ZANDREL, ZandrelParams{.camera = &field.camera, .numScore = 480});
        field.run(1900);
        field.game.controller.status = status;  // the star fell once play ran again, and the run moved on
        // This ends at 2700 ms, past the moment when the status would be restored.
        field.run(800);
        EXPECT_EQ(field.game.controller.status, status);
    }
}

}  // namespace
}  // namespace vorlan::test
