#include "WaveRun.h"

#include "Drive.h"
#include "engine/Engine.h"
#include "engine/scenes/Scenes.h"
#include "sheets/infoButtons.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Untouchable.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vorlan::test {
namespace {

constexpr int PLAY = 1;
constexpr int PAUSE = 7;
constexpr int YES = 11;
constexpr int NO = 4;
/// How far inside the play area a planet is touched.
constexpr double PLANET_MARGIN = 50;

/// The probes of each overlay stand this far apart; VORLAN_OVERLAY_STEP_MS=100 asks for every 100 ms.
double stepMs(double coarse) {
    const char* asked = std::getenv("VORLAN_OVERLAY_STEP_MS");
    return asked ? std::max(1.0, std::atof(asked)) : coarse;
}

/// A star left alone: nothing stops what flies at it.
void idleUntil(Journey& journey, const std::string& overlay) {
    ASSERT_TRUE(journey.waitForOverlay(overlay, 600000)) << journey.describe();
}

/// A sheet as the screen's leaves name it.
std::string sheetName(const Sheet& sheet) {
    return std::filesystem::path(sheet.image).stem().string();
}

/// Whether a planet flies well inside the play area, away from the HUD's corners.
bool isPlanetInSight(Journey& journey) {
    ViewPort* view = playView(journey);
    if (!view) return false;
    const Group& planets = view->layer(6);
    for (std::size_t i = 0; i < planets.numChildren(); ++i) {
        const DisplayObject& planet = planets.child(i);
        if (!dynamic_cast<const Untouchable*>(&planet) || !planet.isShown() || planet.isRemoved()) continue;
        const Point at = planet.stageBounds().centre();
        if (at.x > PLANET_MARGIN && at.x < 480 - PLANET_MARGIN && at.y > PLANET_MARGIN && at.y < 320 - PLANET_MARGIN) {
            return true;
        }
    }
    return false;
}

/// Planets come once the star stands at the centre, from group 8: the run is played that far, and the finger goes
/// down on the first planet that flies in sight.
void touchPlanet(Journey& journey) {
    startRun(journey);
    playThrough(
        journey, STRONG, 900000, [](const RunStory&) { return false; },
        [&](const RunStory&) { return journey.overlay().empty() && isPlanetInSight(journey); });
    const auto planet =
        journey.findFrameInSight(sheetName(infoStar::SHEET), infoStar::UNTOUCHABLE.number, PLANET_MARGIN);
    ASSERT_TRUE(planet) << journey.describe();
    journey.tapAt(planet->x, planet->y, 0);
    ASSERT_TRUE(journey.waitForOverlay("Untouchable", 1000)) << journey.describe();
}

void reachChallenge(Journey& journey) {
    startRun(journey);
    playThrough(
        journey, STRONG, 600000, [](const RunStory&) { return false; },
        [&](const RunStory&) { return journey.overlay() == "Challenge"; });
    ASSERT_EQ(journey.overlay(), "Challenge") << journey.describe();
}

struct Row {
    const char* name;
    const char* overlay;
    Goods goods;
    /// How long after it opens the probes go on, and how far apart they stand unless asked otherwise.
    double spanMs;
    double coarseStepMs;
    /// From the menu to the moment the overlay has opened.
    std::function<void(Journey&)> reach;
    /// What the overlay must have left behind once play goes on, beyond what every overlay must.
    std::function<void(Journey&)> hasLeft = {};
};

/// The strike marks the HUD shows as struck.
int struckMarks(Journey& journey) {
    const std::string sheet = sheetName(infoUtilGameplay::SHEET);
    int marks = 0;
    for (const Leaf& leaf : journey.leaves()) {
        if (leaf.sheet == sheet && leaf.frame == infoUtilGameplay::STRIKE_MARKER.at(2).number) ++marks;
    }
    return marks;
}

const Row ROWS[] = {
    {"assistPicker",
     "Assist",
     {.assists = 1},
     1000,
     500,
     [](Journey& journey) {
         journey.tapFrame("scnButtons", PLAY, 0);
         ASSERT_TRUE(journey.waitForOverlay("Assist"));
     }},
    {"runPause",
     "GamePlayPause",
     {},
     1000,
     500,
     [](Journey& journey) {
         startRun(journey);
         journey.tapFrame("scnButtons", PAUSE, 0);
         ASSERT_TRUE(journey.waitForOverlay("GamePlayPause", 1000));
     }},
    {"continueOffer",
     "Continue",
     {.continues = 1},
     10000,
     2500,
     [](Journey& journey) {
         startRun(journey);
         idleUntil(journey, "Continue");
     }},
    {"cinematic",
     "Zandrel",
     {.specialMoves = 1},
     3000,
     1000,
     [](Journey& journey) {
         startRun(journey);
         journey.wait(3000);
         const auto star = journey.state()["star"];
         journey.tapAt(star[0], star[1], 100);
         journey.tapAt(star[0], star[1], 0);
         ASSERT_TRUE(journey.waitForOverlay("Zandrel", 2000)) << journey.describe();
     }},
    {"challenge", "Challenge", {}, 10000, 5000, reachChallenge},
    {"challengePause",
     "Challenge",
     {},
     1000,
     1000,
     [](Journey& journey) {
         reachChallenge(journey);
         journey.wait(1500);
         journey.tapFrame("scnButtons", PAUSE, 0);
         ASSERT_TRUE(journey.waitUntil([&] { return journey.status() == STATUS_PAUSE; }, 1000));
     }},
    {"untouchableHit",
     "Untouchable",
     {},
     1500,
     500,
     touchPlanet,
     [](Journey& journey) {
         EXPECT_EQ(playView(journey)->untouchableStrikes(), 1);
         EXPECT_EQ(struckMarks(journey), 1) << journey.describe();
     }},
    {"untouchableReflect",
     "Untouchable",
     {.planets = 1},
     1500,
     500,
     touchPlanet,
     [](Journey& journey) {
         EXPECT_EQ(owned(journey, STORE_PLANET), 0);
         EXPECT_EQ(playView(journey)->untouchableStrikes(), 0);
         EXPECT_EQ(struckMarks(journey), 0) << journey.describe();
     }},
    {"bonus", "Bonus", FOR_BONUS, 10000, 5000, reachBonus},
    {"bonusPause", "Bonus", FOR_BONUS, 1000, 1000,
     [](Journey& journey) {
         reachBonus(journey);
         if (testing::Test::HasFatalFailure()) return;
         journey.wait(1500);
         journey.tapFrame("scnButtons", PAUSE, 0);
         ASSERT_TRUE(journey.waitUntil([&] { return journey.status() == STATUS_PAUSE; }, 1000));
     }},
    {"results",
     "GamePlayResults",
     {},
     3000,
     1500,
     [](Journey& journey) {
         startRun(journey);
         idleUntil(journey, "GamePlayResults");
     }},
};

enum class Where { PLAYING, RESULTS, MENU, STUCK };

/// Taps the button when it shows; an overlay on its way out may have taken it already.
void tapIfShown(Journey& journey, int frame) {
    journey.wait(300);
    if (const auto button = journey.findFrame("scnButtons", frame); button && button->alpha > 0.5) {
        journey.tapAt(button->x, button->y);
    }
}

/// Plays on from whatever the screen shows, as a player who wants the run back would, until the run plays on under
/// no overlay, its results show, or the menu comes.
Where playOn(Journey& journey) {
    for (int look = 0; look < 200; ++look) {
        journey.expectHolds();
        const std::string overlay = journey.overlay();
        const int status = journey.status();
        if (overlay == "GamePlayResults") return Where::RESULTS;
        if (overlay.empty()) {
            if (status == STATUS_MENU) return Where::MENU;
            ViewPort* view = playView(journey);
            if (status == STATUS_GAMEPLAY && view && !view->isGameOver) {
                // A countdown or a closing overlay may still be on its way.
                journey.wait(1500);
                if (journey.overlay().empty() && journey.status() == STATUS_GAMEPLAY) return Where::PLAYING;
                continue;
            }
            journey.wait(200);
        } else if (overlay == "GamePlayPause" || overlay == "Assist") {
            tapIfShown(journey, PLAY);
        } else if (overlay == "Continue") {
            tapIfShown(journey, owned(journey, STORE_CONTINUE) > 0 ? YES : NO);
        } else if ((overlay == "Challenge" || overlay == "Bonus") && status == STATUS_PAUSE) {
            tapIfShown(journey, PLAY);
        } else if (overlay == "Challenge" || overlay == "Bonus") {
            playWave(journey, STRONG, 60000);
        } else {
            journey.wait(200);
        }
    }
    return Where::STUCK;
}

struct Probe {
    const Row* row;
    bool isBack;
};

class OverlayUnderStress : public ::testing::TestWithParam<Probe> {};

TEST_P(OverlayUnderStress, PlayGoesOnWithTheViewShownAtNormalSpeedAndPitch) {
    const Row& row = *GetParam().row;
    const bool isBack = GetParam().isBack;
    Journey journey;
    journey.wait(100);
    for (double offset = 0; offset <= row.spanMs; offset += stepMs(row.coarseStepMs)) {
        SCOPED_TRACE(fmt::format("{} {} ms after {} opened", isBack ? "back" : "suspend", offset, row.overlay));
        comeBack(journey, row.goods);
        row.reach(journey);
        if (testing::Test::HasFatalFailure() || testing::Test::IsSkipped()) return;
        journey.wait(offset);
        if (isBack) {
            journey.say("key back");
        } else {
            journey.say("suspend");
            journey.wait(2000);
            journey.say("resume");
        }
        journey.wait(100);
        const Where where = playOn(journey);
        Game& game = journey.game().app().game();
        if (row.overlay == std::string("Assist") && isBack) {
            EXPECT_EQ(where, Where::MENU) << journey.describe();
            EXPECT_EQ(owned(journey, STORE_MULTIPLIER2), 1);
        } else if (row.overlay == std::string("GamePlayResults")) {
            EXPECT_TRUE(where == Where::RESULTS || where == Where::MENU) << journey.describe();
        } else {
            ASSERT_TRUE(where == Where::PLAYING || where == Where::RESULTS) << journey.describe();
        }
        if (ViewPort* view = playView(journey); view && where != Where::MENU) {
            EXPECT_TRUE(view->isVisible);
        }
        EXPECT_DOUBLE_EQ(game.trt.timeScale(), 1);
        EXPECT_DOUBLE_EQ(game.jukebox.pitch(), 1);
        if (row.hasLeft && where == Where::PLAYING) row.hasLeft(journey);
        if (where == Where::PLAYING) {
            const auto fault = journey.watch().probePause();
            EXPECT_FALSE(fault) << *fault << journey.replay();
        }
    }
}

std::vector<Probe> probes() {
    std::vector<Probe> all;
    for (const Row& row : ROWS) {
        all.push_back({&row, false});
        all.push_back({&row, true});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EachRunOverlay, OverlayUnderStress, ::testing::ValuesIn(probes()),
                         [](const testing::TestParamInfo<Probe>& info) {
                             return std::string(info.param.row->name) + (info.param.isBack ? "Back" : "Suspend");
                         });

}  // namespace
}  // namespace vorlan::test
