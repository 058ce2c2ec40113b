/*
 * Opens the challenge and bonus overlays in turn, each on a field of its own, and finds the pause
 * button by its id to compare its stage bounds with the screen edges, within one unit.
 */
#include "OverlayField.h"
#include "engine/widgets/PushButton.h"
#include "vorlan/business/RunOverlayParams.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(SpecialWaves, ThePauseButtonSitsWholeInTheCornerOfTheSafeArea) {
    for (auto [status, id] : {std::pair{STATUS_CHALLENGE, "challengePause"}, {STATUS_BONUS, "bonusPause"}}) {
        OverlayField field;
        field.camera.currentNebula = 2;
        if (status == STATUS_CHALLENGE) {
            field.open(status, ChallengeParams{&field.camera});
        } else {
            field.open(status, BonusParams{&field.camera});
        }
        field.run(200);
        auto* pause = findIn<PushButton>(field.overlay()->view(), [id](const PushButton& b) { return b.id() == id; });
        ASSERT_NE(pause, nullptr) << id;
        const Bounds box = pause->stageBounds();
        const Constants& screen = field.game.constants;
        EXPECT_NEAR(box.xMax, screen.RIGHT, 1) << id;
        EXPECT_NEAR(box.yMax, screen.BOTTOM, 1) << id;
        // With the right edge pinned, this keeps the button from reaching across the whole width.
        EXPECT_GT(box.xMin, screen.LEFT) << id;
    }
}

}  // namespace
}  // namespace vorlan::test
