#include "support/TestGame.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(FormatNumber, PutsCommasBetweenThousands) {
    for (auto [number, text] : {std::pair<std::int64_t, const char*>{250, "250"}, {5000, "5,000"},
                                {100000, "100,000"}, {-1500, "-1,500"}, {0, "0"}, {1234567, "1,234,567"}}) {
        EXPECT_EQ(formatNumber(number), text) << number;
    }
}

TEST(RockButton, APressLocksEveryButtonFor300MsAndReleasesAfter100) {
    TestGame field;
    std::vector<std::string> released;
    auto make = [&](const char* id, double x) -> RockButton& {
        auto& button = field.game.wgt.newButton(
            field.root, {infoButtons::PLAY, id, [&](PushButton& icon) { released.push_back(icon.id()); }});
        button.x = x;
        button.y = 160;
        return button;
    };
    make("a", 100);
    make("b", 300);
    field.tap({100, 160});
    field.run(50);
    EXPECT_TRUE(released.empty());
    field.run(100);
    EXPECT_EQ(released, std::vector<std::string>{"a"});
    field.tap({300, 160});  // 150 ms after the first press
    field.run(400);
    EXPECT_EQ(released, std::vector<std::string>{"a"});
    field.tap({300, 160});
    field.run(200);
    EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
    EXPECT_GE(field.audio.plays, 0);
}

TEST(CornerFrames, AControlCannotBePressedBeforeItHasSlidIn) {
    TestGame field;
    int presses = 0;
    auto& button =
        field.game.wgt.newButton(field.root, {infoButtons::PLAY, "corner", [&](PushButton&) { ++presses; }});
    field.game.util.generateFrame(field.root, &button, nullptr, nullptr, nullptr, 200ms);
    EXPECT_FALSE(button.isActive);
    field.run(850);
    EXPECT_FALSE(button.isActive);
    field.run(100);
    EXPECT_TRUE(button.isActive);
    const Bounds box = button.stageBounds();
    EXPECT_LT(box.xMin, field.game.constants.LEFT);
    EXPECT_LT(box.yMin, field.game.constants.TOP);
}

}  // namespace
}  // namespace vorlan::test
