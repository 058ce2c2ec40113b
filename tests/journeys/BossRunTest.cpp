#include "WaveRun.h"

#include "engine/Engine.h"
#include "engine/scenes/Scenes.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vorlan::test {
namespace {

/// Quick eyes and a quick, sure finger.
constexpr PlayerSkill STRONG{120, 3, 2};
/// A player who freezes at the sight of the boss: the finger never gets anywhere in time.
constexpr PlayerSkill FROZEN{5000, 0.01, 40};

/// A saved game of a player who has passed the lessons and owns `continues` and `assists` of the half-damage
/// assist; the game starts again on it and shows the menu.
void comeBack(Journey& journey, int continues, int assists = 0) {
    journey.wait(100);
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    Persistence& data = journey.game().app().game().controller.getData();
    for (auto [id, owned] : {std::pair{STORE_CONTINUE, continues}, {STORE_DOUBLE_RESISTENCE, assists}}) {
        StoreItem item = data.getStore(std::to_string(id));
        item.k = 0;
        item.v = owned;
        data.setStore(std::to_string(id), item);
    }
    journey.wait(100);
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000));
}

void startRun(Journey& journey) {
    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.state().contains("score") && journey.status() != 0; }, 10000));
}

int owned(Journey& journey, int id) {
    return journey.say("box store")["box"][std::to_string(id)]["v"];
}

TEST(BossRun, AStrongPlayerWithThreeContinuesAndHalfDamageBeatsEveryBossItMeets) {
    Journey journey;
    comeBack(journey, 3, 1);
    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitForOverlay("Assist"));
    journey.tapFrame("scnButtons", infoButtons::storeItemIcon(STORE_DOUBLE_RESISTENCE).number);
    const RunStory story = playThrough(journey, STRONG, 1800000, [](const RunStory&) { return true; });
    std::string seen;
    for (int n : story.nebulas) seen += " " + std::to_string(n);
    const std::string told = "nebulas" + seen + ", " + std::to_string(int(story.ms / 1000)) + " s of play";
    EXPECT_TRUE(story.isOver) << told;
    EXPECT_EQ(story.bossesLost, 0) << told;
    EXPECT_GE(story.bossesBeaten, 3) << told;
    EXPECT_EQ(int(story.nebulas.size()), story.bossesBeaten + 1) << told;
    EXPECT_EQ(*story.nebulas.rbegin(), story.bossesBeaten + 1) << told;
    EXPECT_EQ(story.continues, 3);
    EXPECT_EQ(owned(journey, STORE_CONTINUE), 0);
    EXPECT_EQ(owned(journey, STORE_DOUBLE_RESISTENCE), 0);
}

TEST(BossRun, ABossLostIsFoughtAgainAfterAContinueAndBeaten) {
    Journey journey;
    comeBack(journey, 1);
    startRun(journey);
    playThrough(
        journey, STRONG, 600000, [](const RunStory&) { return false; },
        [&](const RunStory&) { return journey.overlay() == "Challenge"; });
    ASSERT_EQ(journey.overlay(), "Challenge") << journey.describe();
    EXPECT_EQ(journey.state()["nebula"], 2);

    EXPECT_FALSE(playWave(journey, FROZEN, 120000));
    ASSERT_TRUE(journey.waitForOverlay("Continue")) << journey.describe();
    EXPECT_EQ(journey.state()["health"], 0);
    journey.tapFrame("scnButtons", 11, 0);
    ASSERT_TRUE(journey.waitForOverlay("Challenge")) << journey.describe();
    EXPECT_TRUE(journey.find(journey.text("waveChallenge")).has_value()) << journey.describe();
    EXPECT_EQ(journey.state()["health"], 100);

    const int before = journey.state()["score"];
    EXPECT_TRUE(playWave(journey, STRONG, 120000));
    EXPECT_EQ(journey.overlay(), "");
    const Json after = journey.state();
    EXPECT_EQ(after["status"], 1);
    EXPECT_EQ(after["nebula"], 2);
    EXPECT_GE(after["score"].get<int>(), before + 1000);
    EXPECT_EQ(owned(journey, STORE_CONTINUE), 0);
    // The run goes on in the new nebula.
    const PlayStop stop = journey.play(STRONG, 5000);
    EXPECT_FALSE(stop.isOver);
    EXPECT_GT(journey.state()["obstacles"].get<int>(), 0) << journey.describe();
}

}  // namespace
}  // namespace vorlan::test
