/*
 * Opens the credits overlay over a menu game and checks, by running simulated time, how fast the
 * credits scroll, where one pass ends and where the back key leads. The y axis points down, so the
 * credits rise as their y falls.
 */
#include "MenuGame.h"
#include "lib/Trt.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/menus/About.h"
#include "vorlan/controller/scenes/menus/AboutParams.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(About, TheFirstPassTakesFiftySecondsAndAFingerSpeedsItSixfold) {
    MenuGame field;
    field.openOverlay(scene::ABOUT);
    auto* about = dynamic_cast<About*>(field.engine.scenes().overlay());
    ASSERT_NE(about, nullptr);
    Group& credits = about->credits();
    const double start = credits.y;
    field.run(10000);
    const double slow = start - credits.y;
    // The slack is 2100 ms of travel, so anything from 7900 to 12100 ms' worth of scrolling
    // passes.
    EXPECT_NEAR(slow, about->speed() * 10000, about->speed() * 2100);
    field.touch(0, TouchPhase::BEGAN, {240, 160});
    const double held = credits.y;
    field.run(1000);
    EXPECT_NEAR(held - credits.y, about->speed() * 6000, about->speed() * 400);
    field.touch(0, TouchPhase::ENDED, {240, 160});
    // The overlay closes after the touch has ended, and the shared clock must be left at normal
    // speed for the screens that follow.
    field.engine.scenes().hideOverlay();
    field.run(100);
    EXPECT_EQ(field.game.trt.timeScale(), 1);
}

TEST(About, APassEndsAsTheCreditsLeaveTheTopOfAWideScreen) {
    MenuGame field("test-ad-key", 1600, 720);
    const Bounds visible = field.engine.stage().visibleArea();
    ASSERT_GT(visible.yMin, 40) << "a 20:9 screen cuts the play area at the top";
    field.openOverlay(scene::ABOUT);
    auto* about = dynamic_cast<About*>(field.engine.scenes().overlay());
    ASSERT_NE(about, nullptr);
    Group& credits = about->credits();
    field.run(About::FIRST_PASS_MS - 1500);
    EXPECT_GT(credits.stageBounds().yMax, visible.yMin) << "the screen stood empty before the pass ended";
    // The first run stops 1500 ms short of the end, so 1600 more lands about 100 ms into the next
    // pass.
    field.run(1600);
    EXPECT_GT(credits.y, visible.centre().y) << "the next pass has begun at the bottom";
}

TEST(About, BackReturnsToWhereTheCreditsWereOpened) {
    for (bool fromOptions : {false, true}) {
        MenuGame field;
        field.openOverlay(scene::ABOUT, AboutParams{.source = fromOptions ? std::string(scene::OPTIONS) : ""});
        field.game.globals_bntBackRelease();
        field.run(500);
        EXPECT_EQ(field.overlay(), fromOptions ? std::string(scene::OPTIONS) : "") << fromOptions;
    }
}

}  // namespace
}  // namespace vorlan::test
