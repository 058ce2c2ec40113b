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
    for (auto [gap, perPoint, dots] : {Case{0, 0.2, ""}, {9.9, 0.2, ". "}, {10, 0.2, ". . "}, {25, 0.1, ". . "}}) {
        EXPECT_EQ(dottedLeader(gap, perPoint), dots) << gap;
    }
}

TEST(PositionTicker, TurnsThroughTheFourTypesAndNamesAnUnrankedPlayer) {
    MenuGame field;
    PositionTicker ticker(field.game, field.root, 12, 11);
    ticker.setPositions({PositionTicker::formatPosition(1234), "0º", PositionTicker::formatPosition(7), "x"});
    EXPECT_EQ(PositionTicker::formatPosition(1234), "1,234º");
    std::vector<int> types;
    for (int i = 0; i < 5; ++i) {
        ticker.rotate();
        field.run(600);
        types.push_back(ticker.type());
    }
    EXPECT_EQ(types, (std::vector<int>{2, 3, 4, 1, 2}));
    auto& value = dynamic_cast<Text&>(ticker.group().child(1));
    EXPECT_EQ(value.text(), field.game.i18n.getString("none"));
}

}  // namespace
}  // namespace vorlan::test
