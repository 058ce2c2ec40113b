#include "Journey.h"
#include "app/GameApp.h"
#include "engine/display/Group.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Util.h"
#include "vorlan/entities/Nebula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vorlan::test {
namespace {

constexpr PlayerSkill GOOD{250, 1.2, 6};

/// A player who has named himself and finished the lessons, back at the menu.
void comeBack(Journey& journey) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000)) << journey.describe();
}

bool isPlaying(Journey& journey) {
    const Json state = journey.state();
    return state.contains("score") && state["status"] == 1 && !state["overlay"].is_string();
}

/// Pages through the help that opens over a screen on its first visit, and closes it.
void closeHelp(Journey& journey) {
    while (journey.findFrame("scnButtons", 27)) journey.tapFrame("scnButtons", 27);
    journey.tapFrame("scnButtons", 11);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty(); }, 3000)) << journey.describe();
}

std::int64_t cash(Journey& journey) {
    return journey.say("cash")["cash"].get<std::int64_t>();
}

TEST(Journey, AReturningPlayerScoresPausesDiesIsPaidWhatTheResultsShowAndStartsAgainFromTheStore) {
    Journey journey;
    comeBack(journey);
    const std::int64_t before = cash(journey);

    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 10000)) << journey.describe();
    journey.play(GOOD, 60000, [&] { return journey.state()["score"].get<int>() > 0; });
    const int scored = journey.state()["score"].get<int>();
    ASSERT_GT(scored, 0) << journey.describe();

    // The pause holds the run: the score does not move under it, and resuming counts down into play again.
    journey.tapFrame("scnButtons", 7, 0);
    ASSERT_TRUE(journey.waitForOverlay("GamePlayPause", 3000)) << journey.describe();
    const Json paused = journey.state();
    journey.wait(3000);
    EXPECT_EQ(journey.state()["score"], paused["score"]);
    journey.tapFrame("scnButtons", 1, 0);
    // Play comes back through a count from three, and the run stands still until it ends.
    EXPECT_TRUE(journey.waitUntil([&] { return journey.find(" 3").has_value(); }, 1000, 50)) << journey.describe();
    EXPECT_EQ(journey.state()["score"], paused["score"]);
    ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 8000)) << journey.describe();

    // Hands off: the star falls, and the results come.
    ASSERT_TRUE(journey.waitForOverlay("GamePlayResults", 300000)) << journey.describe();
    const std::int64_t after = cash(journey);
    EXPECT_GT(after, before);
    // The tally counts the run's coins up to the difference, and then the balance up to what was saved.
    EXPECT_TRUE(journey.waitUntil(
        [&] {
            const auto coins = journey.find(" " + formatNumber(after - before));
            const auto label = journey.find(journey.text("coins"));
            return coins && label && std::abs(coins->y - label->y) < 2;
        },
        15000))
        << "from " << before << " to " << after << "\n"
        << journey.describe();
    EXPECT_TRUE(journey.waitUntil([&] { return journey.find(" " + formatNumber(after)).has_value(); }, 15000))
        << journey.describe();

    // The results' way on to the store wears the tick.
    journey.tapFrame("scnButtons", infoButtons::YES.number);
    ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
    // The store explains itself on the first visit: the player pages through and closes it.
    if (journey.waitForOverlay("Help", 2000)) closeHelp(journey);
    journey.tapFrame("scnButtons", 1, 0);
    EXPECT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 10000)) << journey.describe();
    EXPECT_EQ(journey.state()["score"], 0);
}

TEST(Journey, OncePlayIsPressedTheTitleAndTheBackKeyOpenNothingOverTheRun) {
    Journey journey;
    comeBack(journey);
    const auto title = journey.findFrame("scnUtilUi", 1);
    ASSERT_TRUE(title) << journey.describe();
    // Back at once, before the press acts: the quit dialog comes, and no run starts under it.
    journey.tapFrame("scnButtons", 1, 0);
    journey.say("key back");
    journey.wait(1000);
    EXPECT_EQ(journey.overlay(), "Quit");
    EXPECT_EQ(journey.status(), 0);
    journey.tapFrame("scnButtons", 4);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty(); }, 3000)) << journey.describe();
    // The rock bursts, and the menu starts leaving; then the player presses back and touches the title.
    journey.tapFrame("scnButtons", 1, 200);
    journey.say("key back");
    journey.tapAt(title->x, title->y, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 10000)) << journey.describe();
    journey.wait(2000);
    EXPECT_EQ(journey.overlay(), "");
    EXPECT_EQ(journey.status(), 1);
}

