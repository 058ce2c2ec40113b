#include "Journey.h"

#include "sheets/infoButtons.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// A player who has finished the lessons comes back to the menu, with no adverts between screens.
void comeBackToMenu(Journey& journey) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.say("box profile isSeenHelpStore true");
    journey.say("box profile ads false");
    journey.restart();
    ASSERT_TRUE(journey.waitUntil(
        [&] {
            return journey.scene() == "GamePlay" && journey.status() == 0 &&
                   journey.findFrame(infoButtons::OPTIONS).has_value();
        },
        10000))
        << journey.describe();
    // The corner buttons take presses once they have slid in.
    journey.wait(1500);
}

TEST(BackKeyJourney, HelpPressedAsTheOptionsCloseLeavesTheMenuAnsweringBack) {
    Journey journey;
    comeBackToMenu(journey);
    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    journey.wait(1500);

    // The help button answers a moment after the press; the back key closes the options before it does, and a
    // screen on its way out no longer acts.
    journey.tapFrame(infoButtons::HELP, 0);
    journey.say("key back");
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty(); }, 2000)) << journey.describe();
    journey.wait(1000);
    EXPECT_EQ(journey.overlay(), "") << "the help opened from the closing options:\n" << journey.describe();
    EXPECT_EQ(journey.status(), 0);
    // Back at the menu, the back key asks about leaving again.
    journey.wait(500);
    journey.say("key back");
    EXPECT_TRUE(journey.waitForOverlay("Quit", 2000)) << journey.describe();
}

TEST(BackKeyJourney, BackOnTheWayToAnotherScreenAsksNothing) {
    Journey journey;
    comeBackToMenu(journey);
    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    journey.wait(1500);

    journey.tapFrame(infoButtons::MISSIONS, 0);
    // The trampoline stands for a few frames only.
    ASSERT_TRUE(journey.waitUntil([&] { return journey.scene() == "LoadingScene"; }, 2000, 16)) << journey.describe();
    journey.say("key back");
    EXPECT_NE(journey.overlay(), "Quit") << "the quit question opened between two screens";
    ASSERT_TRUE(journey.waitForScene("Achievement")) << journey.describe();
    EXPECT_EQ(journey.overlay(), "");
}

}  // namespace
}  // namespace vorlan::test
