/*
 * Checks two small building blocks of the scenes: the dotted line that fills a gap, and the ticker
 * that takes turns showing four ranks. The ticker is built straight onto the fixture's root, and
 * its turns are driven by rotate or by its own timer while frames run.
 */
#include "MenuGame.h"
#include "engine/display/Text.h"
#include "vorlan/controller/scenes/kit/DottedLeader.h"
#include "vorlan/controller/scenes/kit/PositionTicker.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(DottedLeader, RepeatsAWholeNumberOfDotsInProportionToTheGap) {
    struct Case {
        double gap;
        double perPoint;
        const char* dots;
    };
    // The number of dots is gap times perPoint, rounded down: 9.9 * 0.2 = 1.98 gives one, 10 * 0.2
    // gives two, and 25 * 0.1 = 2.5 gives two.
    for (auto [gap, perPoint, dots] : {Case{0, 0.2, ""}, {9.9, 0.2, ". "}, {10, 0.2, ". . "}, {25, 0.1, ". . "}}) {
        EXPECT_EQ(dottedLeader(gap, perPoint), dots) << gap;
    }
}

TEST(PositionTicker, MovesOnAsATurnBeginsAndNamesAnUnrankedPlayer) {
    MenuGame field;
    PositionTicker ticker(field.game, field.root, {});
    EXPECT_EQ(ticker.title().text(), field.game.i18n.getString("rank1"));
    EXPECT_EQ(ticker.value().text(), field.game.i18n.getString("connecting"));
    // The second entry, a position of zero, stands for a player without a rank and is shown as the
    // translated "none".
    ticker.setPositions({PositionTicker::formatPosition(1234), "0º", PositionTicker::formatPosition(7), "x"});
    EXPECT_EQ(PositionTicker::formatPosition(1234), "1,234º");
    ticker.showCurrent();
    EXPECT_EQ(ticker.value().text(), " 1,234º");

    // A touch during the fade already belongs to the next list; its texts change once the ticker is out of sight.
    ticker.rotate();
    EXPECT_EQ(ticker.type(), 2);
    EXPECT_EQ(ticker.value().text(), " 1,234º");
    field.run(600);
    EXPECT_EQ(ticker.title().text(), " " + field.game.i18n.getString("rank2"));
    EXPECT_EQ(ticker.value().text(), field.game.i18n.getString("none"));
    EXPECT_DOUBLE_EQ(ticker.group().alpha, 1);

    std::vector<int> types;
    // No frames run between these turns, yet each one counts. After type 4 the ticker wraps round
    // to 1.
    for (int i = 0; i < 4; ++i) {
        ticker.rotate();
        types.push_back(ticker.type());
    }
    EXPECT_EQ(types, (std::vector<int>{3, 4, 1, 2}));
}

TEST(PositionTicker, SetsALongTextSmallerToItsWidthAndAShortOneAtItsSize) {
    MenuGame field;
    PositionTicker ticker(field.game, field.root, {.maxWidth = 40});
    ticker.setPositions({"a message far longer than the ticker", PositionTicker::formatPosition(3), "", ""});
    ticker.showCurrent();
    EXPECT_LE(ticker.value().stageBounds().width(), 40.01);
    EXPECT_LT(ticker.value().xScale, 1);
    // The short second text must return to full size and not keep the scale of the long one.
    ticker.rotate();
    field.run(600);
    EXPECT_DOUBLE_EQ(ticker.value().xScale, 1);
}

TEST(PositionTicker, TurnsOnItsPeriodUntilStopped) {
    MenuGame field;
    PositionTicker ticker(field.game, field.root, {});
    // The first turn comes after 4500 ms and the next 7000 ms later, at 11500. The looks fall at
    // 4400, 4600 and 12000 ms.
    ticker.start(4500ms, 7000ms);
    field.run(4400);
    EXPECT_EQ(ticker.type(), 1);
    field.run(200);
    EXPECT_EQ(ticker.type(), 2);
    field.run(7400);
    EXPECT_EQ(ticker.type(), 3);
    ticker.stop();
    // At this period, 20 seconds would bring at least two more turns if the timer were still
    // running.
    field.run(20000);
    EXPECT_EQ(ticker.type(), 3);
    EXPECT_EQ(ticker.title().text(), " " + field.game.i18n.getString("rank3"));
}

}  // namespace
}  // namespace vorlan::test
