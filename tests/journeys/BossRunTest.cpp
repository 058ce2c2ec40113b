/*
 * Plays runs through the headless game to check the boss waves and the bonus wave: bosses beaten
 * in a row, one lost and fought again, and a bonus total paid into the score. A test sets up a
 * returning player with comeBack, lets a scripted player of a given skill play, and compares the
 * drive's state with what the play helpers report. Scores are read just before a wave and again
 * after it, so that order has to stay.
 */
#include "WaveRun.h"

#include "engine/Engine.h"
#include "engine/scenes/Scenes.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace vorlan::test {
namespace {

/// A player who freezes at the sight of the boss: the finger never gets anywhere in time.
constexpr PlayerSkill FROZEN{5000, 0.01, 40};

TEST(BossRun, AStrongPlayerBeatsFiveBossesThroughEveryNebulaBackToTheFirstAndTakesABonusWaveOnTheWay) {
    Journey journey;
    comeBack(journey, {.continues = 3, .halfDamage = 1});
    journey.tapFrame("scnButtons", 1, 0);
    ASSERT_TRUE(journey.waitForOverlay("Assist"));
    // The one halfDamage item given to the player is chosen here, and the last check finds none
    // left.
    journey.tapFrame("scnButtons", infoButtons::storeItemIcon(STORE_DOUBLE_RESISTENCE).number);
    // Five bosses lead through the five nebulas into the first one's colours again, in nebula 6.
    const auto isFarEnough = [](const RunStory& story) {
        return story.bossesBeaten >= 5 && story.nebulas.contains(6) && story.bonusWaves >= 1;
    };
    const RunStory story = playThrough(
        journey, STRONG, 2400000, [](const RunStory&) { return true; }, isFarEnough);
    std::string seen;
    for (int n : story.nebulas) seen += " " + std::to_string(n);
    const std::string told = fmt::format("nebulas{}, {} bosses, {} bonus waves, {} continues, {} s of play", seen,
                                         story.bossesBeaten, story.bonusWaves, story.continues, int(story.ms / 1000));
    // playThrough may come back without the goal reached, so the goal is tested again before
    // anything else is judged.
    ASSERT_TRUE(isFarEnough(story)) << told;
    EXPECT_FALSE(story.isOver) << told;
    EXPECT_EQ(story.bossesLost, 0) << told;
    std::set<int> passedThrough;
    // Five bosses beaten must give exactly nebulas 1 to 6; a skipped or an extra nebula makes the
    // sets differ.
    for (int n = 1; n <= story.bossesBeaten + 1; ++n) passedThrough.insert(n);
    EXPECT_EQ(story.nebulas, passedThrough) << told;
    EXPECT_EQ(journey.state()["nebula"], story.bossesBeaten + 1) << told;
    // With one continue used, two of the three must be left.
    EXPECT_EQ(owned(journey, STORE_CONTINUE), 3 - story.continues);
    EXPECT_EQ(owned(journey, STORE_DOUBLE_RESISTENCE), 0);
}

TEST(BossRun, ABossLostIsFoughtAgainAfterAContinueAndBeaten) {
    Journey journey;
    comeBack(journey, {.continues = 1});
    startRun(journey);
    playThrough(
        journey, STRONG, 600000, [](const RunStory&) { return false; },
        [&](const RunStory&) { return journey.overlay() == "Challenge"; });
    ASSERT_EQ(journey.overlay(), "Challenge") << journey.describe();
    // The nebula already reads 2 while its boss is still to be fought, and it must still read 2
    // after the win.
    EXPECT_EQ(journey.state()["nebula"], 2);

    EXPECT_FALSE(playWave(journey, FROZEN, 120000).isBeaten);
    ASSERT_TRUE(journey.waitForOverlay("Continue")) << journey.describe();
    EXPECT_EQ(journey.state()["health"], 0);
    journey.tapFrame("scnButtons", 11, 0);
    ASSERT_TRUE(journey.waitForOverlay("Challenge")) << journey.describe();
    EXPECT_TRUE(journey.find(journey.text("waveChallenge")).has_value()) << journey.describe();
    EXPECT_EQ(journey.state()["health"], 100);

    // Read after the continue, so the 1000 points or more can only come from the second fight and
    // not from the lost one.
    const int before = journey.state()["score"];
    EXPECT_TRUE(playWave(journey, STRONG, 120000).isBeaten);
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

TEST(BonusRun, AFullComboMeterOpensTheBonusWaveWhoseTotalJoinsTheRunsScore) {
    Journey journey;
    comeBack(journey, FOR_BONUS);
    reachBonus(journey);
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const Json before = journey.state();
    EXPECT_EQ(before["status"], STATUS_BONUS);
    EXPECT_FALSE(playView(journey)->isVisible) << "the tunnel replaces the run's view";

    const WaveOutcome wave = playWave(journey, STEADY, 120000);
    EXPECT_GT(wave.hits, 0);
    EXPECT_GT(wave.total, 0);
    // The wave's overlay may take a moment to go; the score is read only once status 1, the run
    // itself, is back.
    ASSERT_TRUE(journey.waitUntil([&] { return journey.overlay().empty() && journey.status() == 1; }, 3000));
    const Json after = journey.state();
    // The combo that filled the meter pays its own points as its badge lands, during the wave.
    EXPECT_GE(after["score"].get<std::int64_t>(), before["score"].get<std::int64_t>() + wave.total);
    EXPECT_TRUE(playView(journey)->isVisible);
    Game& game = journey.game().app().game();
    // Clock and music must both be back at normal speed, or the run would go on at the wave's
    // pace.
    EXPECT_DOUBLE_EQ(game.trt.timeScale(), 1);
    EXPECT_DOUBLE_EQ(game.jukebox.pitch(), 1);
    const PlayStop stop = journey.play(STEADY, 5000);
    EXPECT_FALSE(stop.isOver);
}

}  // namespace
}  // namespace vorlan::test
