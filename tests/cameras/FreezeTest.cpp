/*
 * Checks the freeze powerup, which slows the game's clock for a length of time that the clock's
 * own pause does not stretch. The saved data sets that length before the view is made, and the
 * tests follow the frozen flag and the time scale separately, since the two can differ.
 */
#include "vorlan/controller/cameras/Freeze.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

constexpr double FREEZE_MS = 3000;

void ownFreeze(Persistence& data) {
    StoreItem slow = data.getStore("4");
    slow.k = 0;
    slow.v = std::int64_t(FREEZE_MS);
    data.setStore("4", slow);
}

TEST(Freeze, SlowsGameTimeForItsWallTimeLengthAndEndsWithASound) {
    ViewField field(6, ownFreeze);
    auto& stone = field.addObstacle({100, 100});
    // Switched off beforehand so that the freeze can be seen to switch it on again.
    stone.isTouchable = false;
    field.view->powerupTouchOn(field.view->star(), POWERUP_SLOW);
    EXPECT_TRUE(field.view->isFrozen);
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), Freeze::TIME_SCALE);
    EXPECT_TRUE(stone.isTouchable);
    field.game.trt.pauseAll();
    // The waits allow 200 ms on top of the freeze's length, and 100 ms more as a margin.
    field.run(200 + FREEZE_MS + 100);
    EXPECT_FALSE(field.view->isFrozen) << "the pause does not stretch it";
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 1);
    EXPECT_EQ(field.heard(SoundId::FROZEN), 1);
    EXPECT_EQ(field.heard(SoundId::UNFROZEN), 1);
}

TEST(Freeze, ASecondFreezeStartsTheFullLengthAgain) {
    ViewField field(6, ownFreeze);
    field.view->powerupTouchOn(field.view->star(), POWERUP_SLOW);
    field.run(2000);
    field.view->powerupTouchOn(field.view->star(), POWERUP_SLOW);
    // Now 4000 ms after the first freeze, past its end, but only 2000 ms into the second.
    field.run(2000);
    EXPECT_TRUE(field.view->isFrozen);
    field.run(1400);
    EXPECT_FALSE(field.view->isFrozen);
}

TEST(Freeze, ThePauseButtonBringsGameTimeBackWhileTheFreezeRuns) {
    ViewField field(6, ownFreeze);
    field.view->start();
    field.run(1000);
    field.view->powerupTouchOn(field.view->star(), POWERUP_SLOW);
    const Point button = field.view->hud().pauseButton().stageBounds().centre();
    field.touch(1, TouchPhase::BEGAN, button);
    field.touch(1, TouchPhase::ENDED, button);
    EXPECT_EQ(field.overlay(), "GamePlayPause");
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 1);
    // A time scale of 1 does not mean that the freeze is over; the flag still holds under the
    // pause.
    EXPECT_TRUE(field.view->isFrozen);
}

}  // namespace
}  // namespace vorlan::test
