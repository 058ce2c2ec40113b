#include "Journey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan::test {
namespace {

TEST(Journey, ANewPlayerNamesHimselfAndPassesTheFirstLessonWithOneSwipe) {
    Journey journey;
    ASSERT_TRUE(journey.waitForOverlay("Profile"));
    journey.say("type Ada");
    journey.say("key enter");
    journey.tapFrame("scnButtons", 11);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Swipe across the four ice blocks").has_value(); }, 8000))
        << journey.describe();
    EXPECT_EQ(journey.scene(), "GamePlay");
    // The hand shows the stroke first; then the blocks stand still and can be hit. They lie in an arc below the
    // star, and one stroke along it takes them all.
    journey.wait(3000);
    std::vector<std::pair<double, double>> blocks;
    for (const Leaf& leaf : journey.leaves()) {
        if (leaf.sheet == "aniObstacles" && leaf.alpha == 1) blocks.emplace_back(leaf.x, leaf.y);
    }
    ASSERT_EQ(blocks.size(), 4U) << journey.describe();
    std::sort(blocks.begin(), blocks.end());
    journey.stroke(blocks);
    EXPECT_TRUE(journey.waitUntil([&] { return journey.say("box profile")["box"]["nCurrentHowToPlayID"] == 2; }, 8000))
        << journey.describe();
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

TEST(Journey, AReturningPlayerPlaysARunWithTheTestPlayerToItsResults) {
    Journey journey;
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000));
    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.state().contains("score") && journey.status() != 0; }, 10000));
    const PlayStop stop = journey.play({600, 0.8, 12}, 600000);
    EXPECT_TRUE(stop.isOverlay);
    EXPECT_EQ(journey.overlay(), "GamePlayResults");
    EXPECT_GT(journey.state()["score"].get<int>(), 0);
}

}  // namespace
}  // namespace vorlan::test
