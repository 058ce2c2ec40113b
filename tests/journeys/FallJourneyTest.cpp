#include "WaveRun.h"

#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/entities/PowerupStash.h"
#include "vorlan/entities/Star.h"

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

TEST(FallJourney, AFallJustAfterASpecialMovePowerupIsTouchedLeavesTheNextStageToCome) {
    Journey journey;
    comeBack(journey, {.continues = 3, .isUpgraded = true});
    startRun(journey);
    journey.wait(1500);
    ViewPort* view = playView(journey);
    ASSERT_NE(view, nullptr);
    // The stash draws its kind from the clock's second; other kinds fly off on their own.
    Powerup* special = view->powerups().sprite(POWERUP_ZANDREL);
    ASSERT_NE(special, nullptr);
    for (int second = 0; second < 60 && !special->isVisible; ++second) {
        view->addPowerup(240, 160);
        if (!special->isVisible) journey.play(STRONG, 1000);
    }
    ASSERT_TRUE(special->isVisible) << "no special-move power-up came in a minute";
    ASSERT_FALSE(view->isGameOver);
    journey.wait(500);
    const Point at = special->stageBounds().centre();
    journey.tapAt(at.x, at.y, 0);
    journey.wait(100);
    ASSERT_TRUE(special->isCollected);
    // Shield rings the player picked up take the first blows.
    for (int blow = 0; blow < 10 && !view->isGameOver; ++blow) view->hitStar(-100, 3);

    ASSERT_TRUE(journey.waitForOverlay("Continue")) << journey.describe();
    journey.wait(1000);
    journey.tapFrame("scnButtons", YES, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty() && journey.status() == 1; }, 3000));
    journey.wait(1500);
    EXPECT_FALSE(special->isVisible);
    EXPECT_FALSE(special->isCounted);
    // The stage ends and the next one waits for an empty screen, which it now gets.
    const int stage = view->stageNumber();
    const RunStory story = playThrough(
        journey, STRONG, 180000, [](const RunStory&) { return true; },
        [&](const RunStory&) { return view->stageNumber() != stage; });
    EXPECT_NE(view->stageNumber(), stage) << int(story.ms / 1000) << " s of play, results: " << story.isOver;
}

}  // namespace
}  // namespace vorlan::test
