#include "WaveRun.h"

#include "Drive.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Star.h"
#include "vorlan/entities/Untouchable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorlan::test {
namespace {

constexpr double LOOK_EVERY_MS = 100;
constexpr double FRAME_MS = 1000.0 / 60;

/// Looks until the watch sees a fault or `maxMs` have passed; the fault, or empty.
std::string watchFor(Journey& journey, double maxMs) {
    for (double waited = 0; waited < maxMs; waited += LOOK_EVERY_MS) {
        if (auto fault = journey.watch().check()) return *fault;
        journey.wait(LOOK_EVERY_MS);
    }
    return "";
}

TEST(RunWatch, AWholeRunPlayedThroughHoldsAndItsPauseOpens) {
    Journey journey;
    comeBack(journey, {.continues = 1});
    startRun(journey);
    journey.wait(3000);
    const auto paused = journey.watch().probePause();
    EXPECT_FALSE(paused) << *paused;
    // The watch looks as the run is played for two minutes, then as the back key alone leads on from a star left
    // alone, through its continue offer and its results, to the menu.
    playThrough(journey, STRONG, 120000, [](const RunStory&) { return true; });
    const auto back = journey.watch().probeBackKey();
    EXPECT_FALSE(back) << *back;
    EXPECT_EQ(journey.status(), STATUS_MENU);
}

// The fatal hit is a stone's blow in a run; on the menu, behind its star, it would end a run never begun.
TEST(RunWatch, HasNoFatalHitToGiveOutsideARun) {
    Journey journey;
    comeBack(journey, {});
    journey.wait(3000);
    ASSERT_EQ(journey.status(), STATUS_MENU);
    const Json reply = journey.game().drive().command("hit");
    EXPECT_EQ(reply["ok"], false) << reply.dump();
    journey.wait(3000);
    EXPECT_EQ(journey.status(), STATUS_MENU);
    EXPECT_EQ(journey.overlay(), "");
}

struct CoveredPause {
    const char* name;
    bool isPressDead;
    const char* said;
};

const CoveredPause COVERED_PAUSES[] = {
    {"opensBesideThePlanet", false, ""},
    {"stillSeesADeadButton", true, "did not open the pause"},
};

class RunWatchUnderAPlanet : public ::testing::TestWithParam<CoveredPause> {};

// A planet that crosses the corner is drawn over the pause button and takes a touch on it first; the probe presses
// the button beside it, and a button that does nothing is still told.
TEST_P(RunWatchUnderAPlanet, PressesThePauseWhereThePlanetLeavesItFree) {
    Journey journey;
    comeBack(journey, {});
    startRun(journey);
    journey.wait(3000);
    ViewPort& view = *playView(journey);
    PushButton& pause = view.hud().pauseButton();
    if (GetParam().isPressDead) pause.setOnPress([](PushButton&) {});
    Untouchable& planet = Untouchable::launch({.camera = &view, .numDelay = 0});
    planet.stopMove();
    const Point centre = pause.stageBounds().centre();
    const Point onPlanet = planet.stageBounds().centre();
    planet.x += centre.x - 20 - onPlanet.x;
    planet.y += centre.y + 10 - onPlanet.y;
    const Ref<Untouchable> held(planet);
    const double startMs = journey.say("state")["ms"];

    const auto fault = journey.watch().probePause();
    if (*GetParam().said == '\0') {
        EXPECT_FALSE(fault) << *fault;
        EXPECT_GE(journey.say("state")["ms"].get<double>() - startMs, 2400) << "through the pause and its countdown";
    } else {
        ASSERT_TRUE(fault);
        EXPECT_THAT(*fault, ::testing::HasSubstr(GetParam().said));
    }
    EXPECT_TRUE(held) << "the planet was not touched";
    EXPECT_EQ(view.untouchableStrikes(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachButton, RunWatchUnderAPlanet, ::testing::ValuesIn(COVERED_PAUSES),
                         [](const testing::TestParamInfo<CoveredPause>& info) { return std::string(info.param.name); });

/// A run in the star's flight out of its nebula, `framesLeft` frames before the next nebula's boss fight opens.
void beforeABoss(Journey& journey, int framesLeft) {
    /// The nebula's background leaves last, and the boss fight opens as it has gone.
    constexpr double FLIGHT_OUT_MS = 500;
    comeBack(journey, {});
    startRun(journey);
    journey.wait(3000);
    // As the launcher's gate opens the first stage of the next nebula.
    journey.game().app().game().controller.numCurrentNebula = 2;
    playView(journey)->showCurrentStage(2, 1, Star::POS_CENTRE);
    journey.wait(FLIGHT_OUT_MS - framesLeft * FRAME_MS);
    ASSERT_EQ(journey.status(), STATUS_GAMEPLAY);
    ASSERT_EQ(journey.overlay(), "");
}

/// The pause holds the flight, and the fight opens a few frames after the countdown, between two looks.
class RunWatchPauseBeforeABoss : public ::testing::TestWithParam<int> {};

TEST_P(RunWatchPauseBeforeABoss, ComesBackIntoTheFight) {
    Journey journey;
    beforeABoss(journey, GetParam());
    const auto paused = journey.watch().probePause();
    EXPECT_FALSE(paused) << *paused;
    EXPECT_TRUE(journey.waitForOverlay("Challenge", 1000)) << journey.describe();
    EXPECT_EQ(journey.status(), STATUS_CHALLENGE);
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheFight, RunWatchPauseBeforeABoss, ::testing::Values(1, 3, 5),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST(RunWatch, SeesABossFightThatOpensUnderThePauseCountdown) {
    Journey journey;
    beforeABoss(journey, 1);
    // A countdown that gives the run its status and game time back as it starts, not as it ends: the fight opens
    // over the countdown.
    bool isPlayShown = false;
    bool isLetGo = false;
    RunWatch watch(journey.game(), [&](const std::string& line) {
        const Json reply = journey.say(line);
        if (isLetGo || !line.starts_with("up") || journey.status() != STATUS_PAUSE) return reply;
        // The press on the play button hides it as the countdown starts.
        if (journey.findFrame(infoButtons::PLAY)) {
            isPlayShown = true;
        } else if (isPlayShown) {
            isLetGo = true;
            Game& game = journey.game().app().game();
            game.controller.setStatus(STATUS_GAMEPLAY, true);
            game.trt.resumeAll();
        }
        return reply;
    });
    const auto paused = watch.probePause();
    ASSERT_TRUE(isLetGo);
    EXPECT_THAT(paused.value_or(""), ::testing::HasSubstr("the run went on under the pause"));
}

TEST(RunWatch, SeesABossFightThatOpensLateInThePauseCountdownThoughItIsSeenAfterTheEnd) {
    // The countdown ends 2.5 s after the press; this one lets the run go 200 ms early, and the watch's next look
    // comes only after the time the countdown may take.
    constexpr double LET_GO_MS = 2300;
    constexpr double LOOKED_MS = 2450;
    Journey journey;
    beforeABoss(journey, 1);
    double pressedMs = -1;
    bool isLetGo = false;
    RunWatch watch(journey.game(), [&](const std::string& line) {
        const double nowMs = journey.state()["ms"].get<double>();
        if (pressedMs >= 0 && !isLetGo && line.starts_with("wait") && nowMs + LOOK_EVERY_MS >= pressedMs + LET_GO_MS) {
            journey.wait(std::max(0.0, pressedMs + LET_GO_MS - nowMs));
            isLetGo = true;
            Game& game = journey.game().app().game();
            game.controller.setStatus(STATUS_GAMEPLAY, true);
            game.trt.resumeAll();
            return journey.say("wait " + std::to_string(pressedMs + LOOKED_MS - journey.state()["ms"].get<double>()));
        }
        const Json reply = journey.say(line);
        // The probe presses the play button at each look until the panel has slid in; the last press counts.
        if (line.starts_with("down") && journey.status() == STATUS_PAUSE) {
            pressedMs = nowMs + FRAME_MS;
        }
        return reply;
    });
    const auto paused = watch.probePause();
    ASSERT_TRUE(isLetGo);
    EXPECT_THAT(paused.value_or(""), ::testing::HasSubstr("the run went on under the pause"));
}

struct Fault {
    const char* name;
    /// Done to the game in the middle of a run, behind the game's back.
    std::function<void(Journey&, ViewPort&)> make;
    const char* said;
};

const Fault FAULTS[] = {
    {"statusWithoutOverlay",
     [](Journey& journey, ViewPort&) { journey.game().app().game().controller.setStatus(STATUS_BONUS, true); },
     "status 5 has stood"},
    {"hiddenView", [](Journey&, ViewPort& view) { view.hide(true); }, "the view has been hidden"},
    {"hiddenPauseButton", [](Journey&, ViewPort& view) { view.hud().pauseButton().isVisible = false; },
     "the pause button has been hidden"},
    {"strandedCount", [](Journey&, ViewPort& view) { ++view.counts.powerups; }, "1 powerups have been counted live"},
    // Every game-time wait ends at once, the launcher's among them: the run stands still.
    {"stalledLauncher", [](Journey& journey, ViewPort&) { journey.game().app().game().trt.cancelAll(); },
     "the run has stood still"},
    // What a meter filled just before the fatal hit did: the bonus wave came in behind the falling star.
    {"waveAfterFall",
     [](Journey& journey, ViewPort& view) {
         journey.say("hit");
         journey.wait(400);
         view.openRunOverlay(STATUS_BONUS, BonusParams{&view, &view.star()}, false);
     },
     "the bonus wave (status 5) opened"},
};

class RunWatchSees : public ::testing::TestWithParam<Fault> {};

TEST_P(RunWatchSees, WhatMustHoldOfARunAndDoesNot) {
    Journey journey;
    comeBack(journey, {});
    startRun(journey);
    journey.wait(3000);
    ASSERT_EQ(watchFor(journey, 2000), "");
    GetParam().make(journey, *playView(journey));
    const std::string fault = watchFor(journey, journey.watch().longestQuietMs() + 5000);
    EXPECT_THAT(fault, ::testing::HasSubstr(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(EachFault, RunWatchSees, ::testing::ValuesIn(FAULTS),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlan::test
