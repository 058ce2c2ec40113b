/*
 * Checks what happens as frames pass: timers, transitions, chains, sprite playback and the drawing
 * of text. The tests put objects under the playfield's root, start something on the engine, then
 * step time with frame or run and look at the result. Lifetimes and object removal end what still
 * runs, so several tests take an owner away and look at what is left. The text tests count
 * measuring, rendering and textures instead of comparing pictures.
 */
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Timers, ShortTimerFiresInTheNextFrameAndOneMadeInAFrameWaitsForTheNext) {
    Playfield field;
    Lifetime owner;
    int fired = 0;
    // Even a delay of 0 fires nothing inside the call; the first frame makes fired 1. The inner
    // timer, made during that frame, waits for the next one, which gives 1 + 10 = 11.
    field.engine.timers().after(0ms, owner, [&] {
        ++fired;
        field.engine.timers().after(1ms, owner, [&] { fired += 10; });
    });
    EXPECT_EQ(fired, 0);
    field.frame();
    EXPECT_EQ(fired, 1);
    field.frame();
    EXPECT_EQ(fired, 11);
}

TEST(Timers, RepeatsItsCountAndDiesWithItsOwner) {
    Playfield field;
    auto owner = std::make_unique<Lifetime>();
    std::vector<int> ticks;
    // A count of 0 sets no end here: ticks fall due at 30, 60 and 90 ms, and the fourth, at 120,
    // lies past the run.
    field.engine.timers().every(30ms, 0, *owner, [&](int n) { ticks.push_back(n); });
    field.run(100);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
    owner.reset();
    field.run(100);
    EXPECT_EQ(ticks.size(), 3U);
    EXPECT_EQ(field.engine.timers().size(), 0U);
}

TEST(Transitions, ReadStartValuesWhenTheDelayEnds) {
    Playfield field;
    auto& box = field.root.add<Rect>(10, 10);
    field.engine.transitions().to(box, {.x = 100, .time = 100ms, .delay = 100ms});
    box.x = 50;  // moved during the delay
    field.run(150);
    // At 150 ms the move is half done. On an even course a start of 50 gives about 75, while the 0
    // that held at the call would give about 50.
    EXPECT_GT(box.x, 50);
    EXPECT_LT(box.x, 100);
    field.run(100);
    EXPECT_EQ(box.x, 100);
}

TEST(Transitions, APausedOneGoesWithItsObject) {
    Playfield field;
    auto& box = field.root.add<Rect>(10, 10);
    field.engine.transitions().to(box, {.x = 100, .time = 100ms}).pause();
    field.run(50);
    EXPECT_EQ(field.engine.transitions().size(), 1U);
    box.removeSelf();
    field.run(50);
    EXPECT_EQ(field.engine.transitions().size(), 0U);
}

TEST(Chain, RunsItsStepsInOrderAndCancelStopsTheRunningOne) {
    Playfield field;
    auto& popup = field.root.add<Rect>(10, 10);
    std::vector<std::string> steps;
    field.engine.transition(popup)
        .to({.alpha = 0.5, .time = 100ms, .onComplete = [&](DisplayObject&) { steps.push_back("fade"); }})
        .then([&] { steps.push_back("call"); })
        .to({.y = 40,
             .transition = easing::outBack,
             .time = 100ms,
             .onComplete = [&](DisplayObject& done) { steps.push_back("landed at " + std::to_string(int(done.y))); }})
        .remove();
    // held turns false once the rectangle is gone, so the test need not touch popup to ask. The
    // fade ends at 100 ms and the move at about 200, so the two runs stop between them and after
    // both.
    const Ref<Rect> held(popup);
    field.run(120);
    EXPECT_EQ(steps, (std::vector<std::string>{"fade", "call"}));
    EXPECT_TRUE(held);
    field.run(120);
    // The cast to int truncates, so a y still just short of its goal when onComplete runs would
    // read 39.
    EXPECT_EQ(steps.back(), "landed at 40");
    EXPECT_FALSE(held);

    auto& other = field.root.add<Rect>(10, 10);
    const ChainHandle handle = field.engine.transition(other).to({.x = 100, .time = 100ms}).to({.y = 100});
    field.run(50);
    handle.cancel();
    const double stoppedAt = other.x;
    // The long wait gives the second step time to show itself: y would leave 0 if cancel stopped
    // just the first.
    field.run(700);
    EXPECT_EQ(other.x, stoppedAt);
    EXPECT_EQ(other.y, 0);
}

