#include "Journey.h"

#include "engine/Engine.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Star.h"

#include "sheets/infoButtons.h"
#include "sheets/infoHelp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlan::test {
namespace {

/// The results lead on to the store by the tick of their corner.
constexpr Frame RESULTS_TO_STORE = infoButtons::YES;

/// A good player: quick, and rarely off the mark.
constexpr PlayerSkill SKILLED{250, 1.2, 6};
/// Long enough for two runs to fill the first mission's 180 seconds of play, short of the first boss.
constexpr double RUN_MS = 100000;

/// A player who has finished the lessons and comes back to the menu with `cash` coins saved.
void comeBack(Journey& journey, std::int64_t cash) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.say("cash " + std::to_string(cash));
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000)) << journey.describe();
}

bool isRunning(Journey& journey) {
    return journey.state().contains("score") && journey.status() == 1;
}

/// The test player plays for `ms`, then lets the star fall; the results come.
void playRun(Journey& journey, double ms) {
    ASSERT_TRUE(journey.waitUntil([&] { return isRunning(journey); }, 10000)) << journey.describe();
    journey.play(SKILLED, ms);
    ASSERT_TRUE(journey.waitForOverlay("GamePlayResults", 90000)) << journey.describe();
    // The tally and the missions have counted up once the corner buttons have come.
    journey.wait(6000);
}

std::int64_t cash(Journey& journey) {
    return journey.say("cash")["cash"].get<std::int64_t>();
}

Json item(Journey& journey, int id) {
    return journey.say("box store")["box"][std::to_string(id)];
}

Json mission(Journey& journey, int id) {
    return journey.say("box achievement")["box"][std::to_string(id)];
}

/// A store tile lies under its label.
void tapTile(Journey& journey, const std::string& label) {
    const auto name = journey.find(label);
    ASSERT_TRUE(name) << "no tile \"" << label << "\"; the store shows:\n" << journey.describe();
    journey.tapAt(name->x, name->y + 36);
}

/// The skip button stands level with its mission's description.
void tapSkip(Journey& journey, const std::string& description) {
    const auto line = journey.find(description);
    ASSERT_TRUE(line) << "no mission \"" << description << "\"; the screen shows:\n" << journey.describe();
    for (const Leaf& leaf : journey.leaves()) {
        if (leaf.sheet == "scnButtons" && leaf.frame == infoButtons::SKIP.number && std::abs(leaf.y - line->y) < 2) {
            journey.tapAt(leaf.x, leaf.y);
            return;
        }
    }
    FAIL() << "no skip button beside \"" << description << "\"";
}

TEST(StoreJourney, CoinsFromRunsAndMissionsBuyAnUpgradeThatTheNextRunHasAndAllOfItIsKept) {
    Journey journey;
    comeBack(journey, 11000);

    // The first run pays its coins into the balance.
    journey.tapFrame(infoButtons::PLAY, 0);
    playRun(journey, RUN_MS);
    const std::int64_t afterFirstRun = cash(journey);
    EXPECT_GT(afterFirstRun, 11000);

    // The player skips the mission of four games for its price and plays on from the missions screen.
    journey.tapFrame(infoButtons::MISSIONS);
    ASSERT_TRUE(journey.waitForScene("Achievement")) << journey.describe();
    tapSkip(journey, " Play 4 games (3 to go)");
    ASSERT_TRUE(journey.waitForOverlay("AchievementJump")) << journey.describe();
    journey.tapFrame(infoButtons::YES);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.scene() == "Achievement" && journey.overlay().empty(); }, 3000));
    EXPECT_EQ(cash(journey), afterFirstRun - 100);
    EXPECT_EQ(mission(journey, 2)["k"], 0);
    EXPECT_FALSE(journey.find(" Play 4 games (3 to go)")) << journey.describe();

    // The second run fills the 180 seconds of the first mission; with two missions done the shield unlocks.
    journey.tapFrame(infoButtons::PLAY, 0);
    playRun(journey, RUN_MS);
    EXPECT_EQ(mission(journey, 1)["k"], 0);
    EXPECT_GT(cash(journey), afterFirstRun - 100);

    // In the store, first its own help, then the shield presented as new.
    journey.tapFrame(RESULTS_TO_STORE);
    ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.findFrame(infoHelp::page(3)).has_value(); }, 3000));
    journey.tapFrame(infoButtons::YES);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.findFrame(infoHelp::page(4)).has_value(); }, 3000))
        << journey.describe();
    EXPECT_TRUE(journey.find(journey.text("avaliable"))) << journey.describe();
    journey.tapFrame(infoButtons::YES);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty(); }, 3000));

    // The second level of the shield, then the repair unlocked for coins ahead of its missions.
    const std::int64_t beforeShopping = cash(journey);
    tapTile(journey, journey.text("shield"));
    EXPECT_EQ(item(journey, 1)["v"], 2);
    EXPECT_EQ(cash(journey), beforeShopping - 500);
    tapTile(journey, journey.text("health"));
    ASSERT_TRUE(journey.waitForOverlay("Alert")) << journey.describe();
    journey.tapFrame(infoButtons::UNLOCK);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.scene() == "Store" && journey.overlay().empty(); }, 3000));
    EXPECT_EQ(item(journey, 2)["k"], 0);
    EXPECT_EQ(cash(journey), beforeShopping - 500 - 10000);

    // The next run's star holds two shields.
    journey.tapFrame(infoButtons::PLAY, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return isRunning(journey); }, 10000)) << journey.describe();
    const ViewPort* view = findPlayView(journey.game().app().engine().sceneLayer());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->star().numQttShieldsMax, 2);
    const std::int64_t spent = cash(journey);

    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000));
    EXPECT_EQ(cash(journey), spent);
    EXPECT_EQ(item(journey, 1)["v"], 2);
    EXPECT_EQ(item(journey, 2)["k"], 0);
    EXPECT_EQ(mission(journey, 1)["k"], 0);
    EXPECT_EQ(mission(journey, 2)["k"], 0);
    // Having seen the store, the menu now leads to it, and it shows what was bought.
    journey.tapFrame(infoButtons::STORE);
    ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
    journey.wait(500);
    EXPECT_TRUE(journey.overlay().empty()) << "the store's help comes once";
    EXPECT_TRUE(journey.find(" 1000")) << journey.describe();  // the shield's next level
}

}  // namespace
}  // namespace vorlan::test
