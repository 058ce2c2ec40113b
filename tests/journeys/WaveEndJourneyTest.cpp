#include "WaveRun.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

constexpr int PAUSE = 7;
constexpr double FRAME_MS = 1000.0 / 60;

/// `count` destructions 100 ms apart: one chain, which ends 200 ms after the last.
void chain(Journey& journey, ViewPort& view, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) journey.wait(100);
        view.updateScore({0, 100, 100});
    }
}

/// The player steps away, or presses the run's own pause button.
void pauseBy(Journey& journey, bool isSuspend) {
    if (isSuspend) {
        journey.say("suspend");
        journey.say("resume");
    } else {
        journey.tapFrame("scnButtons", PAUSE, 0);
    }
}

/// The run's pause stands, and the run stands still under it: nothing is launched and no status comes back.
void expectPausedFor(Journey& journey, ViewPort& view, double ms, const std::string& when) {
    ASSERT_TRUE(journey.waitForOverlay("GamePlayPause", 4000)) << when << "\n" << journey.describe();
    const std::size_t flying = view.layer(5).numChildren();
    journey.wait(ms);
    EXPECT_EQ(journey.overlay(), "GamePlayPause") << when;
    EXPECT_EQ(journey.status(), STATUS_PAUSE) << when;
    EXPECT_EQ(view.layer(5).numChildren(), flying) << when << ": the launcher ran under the pause";
    journey.expectHolds();
}

TEST(WaveEndJourney, TheRunPausesWhileTheBonusWaveFadesOutAndStaysStillUnderThePause) {
    for (const bool isSuspend : {true, false}) {
        Journey journey;
        comeBack(journey, {});
        startRun(journey);
        journey.wait(1500);
        ViewPort* view = playView(journey);
        ASSERT_NE(view, nullptr);
        for (int level = 1; level <= 4; ++level) {
            chain(journey, *view, 6);
            journey.wait(300);
        }
        ASSERT_TRUE(journey.waitForOverlay("Bonus", 2000)) << journey.describe();
        // The first obstacle is missed; the total comes in, and the wave fades out before it hands the status back.
        Engine& engine = journey.game().app().engine();
        ASSERT_TRUE(journey.waitUntil([&] { return engine.scenes().overlay() == nullptr; }, 20000, FRAME_MS));
        ASSERT_EQ(journey.status(), STATUS_BONUS);
        pauseBy(journey, isSuspend);
        expectPausedFor(journey, *view, 3000, isSuspend ? "suspend" : "pause button");
    }
}

TEST(WaveEndJourney, ASuspendDuringABossWinPausesTheRunOnceTheWaveHandsItBack) {
    Journey journey;
    comeBack(journey, {.isUpgraded = true});
    startRun(journey);
    journey.wait(1500);
    ViewPort* view = playView(journey);
    ASSERT_NE(view, nullptr);
    view->showChallenge();
    ASSERT_TRUE(journey.waitForOverlay("Challenge", 1000));
    auto* challenge = dynamic_cast<Challenge*>(journey.game().app().engine().scenes().overlay());
    ASSERT_NE(challenge, nullptr);
    // After the last hit the win runs on its own clock, with no panel to hold it.
    bool isSuspended = false;
    const WaveOutcome fight = playWave(journey, STRONG, 180000, 1, [&] {
        if (isSuspended || challenge->hitsLeft() > 0) return;
        isSuspended = true;
        journey.say("suspend");
        journey.say("wait 5000");
        journey.say("resume");
    });
    ASSERT_TRUE(fight.isBeaten);
    ASSERT_TRUE(isSuspended);
    expectPausedFor(journey, *view, 3000, "after the win");
}

TEST(WaveEndJourney, ThePauseButtonAsAWonBossWaveFadesOutHoldsTheRun) {
    Journey journey;
    comeBack(journey, {.isUpgraded = true});
    startRun(journey);
    journey.wait(1500);
    ViewPort* view = playView(journey);
    ASSERT_NE(view, nullptr);
    journey.game().app().game().controller.isPassThrough = true;
    view->showChallenge();
    ASSERT_TRUE(journey.waitForOverlay("Challenge", 1000));
    Engine& engine = journey.game().app().engine();
    ASSERT_TRUE(journey.waitUntil([&] { return engine.scenes().overlay() == nullptr; }, 10000, FRAME_MS));
    ASSERT_EQ(journey.status(), STATUS_GAMEPLAY);
    pauseBy(journey, false);
    expectPausedFor(journey, *view, 3000, "pause button");
}

}  // namespace
}  // namespace vorlan::test
