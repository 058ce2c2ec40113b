/*
 * Runs the launcher on a fake field and checks which rows it launches, in what order and when.
 * ScriptSpawner stands where entities would be made: it records each item with the engine's time
 * and can pretend that entities stay on screen or hit the star. The tables mark their rows with
 * set, wavelet and row, so a recorded launch tells where it came from. LaunchRun wires table,
 * spawner and launcher together, and a test sets its flags before calling start and moving time
 * on.
 */
#include "vorlan/business/Launcher.h"

#include "support/GameField.h"
#include "vorlan/business/LaunchItem.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

namespace vorlan {
namespace {

using test::GameField;

/// Writes down what the launcher asks for, and when; each stone or ice block takes the ring index it is given.
class ScriptSpawner final : public Spawner {
public:
    explicit ScriptSpawner(GameField& field) : field_(field) {}

    struct Launch {
        LaunchItem item;
        double atMs;
    };

    std::optional<int> launchParticle(const LaunchItem& item) override {
        record(item);
        // The launch is already recorded, so the first index is 2. The 23rd launch gets 24 and the
        // 24th wraps round to 1, which keeps the index within 1 to 24.
        return 1 + static_cast<int>(launches.size()) % 24;
    }
    void launchSpaceship(const LaunchItem& item) override { record(item); }
    void launchUntouchable(Camera&, int) override { ++untouchables; }
    Obstacle* lessonParticle(const LaunchItem&) override { return nullptr; }
    Obstacle* lessonSpaceship(const LaunchItem&) override { return nullptr; }
    Obstacle* lessonUntouchable(const LaunchItem&) override { return nullptr; }
    void startShot(Obstacle&) override {}

    std::vector<Launch> launches;
    int untouchables = 0;
    /// Every entity stays on screen, for the gate.
    bool isCounted = false;
    /// The star is hit by every entity.
    bool isHitting = false;

private:
    void record(const LaunchItem& item) {
        launches.push_back({item, field_.engine.now()});
        // The count only grows here, so the screen never clears until a test resets it.
        if (isCounted) field_.camera.counts.particles += 1;
        // Raised again at each launch, so the launcher keeps seeing a hurt run and stays at group
        // one.
        if (isHitting) field_.game.controller.isHittedStar = true;
    }
    GameField& field_;
};

/// A table of ice rows that tell where they come from: the position is the row, the spiral column, which ice does
/// not use, is the set and a tenth of the wavelet.
WaveTable markedTable(int rows, int wavelets = 3, const char* gap = "5") {
    nlohmann::json sets = nlohmann::json::array();
    for (int s = 1; s <= 5; ++s) {
        nlohmann::json set = nlohmann::json::array();
        for (int w = 1; w <= wavelets; ++w) {
            nlohmann::json wavelet = nlohmann::json::array();
            for (int r = 1; r <= rows; ++r) {
                // With a gap of 10, row 3 of the second wavelet in set 1 reads [0, 10, 100, 1, 3,
                // 1.2]. The mark works for up to nine wavelets, since a tenth would give 1.10, the
                // same number as 1.1.
                wavelet.push_back(nlohmann::json::parse(fmt::format("[0, {}, 100, 1, {}, {}.{}]", gap, r, s, w)));
            }
            set.push_back(wavelet);
        }
        sets.push_back(set);
    }
    return WaveTable::parse(sets, "test");
}

/// The launcher of a run on a fake view whose stage intros end at once.
struct LaunchRun {
    explicit LaunchRun(const WaveTable& table) : spawner(field), launcher(field.game, field.game.controller) {
        // The launcher is given a pointer, so the table must outlive the run. The tests declare it
        // first for that reason.
        launcher.setTable(&table);
        launcher.setSpawner(&spawner);
        // The launcher and the stage callback both refer to members of this object, and the field
        // is declared first because the other two are built from it.
        field.camera.onStage = [this] { field.game.controller.setActiveLaunch(true); };
    }

