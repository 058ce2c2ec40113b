/*
 * Opens the untouchable overlay on a fresh OverlayField and steps its clock in milliseconds,
 * reading the outcome from the field's camera, controller and host. One test follows a hit, whose
 * penalty has to wait until the remaining lives have been shown; the other follows a reflection,
 * which moves the planet and leaves the score as it was.
 */
#include "OverlayField.h"
#include "engine/display/Sprite.h"
#include "lib/I18N.h"
#include "sheets/infoStar.h"
#include "vorlan/business/RunOverlayParams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan::test {
namespace {

TEST(Untouchable, AHitCostsItsPenaltyOnlyOnceTheLivesAreShown) {
    OverlayField field;
    field.camera.addScore(800);
    field.open(STATUS_UNTOUCHABLE, UntouchableParams{.camera = &field.camera, .x = 200, .y = 100, .numLeft = 2});
    EXPECT_EQ(field.host().began, std::vector<bool>{false});
    const std::string lives = I18N::fill(field.game.i18n.getString("leftN"), "xx", "2");
    const auto texts = field.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), lives), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " -500"), texts.end());
    // At 900 ms nothing has been charged yet, although the label with -500 is already on screen.
    field.run(900);
    EXPECT_EQ(field.game.controller.status, STATUS_UNTOUCHABLE);
    EXPECT_EQ(field.camera.score(), 800);
    EXPECT_EQ(field.camera.untouchableEnds, 0);
    // By 1100 ms the penalty has been taken, 800 - 500 = 300, and play is back.
    field.run(200);
    EXPECT_EQ(field.camera.score(), 300);
    EXPECT_EQ(field.camera.untouchableEnds, 1);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    EXPECT_EQ(field.host().ended, std::vector<bool>{false});
    field.run(600);
    EXPECT_EQ(field.overlay(), nullptr);
}

TEST(Untouchable, AReflectionThrowsThePlanetAHundredTimesItsTouchOffsetAndCostsNothing) {
    OverlayField field;
    field.camera.addScore(800);
    field.open(STATUS_UNTOUCHABLE, UntouchableParams{.camera = &field.camera,
                                                     .x = 200,
                                                     .y = 100,
                                                     .vecDir = {1, 0.5},
                                                     .numLeft = 5,
                                                     .isReflect = true,
                                                     .isNotCleanScreen = true});
    auto* planet = findIn<Sprite>(field.overlay()->view(),
                                  [](const Sprite& s) { return s.frame() == infoStar::UNTOUCHABLE.number; });
    ASSERT_NE(planet, nullptr);
    field.run(1500);
    // The full throw is 100 * (1, 0.5) = (100, 50). At 1500 ms half of it is added to the start
    // (200, 100), which gives (250, 125).
    EXPECT_NEAR(planet->x, 250, 2);
    EXPECT_NEAR(planet->y, 125, 1);
    field.run(300);
    EXPECT_EQ(field.camera.score(), 800);
    EXPECT_EQ(field.camera.untouchableEnds, 1);
}

}  // namespace
}  // namespace vorlan::test
