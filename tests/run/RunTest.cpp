#include "PlayField.h"

#include "engine/display/Group.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"
#include "vorlan/business/AI.h"
#include "vorlan/entities/Untouchable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace vorlan {
namespace {

/// A player who sees late, moves slowly and misses often: runs end soon.
constexpr PlayerSkill BEGINNER{600, 0.8, 12};
constexpr PlayerSkill GOOD{250, 1.2, 6};
constexpr double MAX_RUN_SECONDS = 900;

/// The live things a run could leave behind.
struct LiveCounts {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t transitions = 0;
    std::size_t timers = 0;
    std::size_t listeners = 0;
};

std::size_t countNodes(const DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) count += countNodes(group->child(i));
    }
    return count;
}

LiveCounts countsOf(PlayField& field) {
    Engine& engine = field.engine();
    return {countNodes(engine.stage()), field.game().trt.size(), engine.transitions().size(), engine.timers().size(),
            engine.input().listenerCount()};
}

/// Counts draw calls as a batching renderer makes them: a new call whenever the texture, fill, mask, tint,
/// gradient or ring changes from one quad to the next. Invisible quads are skipped.
class BatchCountingCanvas final : public test::RecordingCanvas {
public:
    int drawCalls() const override {
        int calls = 0;
        const DrawQuad* last = nullptr;
        for (const DrawQuad& quad : frame) {
            if (quad.color.a <= 0) continue;
            if (!last || !isSameBatch(*last, quad)) ++calls;
            last = &quad;
        }
        return calls;
    }

private:
    static bool isSameBatch(const DrawQuad& a, const DrawQuad& b) {
        const auto tint = [](const DrawQuad& quad) {
            return quad.monotone ? std::tuple(true, quad.monotone->tint.r, quad.monotone->tint.g, quad.monotone->tint.b,
                                              quad.monotone->strength)
                                 : std::tuple(false, 0.0, 0.0, 0.0, 0.0);
        };
        return a.fill == b.fill && a.texture == b.texture && a.mask == b.mask && a.gradient == b.gradient &&
               a.ringInner == b.ringInner && tint(a) == tint(b);
    }
};

TEST(Run, APlayedRunEndsInAGameOverWithAScore) {
    test::TempDir scratch;
    PlayField field(test::shareDir(), scratch.path(), 3);
    const RunOutcome outcome = field.play(BEGINNER, MAX_RUN_SECONDS);
    EXPECT_TRUE(outcome.isOver);
    EXPECT_GT(outcome.score, 0);
    EXPECT_GT(outcome.stats.size(), 0u);
}

TEST(Run, AGoodPlayerBeatsTheBossThatOpensTheSecondNebulaAndPlaysOnInIt) {
    test::TempDir scratch;
    PlayField field(test::shareDir(), scratch.path(), 2);
    const RunOutcome outcome = field.play(GOOD, 200);
    EXPECT_EQ(outcome.overlays.at("Challenge"), outcome.bossesBeaten);
    EXPECT_GE(outcome.bossesBeaten, 1);
    EXPECT_EQ(outcome.bossesLost, 0);
    EXPECT_GE(outcome.nebula, 2);
}

TEST(Run, AGoodPlayerWithThePowerUpsRaisesEveryMissionStatisticButTheDaysPlayed) {
    // One for each kind of mission there is, the days played included.
    constexpr std::size_t KINDS = 16;
    // Two statistics are rare in runs of 200 s: a first-level black hole (radius 80) seldom catches five for this
    // player, who takes a power-up as soon as it can, where its finger has just cleared the carrier's neighbours;
    // and few runs pass a whole nebula untouched. So the player plays on until every statistic has moved, up to a
    // bound that a statistic the game never counts cannot pass.
    constexpr std::uint32_t MAX_RUNS = 64;
    test::TempDir scratch;
    std::map<std::string, std::int64_t> counted;
    const auto isEveryOneRaised = [&counted] {
        return counted.size() == KINDS && std::ranges::all_of(counted, [](const auto& entry) {
                   return entry.first == "nDaysPlayedConsecutive" || entry.second > 0;
               });
    };
    for (std::uint32_t seed = 1; seed <= MAX_RUNS && !isEveryOneRaised(); ++seed) {
        PlayField field(test::shareDir(), scratch.path(), seed, true);
        for (const auto& [name, value] : field.play(GOOD, 200).stats) counted[name] += value;
    }
    EXPECT_EQ(counted.size(), KINDS);
    for (const auto& [name, value] : counted) {
        if (name != "nDaysPlayedConsecutive") {
            EXPECT_GT(value, 0) << name;
        }
    }
}

