#include "WaveRun.h"

#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/PowerupKind.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

constexpr int YES = 11;
constexpr int PAUSE = 7;

/// `count` destructions 100 ms apart: one chain, which ends 200 ms after the last.
void chain(Journey& journey, ViewPort& view, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) journey.wait(100);
        view.updateScore({0, 100, 100});
    }
}

TEST(FallJourney, AFallJustAfterTheComboMeterFillsLeavesARunToPlayOnAfterAContinue) {
    Journey journey;
    comeBack(journey, {.continues = 1});
    startRun(journey);
    journey.wait(1500);
    ViewPort* view = playView(journey);
    ASSERT_NE(view, nullptr);
    for (int level = 1; level <= 3; ++level) {
        chain(journey, *view, 6);
        journey.wait(300);
    }
    // Under a freeze the wait before the wave runs slower, and the wave would come as the continue offer does.
    view->powerupTouchOn(*view, POWERUP_SLOW);
    chain(journey, *view, 6);
    view->hitStar(-100, 3);

    ASSERT_TRUE(journey.waitForOverlay("Continue")) << journey.describe();
    journey.wait(1000);
    journey.tapFrame("scnButtons", YES, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty() && journey.status() == 1; }, 3000))
        << journey.overlay() << " at status " << journey.status();
    journey.wait(1000);
    EXPECT_EQ(journey.overlay(), "");
    EXPECT_EQ(journey.status(), 1);
    EXPECT_TRUE(playView(journey)->isVisible);
    journey.tapFrame("scnButtons", PAUSE, 0);
    EXPECT_TRUE(journey.waitForOverlay("GamePlayPause", 1000)) << journey.describe();
}

}  // namespace
}  // namespace vorlan::test
