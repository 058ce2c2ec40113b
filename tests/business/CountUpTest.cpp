/*
 * Tests the rolling numbers and the flying coins by stepping the game frame by frame. A count
 * reads its start from the text it is given, writes whole numbers back into it and calls its end
 * function once. Counts belong to their text, so a new count or a stop acts on the one running
 * there. Coins fly in repeated legs until they are stopped.
 */
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "support/TestGame.h"
#include "vorlan/business/CountUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlan::test {
namespace {

struct CountField {
    TestGame field;
    CountUp count{field.game, field.root};
    // The counts in these tests start from this 1,000.
    Text& text = field.root.add<Text>(" 1,000", TextStyle{});
};

TEST(CountUp, RollsThroughWholeNumbersInItsFramesAndEndsOnTheTarget) {
    struct Case {
        double target;
        int ms;
        int frames;
    };
    // The frame counts follow from 30 frames a second: 500 ms are 15 frames. In the last case the
    // target equals the start, and the count still takes its full time.
    for (auto [target, ms, frames] : {Case{0, 500, 15}, {2500, 1000, 30}, {1000, 1500, 45}}) {
        CountField f;
        int done = 0;
        f.count.countTo(f.text, target, Ms{ms}, [&] { ++done; });
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            f.field.frame();
            shown.push_back(f.text.text());
        }
        EXPECT_EQ(done, 0) << target;
        // The end function runs one frame after the last counted frame, and the later run shows
        // that it is not called again.
        f.field.frame();
        EXPECT_EQ(done, 1) << target;
        EXPECT_EQ(f.text.text(), " " + formatNumber(static_cast<std::int64_t>(target))) << target;
        for (const auto& step : shown) EXPECT_EQ(step.find('.'), std::string::npos) << step;
        f.field.run(200);
        EXPECT_EQ(done, 1) << target;
    }
}

TEST(CountUp, ASecondCountOnTheSameTextStopsTheFirstWhereItStands) {
    CountField f;
    int first = 0;
    int second = 0;
    f.count.countTo(f.text, 0, 500ms, [&] { ++first; });
    for (int i = 0; i < 5; ++i) f.field.frame();
    // After 5 of 15 frames a third of the way is done: 1000 - 333.3 = 666.7, cut to 666.
    EXPECT_EQ(f.text.text(), " 666");
    f.count.countTo(f.text, 966, 500ms, [&] { ++second; });
    f.field.run(1000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(f.text.text(), " 966");
}

TEST(CountUp, AStoppedCountKeepsItsNumberAndCallsNothing) {
    CountField f;
    bool called = false;
    f.count.countTo(f.text, 0, 1000ms, [&] { called = true; });
    for (int i = 0; i < 3; ++i) f.field.frame();
    f.count.stopCount(f.text);
    const std::string held = f.text.text();
    // Runs past the count's full 1000 ms, so an end function still waiting would have been called.
    f.field.run(2000);
    EXPECT_EQ(f.text.text(), held);
    EXPECT_FALSE(called);
    EXPECT_FALSE(f.count.isCounting(f.text));
}

TEST(CoinFlight, AStopSoonAfterAStartLeavesNoCoinFlyingLater) {
    for (int direction : {1, -1}) {
        CountField f;
        f.count.coinFlight(direction);
        f.field.run(300);
        // Called without a direction, it stops the flight. Coins that had not yet set out after
        // 300 ms must not start later either, so the positions are taken now and compared after
        // two more seconds.
        f.count.coinFlight();
        std::vector<double> ys;
        for (std::size_t k = 0; k < f.count.coins().numChildren(); ++k) ys.push_back(f.count.coins().child(k).y);
        f.field.run(2000);
        for (std::size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(f.count.coins().child(k).y, ys[k]) << direction;
        EXPECT_NEAR(f.count.coins().alpha, 0.01, 1e-9);
    }
}

TEST(CoinFlight, SpentCoinsFallFromTheBoxAndEarnedOnesRiseIntoIt) {
    for (int direction : {1, -1}) {
        CountField f;
        f.count.coinFlight(direction);
        auto& coin = f.count.coins().child(0);
        // The two expected heights are 5 apart and the tolerance is 2, so a coin moving the wrong
        // way cannot pass.
        f.field.run(150 + 250);
        // Halfway through its first leg: spent coins are on their way down, earned ones on their way up.
        EXPECT_NEAR(coin.y, direction > 0 ? 35 + coin.height() / 4 : 30 + coin.height() / 4, 2) << direction;
        f.field.run(2000);
        EXPECT_GT(f.field.engine.transitions().size(), 0u) << "legs run on until stopped";
    }
}

}  // namespace
}  // namespace vorlan::test