TEST(Journey, ResumingAgainDuringTheCountdownCountsOnlyOnce) {
    Journey journey;
    comeBack(journey);
    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 10000)) << journey.describe();
    journey.tapFrame("scnButtons", 7, 0);
    ASSERT_TRUE(journey.waitForOverlay("GamePlayPause", 3000)) << journey.describe();
    journey.say("events");
    // The back key resumes as the button does; pressed while the count runs, it starts no second one.
    journey.tapFrame("scnButtons", 1, 0);
    journey.say("key back");
    ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 8000)) << journey.describe();
    journey.wait(3000);
    const Json events = journey.say("events")["events"];
    const auto counts = std::count(events.begin(), events.end(), Json{{"sound", "countdown"}});
    EXPECT_EQ(counts, 3) << events.dump();
    EXPECT_EQ(journey.status(), 1);
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

/// What the drive's `counts` says lives now, apart from the textures, which grow as sheets load for the first time.
std::size_t subtreeSize(const DisplayObject& object) {
    std::size_t size = 1;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) size += subtreeSize(group->child(i));
    }
    return size;
}

/// The nodes of every nebula on the stage, whose pieces are drawn afresh, in number too, for each showing.
std::size_t nebulaNodes(const DisplayObject& object) {
    if (dynamic_cast<const Nebula*>(&object)) return subtreeSize(object);
    std::size_t size = 0;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) size += nebulaNodes(group->child(i));
    }
    return size;
}

/// What the drive's `counts` says lives now, the nebulas' nodes left out, and apart from the textures, which grow as
/// sheets load for the first time.
Json liveCounts(Journey& journey) {
    Json counts = journey.say("counts");
    counts.erase("ok");
    counts.erase("textures");
    const std::size_t nebula = nebulaNodes(journey.game().app().game().engine.stage());
    counts["nodes"] = counts["nodes"].get<int>() - static_cast<int>(nebula);
    return counts;
}

TEST(Journey, TwentyRunsInARowLeaveNothingBehindAtTheMenu) {
    Journey journey;
    // A player who has rated the game and plays without ads, so that every run ends the same way.
    journey.say("wait 100");
    journey.say("box profile isBeenRated true");
    journey.say("box profile ads false");
    comeBack(journey);
    std::optional<Json> first;
    // The menu shows more as missions are done and goods unlocked: its nodes are compared between runs that left
    // the missions as they were.
    std::map<std::string, int> nodesByMissions;
    for (int run = 1; run <= 20; ++run) {
        journey.tapFrame("scnButtons", 1, 0);
        ASSERT_TRUE(journey.waitUntil([&] { return isPlaying(journey); }, 10000)) << "run " << run;
        ASSERT_TRUE(journey.waitForOverlay("GamePlayResults", 300000)) << "run " << run << journey.describe();
        // A touch while the tally counts ends it at once; the next one leaves.
        journey.tapFrame("scnButtons", infoButtons::YES.number);
        if (!journey.waitForScene("Store", 3000)) journey.tapFrame("scnButtons", infoButtons::YES.number);
        ASSERT_TRUE(journey.waitForScene("Store")) << "run " << run << journey.describe();
        if (journey.waitForOverlay("Help", 2000)) closeHelp(journey);
        journey.tapFrame("scnButtons", 16);
        ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000))
            << "run " << run << journey.describe();
        journey.wait(2000);
        Json counts = liveCounts(journey);
        const Json profile = journey.say("box profile")["box"];
        const std::string missions = profile["tblMissionsCurrent"].dump() + profile["countUnlocks"].dump();
        const int nodes = counts["nodes"].get<int>();
        counts.erase("nodes");
        if (const auto seen = nodesByMissions.find(missions); seen != nodesByMissions.end()) {
            EXPECT_LE(nodes, seen->second) << "after run " << run;
        } else {
            nodesByMissions[missions] = nodes;
        }
        if (!first) first = counts;
        EXPECT_EQ(counts, *first) << "after run " << run;
    }
    EXPECT_LT(nodesByMissions.size(), 20U) << "the missions changed after every run, so nothing was compared";
}

}  // namespace
}  // namespace vorlan::test