/// The planets on screen that a finger could touch.
void eachPlanetInView(const DisplayObject& object, const std::function<void(const Untouchable&)>& visit) {
    if (const auto* planet = dynamic_cast<const Untouchable*>(&object)) {
        const Point at = planet->stageBounds().centre();
        if (planet->isShown() && at.x > 20 && at.x < 460 && at.y > 20 && at.y < 300) visit(*planet);
        return;
    }
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) eachPlanetInView(group->child(i), visit);
    }
}

TEST(Run, ThePlanetsAPlayerTouchesCountTheirStrikesAndTheThirdEndsTheRun) {
    // Planets come late in a run; a run that ends before three have come is played again with the next seed.
    constexpr std::uint32_t MAX_RUNS = 8;
    for (std::uint32_t seed = 1; seed <= MAX_RUNS; ++seed) {
        test::TempDir scratch;
        PlayField field(test::shareDir(), scratch.path(), seed);
        Engine& engine = field.engine();
        std::set<const Untouchable*> touched;
        double thirdMs = -1;
        // A second finger, beside the player's, goes to every planet that comes.
        const auto touchPlanets = [&] {
            if (engine.scenes().overlay()) return;
            eachPlanetInView(engine.stage(), [&](const Untouchable& planet) {
                if (thirdMs >= 0 || !touched.insert(&planet).second) return;
                const Point at = planet.stageBounds().centre();
                engine.deliver(PointerInput{1, TouchPhase::BEGAN, {at.x * 2, at.y * 2}});
                engine.deliver(PointerInput{1, TouchPhase::ENDED, {at.x * 2, at.y * 2}});
                if (touched.size() == 3) thirdMs = engine.now();
            });
        };
        const double startMs = engine.now();
        const RunOutcome outcome = field.play(GOOD, MAX_RUN_SECONDS, touchPlanets);
        if (thirdMs < 0) continue;
        EXPECT_GE(outcome.overlays.at("Untouchable"), 3);
        EXPECT_TRUE(outcome.isOver);
        // The overlay of the third strike plays out, and the run ends with it.
        EXPECT_LT(startMs + outcome.seconds * 1000 - thirdMs, 3000);
        return;
    }
    FAIL() << "no run of " << MAX_RUNS << " lasted until three planets had come";
}

TEST(Run, TwentyRunsInARowLeaveNothingBehind) {
    test::TempDir scratch;
    PlayField field(test::shareDir(), scratch.path(), 11);
    field.play(BEGINNER, MAX_RUN_SECONDS);
    const LiveCounts first = countsOf(field);
    for (int run = 2; run <= 20; ++run) {
        ASSERT_TRUE(field.play(BEGINNER, MAX_RUN_SECONDS).isOver) << "run " << run;
        const LiveCounts now = countsOf(field);
        EXPECT_LE(now.nodes, first.nodes) << "run " << run;
        EXPECT_LE(now.tweens, first.tweens) << "run " << run;
        EXPECT_LE(now.transitions, first.transitions) << "run " << run;
        EXPECT_LE(now.timers, first.timers) << "run " << run;
        EXPECT_LE(now.listeners, first.listeners) << "run " << run;
    }
}

TEST(Run, TheBusiestFrameOfARunTakesAtMostFortyDrawCalls) {
    test::TempDir scratch;
    PlayField field(test::shareDir(), scratch.path(), 5);
    BatchCountingCanvas canvas;
    int busiest = 0;
    std::size_t mostQuads = 0;
    bool isRaised = false;
    const RunOutcome outcome = field.play(GOOD, MAX_RUN_SECONDS, [&] {
        // The hardest group from the first frame on, so that the most flies at once.
        for (; !isRaised && field.game().controller.ai.getGroup() < AI::MAX_GROUP;)
            field.game().controller.ai.addGroup(1);
        isRaised = true;
        field.engine().draw(canvas);
        busiest = std::max(busiest, canvas.drawCalls());
        mostQuads = std::max(mostQuads, canvas.frame.size());
    });
    RecordProperty("drawCalls", busiest);
    RecordProperty("quads", static_cast<int>(mostQuads));
    EXPECT_EQ(outcome.group, AI::MAX_GROUP);
    EXPECT_LE(busiest, 40) << "over a frame of " << mostQuads << " quads";
}

}  // namespace
}  // namespace vorlan