TEST(Removal, CallbacksThatRemoveTheirOwnScreenAreSafe) {
    // Each callback kind removes the tree it lives in while it runs; the sanitizers watch the rest.
    Playfield field;
    // Kind 0 ends the timer's own owner, kind 1 the parent of the transition's target and kind 2
    // the parent of the sprite that is reporting. They are due after 10, 50 and 100 ms, well
    // inside the run of 200.
    for (int kind = 0; kind < 3; ++kind) {
        auto& screen = field.root.add<Group>();
        auto& sprite =
            screen.add<Sprite>(TEST_SHEET, std::vector<Sequence>{Sequence::run("s", {&TEST_SHEET, 1, 4}, 100, 1)});
        switch (kind) {
        case 0: field.engine.timers().after(10ms, screen.lifetime(), [&] { screen.removeSelf(); }); break;
        case 1:
            field.engine.transitions().to(
                sprite, {.x = 5, .time = 50ms, .onComplete = [&](DisplayObject&) { screen.removeSelf(); }});
            break;
        case 2:
            sprite.onSprite([&](SpritePhase phase) {
                if (phase == SpritePhase::ENDED) screen.removeSelf();
            });
            sprite.play();
            break;
        }
        const Ref<Group> held(screen);
        field.run(200);
        EXPECT_FALSE(held) << kind;
    }
    EXPECT_EQ(field.root.numChildren(), 0U);
}

TEST(Sprite, PlaysInWallTimeReportsTheEndOnceAndKeepsItsSequence) {
    Playfield field;
    auto& sprite = field.root.add<Sprite>(
        TEST_SHEET, std::vector<Sequence>{Sequence::still("s", 1), Sequence::run("e", {&TEST_SHEET, 1, 4}, 400, 1)});
    int ends = 0;
    sprite.onSprite([&](SpritePhase phase) { ends += phase == SpritePhase::ENDED; });
    sprite.setSequence("e");
    sprite.play();
    // Four frames over 400 ms last 100 ms each, so 250 ms falls in the third. After its single
    // round the sprite rests on frame 4.
    field.run(250);
    EXPECT_EQ(sprite.frame(), 3);
    field.run(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite.sequence(), "e");
    EXPECT_EQ(sprite.frame(), 4);
    EXPECT_DOUBLE_EQ(sprite.width(), 20);
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

TEST(Text, IsLaidOutForItsBoundsAndDrawnOnlyWhenSeen) {
    Playfield field;
    auto& list = field.root.add<Group>();
    for (int row = 0; row < 250; ++row) list.add<Text>("Country " + std::to_string(row), TextStyle{.size = 10});
    for (std::size_t row = 0; row < list.numChildren(); ++row) list.child(row).y = 20.0 * double(row);
    // The last row stands at 249 * 20 = 4980 and a row is 10 high, hence 4990. Asking for the
    // height needs measures but no rendering.
    EXPECT_DOUBLE_EQ(list.height(), 250 * 20 - 10);
    EXPECT_EQ(field.texts.renders, 0);
    EXPECT_EQ(field.texts.measures, 250);
    field.engine.draw(field.canvas);
    // Rows at 0, 20 and so on to 320 make 17; the one on the bottom edge counts as seen.
    EXPECT_EQ(field.texts.renders, 17) << "only the rows on the 320-point screen";
}

TEST(Text, IsSetAgainOnlyWhenItChanges) {
    Playfield field;
    auto& label = field.root.add<Text>("Score", TextStyle{.size = 12});
    for (int frame = 0; frame < 3; ++frame) field.engine.draw(field.canvas);
    EXPECT_EQ(field.texts.renders, 1);
    EXPECT_EQ(field.canvas.texturesMade, 1);
    label.setText("Score");
    field.engine.draw(field.canvas);
    EXPECT_EQ(field.texts.renders, 1);
    label.setText("Scores");
    field.engine.draw(field.canvas);
    EXPECT_EQ(field.texts.renders, 2);
    EXPECT_EQ(field.canvas.texturesMade, 2);
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

/// Starts to move and to animate in its own constructor, before it is in any tree.
class SelfStarter : public Group {
public:
    SelfStarter(Engine& engine)
        : sprite(add<Sprite>(TEST_SHEET, std::vector{Sequence::run("r", {&TEST_SHEET, 1, 4}, 200, 1)})) {
        xScale = 0.1;
        // The transition takes *this while the constructor still runs and the object has no
        // parent, so starting one must not depend on a place in the tree.
        engine.transition(*this).to({.xScale = 1, .time = 100ms});
        sprite.play();
    }
    Sprite& sprite;
};

TEST(Construction, ObjectsMayStartTheirAnimationsInTheirOwnConstructors) {
    Playfield field;
    auto& starter = field.root.add<SelfStarter>(field.engine);
    field.run(300);
    EXPECT_EQ(starter.xScale, 1);
    EXPECT_EQ(starter.sprite.frame(), 4);
    EXPECT_FALSE(starter.sprite.isPlaying());
}

}  // namespace
}  // namespace vorlan::test