    GameField field;
    ScriptSpawner spawner;
    Launcher launcher;
};

TEST(Launcher, AtGroupOnePlaysOnlyTheFirstWaveletOfTheFirstSet) {
    const WaveTable table = markedTable(2, 4);
    LaunchRun run(table);
    run.spawner.isHitting = true;
    run.launcher.start(run.field.camera);
    run.field.run(60000);
    // Makes sure that the loop below has enough launches to prove something.
    ASSERT_GT(run.spawner.launches.size(), 20U);
    for (const auto& launch : run.spawner.launches) {
        EXPECT_EQ(launch.item.currentGroup, 1);
        EXPECT_DOUBLE_EQ(launch.item.row.spiral->min, 1.1);
    }
}

TEST(Launcher, StartsEveryRunAfreshAtGroupOneEvenAfterAFatalHit) {
    const WaveTable table = markedTable(2);
    LaunchRun run(table);
    // A hit left over from an earlier run, which start must not carry into the new one.
    run.field.game.controller.isHittedStar = true;
    run.launcher.start(run.field.camera);
    run.field.run(20000);
    ASSERT_GE(run.spawner.launches.size(), 3U);
    EXPECT_EQ(run.spawner.launches[0].item.currentGroup, 1);
    // Each wavelet has two rows, so the third launch opens the second wavelet.
    EXPECT_EQ(run.spawner.launches[2].item.currentGroup, 2) << "the second wavelet steps up as in any unhurt run";
    EXPECT_EQ(run.field.camera.stages.at(0)[0], 1);
    EXPECT_GE(run.field.camera.stages.at(0)[2], 1);
    EXPECT_LE(run.field.camera.stages.at(0)[2], 4);
}

TEST(Launcher, LaunchesTheLastRowOfAForwardWaveletAtOnceAndWaitsEveryGapBackward) {
    std::set<bool> seen;
    // The direction is drawn at random, so seeds are tried until both have been seen, 39 of them
    // at most.
    for (std::uint32_t seed = 1; seen.size() < 2 && seed < 40; ++seed) {
        const WaveTable table = markedTable(3, 1, "10");
        LaunchRun run(table);
        run.field.game.random.seed(seed);
        run.spawner.isHitting = true;
        run.launcher.start(run.field.camera);
        run.field.run(100 + 1000 * 3 + 200);
        ASSERT_GE(run.spawner.launches.size(), 3U);
        const auto& launches = run.spawner.launches;
        // The position holds the row number, so a first launch with 1 means forward and one with 3
        // means backward.
        const bool isForward = launches[0].item.row.position.min == 1;
        seen.insert(isForward);
        // The wait between the second and third launch, where the two directions differ.
        const double second = launches[2].atMs - launches[1].atMs;
        if (isForward) {
            EXPECT_LE(second, 1000.0 / 60 + 1e-6) << "row 3 follows row 2 in the next frame";
            EXPECT_EQ(launches[2].item.row.position.min, 3);
        } else {
            EXPECT_GT(second, 600) << "backward, every gap is waited";
            EXPECT_EQ(launches[2].item.row.position.min, 1);
            // The second launch carries the position of the row before it, which is row 3 when
            // going backward.
            EXPECT_EQ(launches[1].item.pOld->min, 3);
        }
    }
    EXPECT_EQ(seen.size(), 2U);
}

TEST(Launcher, EndsAStageAtTheThirdWaveletAndWaitsForAClearScreen) {
    const WaveTable table = markedTable(2);
    LaunchRun run(table);
    run.spawner.isCounted = true;
    run.launcher.start(run.field.camera);
    run.field.run(30000);
    const std::size_t launched = run.spawner.launches.size();
    EXPECT_EQ(launched, 6U) << "three wavelets of two rows, then the gate holds";
    // The stage number steps up as soon as the third wavelet is over, while the view has still
    // been shown just one stage.
    EXPECT_EQ(run.launcher.numStage(), 2);
    EXPECT_EQ(run.field.camera.stages.size(), 1U);
    // An empty screen opens the gate: the second stage is announced and launching goes on.
    run.field.camera.counts.reset();
    run.field.run(1000);
    ASSERT_EQ(run.field.camera.stages.size(), 2U);
    EXPECT_EQ(run.field.camera.stages[1][1], 2);
    EXPECT_GT(run.spawner.launches.size(), launched);
}

TEST(Launcher, HoldsTheNextStepForTheSpecialMove) {
    const WaveTable table = markedTable(2, 1, "10");
    LaunchRun run(table);
    run.spawner.isHitting = true;
    run.launcher.start(run.field.camera);
    run.field.run(200);
    ASSERT_EQ(run.spawner.launches.size(), 1U);
    const double heldAt = run.field.engine.now();
    run.launcher.doZandrel();
    // The hold lasts 2500 ms from the call. Nothing new may come within 2400, and the next row
    // must be there by 2700. The tolerance of 20 ms covers one frame.
    run.field.run(2400);
    EXPECT_EQ(run.spawner.launches.size(), 1U);
    run.field.run(300);
    ASSERT_EQ(run.spawner.launches.size(), 2U);
    EXPECT_NEAR(run.spawner.launches[1].atMs - heldAt, 2500, 20);
}

TEST(Launcher, FallsBackToTheNearestLowerWaveletWithRows) {
    nlohmann::json sets =
        nlohmann::json::parse(R"([[[[0, 5, 100, 1, 1]]], [[[0, 5, 100, 1, 1]], [[1, 5, 90, 1, 1]], [], []]])");
    // Sets 3 to 5 repeat set 1, which has a single ice wavelet. The only stone row is in the
    // second wavelet of set 2, whose third and fourth wavelets are empty.
    for (int s = 3; s <= 5; ++s) sets.push_back(sets[0]);
    const WaveTable table = WaveTable::parse(sets, "test");
    LaunchRun run(table);
    run.launcher.start(run.field.camera);
    run.field.run(120000);
    std::set<int> kinds;
    for (const auto& launch : run.spawner.launches) kinds.insert(launch.item.row.kind);
    EXPECT_TRUE(kinds.contains(ROW_STONE)) << "set 2's later wavelets fall back to its stone";
}

TEST(Launcher, TheHalfPlanetAssistBringsFewerUntouchables) {
    // The same run twice, the second under the assist: its rolls come one in 30 less the group instead of one in
    // 20 less the group.
    int made[2] = {0, 0};
    for (const int assist : {0, 12}) {
        const WaveTable table = markedTable(2);
        LaunchRun run(table);
        run.field.camera.codAssist = assist;
        run.launcher.start(run.field.camera);
        run.field.run(600000);
        made[assist == 0 ? 0 : 1] = run.spawner.untouchables;
    }
    // A count this large keeps the ratio below from hanging on a few lucky rolls.
    ASSERT_GT(made[0], 40);
    EXPECT_GT(made[1], 0);
    // The expected ratio is (20 - group) / (30 - group): about 0.66 at group 1 and 0.5 at group
    // 10. A run passes through several groups, so anything from 0.40 to 0.70 is accepted.
    EXPECT_NEAR(double(made[1]) / made[0], 0.55, 0.15) << made[1] << " against " << made[0];
}

}  // namespace
}  // namespace vorlan
