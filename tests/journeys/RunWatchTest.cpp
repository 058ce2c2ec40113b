#include "WaveRun.h"

#include "Drive.h"
#include "engine/widgets/PushButton.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Star.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorlan::test {
namespace {

constexpr double LOOK_EVERY_MS = 100;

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
