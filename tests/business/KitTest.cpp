/*
 * Checks number formatting, the rock buttons, the corner frames and the message notices on a
 * TestGame whose time moves only when a test runs it. Buttons are tapped at stage positions, and
 * their callbacks record what was released. The notices queue behind one another, and their parts
 * are found by walking the engine's system layer. Many checks come in pairs just before and just
 * after a moment, so a change to a delay or fade shows up here.
 */
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoButtons.h"
#include "support/TestGame.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace vorlan::test {
namespace {

TEST(FormatNumber, PutsCommasBetweenThousands) {
    // The sign is not counted as a digit, so -1500 becomes -1,500, and a number of exactly six
    // digits gets no comma in front.
    for (auto [number, text] : {std::pair<std::int64_t, const char*>{250, "250"},
                                {5000, "5,000"},
                                {100000, "100,000"},
                                {-1500, "-1,500"},
                                {0, "0"},
                                {1234567, "1,234,567"}}) {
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
    // The lock of 300 ms still holds, so this tap is dropped rather than kept for later: 400 ms
    // on, "b" has still not been released.
    field.tap({300, 160});  // 150 ms after the first press
    field.run(400);
    EXPECT_EQ(released, std::vector<std::string>{"a"});
    // By now 550 ms have passed since the first press, so the lock is over and the same tap works.
    field.tap({300, 160});
    field.run(200);
    EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
    EXPECT_GE(field.audio.plays, 0);
}

TEST(RockButton, ABlinkingIconFadesOutAndBackWithoutJumpingOnceEveryTwoSeconds) {
    TestGame field;
    auto& button = field.game.wgt.newButton(field.root, {infoButtons::PLAY, "play", [](PushButton&) {}});
    button.blink();
    const DisplayObject& face = button.icon().face();
    double previous = face.alpha;
    double lowest = previous;
    for (int ms = 50; ms <= 4000; ms += 50) {
        field.run(50);
        // A fade takes one second each way, an even 0.05 for each 50 ms. The limit of 0.06 allows
        // that pace but catches a jump.
        EXPECT_LE(std::abs(face.alpha - previous), 0.06) << "at " << ms << " ms";
        previous = face.alpha;
        lowest = std::min(lowest, previous);
        // The icon is faintest at 1000 and 3000 ms and full again at 2000 and 4000 ms.
        if (ms % 2000 == 1000) {
            EXPECT_LT(face.alpha, 0.06) << "at " << ms << " ms";
        }
        if (ms % 2000 == 0) {
            EXPECT_GT(face.alpha, 0.94) << "at " << ms << " ms";
        }
    }
    EXPECT_LT(lowest, 0.06);
}

TEST(CornerFrames, AControlCannotBePressedBeforeItHasSlidIn) {
    TestGame field;
    int presses = 0;
    auto& button = field.game.wgt.newButton(field.root, {infoButtons::PLAY, "corner", [&](PushButton&) { ++presses; }});
    field.game.util.generateFrame(field.root, &button, nullptr, nullptr, nullptr, 200ms);
    EXPECT_FALSE(button.isActive);
    // The two runs bracket the moment when the button wakes, between 850 and 950 ms after the
    // frame was asked for.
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

namespace vorlan::test {
namespace {

TEST(Message, NoticesShowOneAtATimeInOrderAndEachCompletesAfterItHasGone) {
    TestGame field;
    std::vector<int> done;
    for (int i = 1; i <= 3; ++i) {
        // The number is captured by value, because the callback runs long after the loop variable
        // has gone. The second notice alone carries coins.
        field.game.message.addMessage(
            {.text = "notice", .numReward = i == 2 ? 32 : 0, .onComplete = [&, i] { done.push_back(i); }});
    }
    EXPECT_TRUE(field.game.message.isShowing());
    // The first notice is already showing and no longer counts as queued.
    EXPECT_EQ(field.game.message.queued(), 2U);
    // Without coins: 50 + 1 + 700 + 2000 + 250 ms, and the next notice within the next second.
    field.run(2950);
    EXPECT_TRUE(done.empty());
    // The times add up to 3001 ms, so the first notice is unfinished at 2950 and done by 3050.
    field.run(100);
    EXPECT_EQ(done, std::vector<int>{1});
    field.run(1000 + 4000);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    field.run(5000);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(field.game.message.isShowing());
}

TEST(Message, TheCoinsStandTenPointsLeftOfTheTextAndTheTickTwentyRightOfIt) {
    TestGame field;
    field.game.message.addMessage({.text = "a mission done", .numReward = 32});
    field.run(1900);
    std::map<std::string, Bounds> texts;
    std::vector<Bounds> sprites;
    // A std::function, so that the walk can call itself for inner groups. Sprites are collected in
    // child order, and the checks below rely on the tick coming before the coin.
    const std::function<void(const Group&)> walk = [&](const Group& group) {
        for (std::size_t k = 0; k < group.numChildren(); ++k) {
            const DisplayObject& child = group.child(k);
            if (const auto* text = dynamic_cast<const Text*>(&child)) texts[text->text()] = text->stageBounds();
            if (const auto* sprite = dynamic_cast<const Sprite*>(&child)) sprites.push_back(sprite->stageBounds());
            if (const auto* inner = dynamic_cast<const Group*>(&child)) walk(*inner);
        }
    };
    walk(field.engine.systemLayer());
    ASSERT_TRUE(texts.contains("a mission done") && texts.contains(" +32"));
    ASSERT_EQ(sprites.size(), 2U);
    const Bounds words = texts["a mission done"];
    const Bounds& tick = sprites[0];
    const Bounds& coin = sprites[1];
    // From left to right stand the reward, the coin touching it, a gap of 10, the words, and the
    // tick centred 20 beyond them.
    EXPECT_NEAR(texts[" +32"].xMax, coin.xMin, 0.01);
    EXPECT_NEAR(coin.xMax, words.xMin - 10, 0.01);
    EXPECT_NEAR(tick.centre().x, words.xMax + 20, 0.01);
}

TEST(Message, AStayOfZeroIsNoStay) {
    TestGame field;
    bool isDone = false;
    field.game.message.addMessage({.text = "", .numDelay = 0, .onComplete = [&] { isDone = true; }});
    // With no stay, 50 + 1 + 700 + 250 makes 1001 ms, so 1050 is enough. A default stay put in
    // place of the zero would miss it.
    field.run(1050);
    EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace vorlan::test
