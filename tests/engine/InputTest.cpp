/*
 * Sends fingers into a Playfield and records which handlers of the display objects hear them. A
 * handler that returns true takes the event; one that returns false lets it travel on to the
 * parent and to what lies beneath. The tests cover the order of that journey, who is left out of
 * it, the points filled in along a fast move, taps, focus, and handlers that remove their own
 * objects.
 */
#include "engine/display/Shapes.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vorlan::test {
namespace {

TEST(Input, TouchGoesTopmostFirstThenUpThroughParentsUntilTaken) {
    Playfield field;
    std::string order;
    auto& lower = field.root.add<Rect>(100, 100);
    auto& group = field.root.add<Group>();
    auto& upper = group.add<Rect>(50, 50);
    for (auto [object, name] : {std::pair<DisplayObject*, char>{&lower, 'L'}, {&group, 'G'}, {&upper, 'U'}}) {
        object->x = object->y = 100;
        // Copies the name into the handler, as the loop variable is gone by the time a touch
        // arrives.
        object->onTouch([&order, name = name](const TouchEvent&) {
            order += name;
            return false;
        });
    }
    // The loop has moved the group to 100, 100 as well, which would put its child at 200, 200.
    // Back at 0, the child lies under the touch and over the lower rectangle.
    group.x = group.y = 0;
    field.touch(1, TouchPhase::BEGAN, {100, 100});
    EXPECT_EQ(order, "UGL");

    order.clear();
    // Added beside the group's first handler, not in place of it: "G" is still logged, and the
    // event then stops before it reaches "L".
    group.onTouch([](const TouchEvent&) { return true; });
    field.touch(2, TouchPhase::BEGAN, {100, 100});
    EXPECT_EQ(order, "UG");
}

TEST(Input, HiddenOrTransparentObjectsTakeNoTouchButNearlyTransparentOnesDo) {
    struct Case {
        bool visible;
        double alpha;
        double parentAlpha;
        bool expected;
    };
    for (auto [visible, alpha, parentAlpha, expected] : {Case{true, 1, 1, true},
                                                         {false, 1, 1, false},
                                                         {true, 0, 1, false},
                                                         {true, 1, 0, false},
                                                         {true, 0.01, 1, true}}) {
        // A new field for each case, so that a finger still down from one case cannot affect the
        // next.
        Playfield field;
        auto& parent = field.root.add<Group>();
        parent.alpha = parentAlpha;
        auto& box = parent.add<Rect>(40, 40);
        box.x = box.y = 50;
        box.isVisible = visible;
        box.alpha = alpha;
        bool touched = false;
        // The assignment is also the return value, so the box takes the touch it notes.
        box.onTouch([&](const TouchEvent&) { return touched = true; });
        field.touch(1, TouchPhase::BEGAN, {50, 50});
        EXPECT_EQ(touched, expected) << visible << " " << alpha << " " << parentAlpha;
    }
}

TEST(Input, FastSwipeIsFilledInSoNoStoneIsPassedOver) {
    Playfield field;
    int hits = 0;
    for (int i = 0; i < 10; ++i) {
        auto& stone = field.root.add<Circle>(7);  // the smallest stone is 14 across
        // The stones stand from x = 20 to x = 380, all inside the single move from 0 to 470.
        stone.x = 20 + i * 40;
        stone.y = 160;
        stone.onTouch([&hits, &stone](const TouchEvent& event) {
            // Leaves BEGAN alone, so a hit can only come from a point of the move.
            if (event.phase != TouchPhase::MOVED) return false;
            ++hits;
            // A stone counts once however many filled-in points fall on it, as it is gone after
            // the first. Nothing may use it after this line.
            stone.removeSelf();
            return true;
        });
    }
    field.touch(1, TouchPhase::BEGAN, {0, 160});
    field.touch(1, TouchPhase::MOVED, {470, 160});
    EXPECT_EQ(hits, 10);
}

TEST(Input, TapNeedsAStillFingerAndASecondQuickTapCountsTwo) {
    Playfield field;
    auto& button = field.root.add<Rect>(100, 100);
    button.x = button.y = 100;
    std::vector<int> taps;
    button.onTap([&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });
    field.tap({100, 100});
    field.run(100);
    // A tap 100 ms later and 5 away still belongs to the first and reports 2.
    field.tap({105, 100});
    // A second's rest keeps the last gesture apart from the two taps. That one moves 20 before it
    // lifts, so it adds nothing to the list.
    field.run(1000);
    field.touch(0, TouchPhase::BEGAN, {100, 100});
    field.touch(0, TouchPhase::MOVED, {120, 100});
    field.touch(0, TouchPhase::ENDED, {120, 100});
    EXPECT_EQ(taps, (std::vector<int>{1, 2}));
}

TEST(Input, FocusedObjectGetsTheFingerWhereverItGoes) {
    Playfield field;
    auto& knob = field.root.add<Rect>(20, 20);
    knob.x = knob.y = 50;
    std::vector<TouchPhase> phases;
    knob.onTouch([&](const TouchEvent& event) {
        // Focus is bound to this finger's id. Without it the knob, only 20 wide, would lose the
        // finger soon after it leaves 50, 50.
        if (event.phase == TouchPhase::BEGAN) field.engine.input().setFocus(&knob, event.id);
        phases.push_back(event.phase);
        return true;
    });
    field.touch(3, TouchPhase::BEGAN, {50, 50});
    field.touch(3, TouchPhase::MOVED, {300, 300});
    field.touch(3, TouchPhase::ENDED, {300, 300});
    // The way is 250 across and 250 down, about 353.6 long, cut into steps of at most MAX_STEP.
    // The number of steps is rounded up, and each gives one MOVED.
    const auto filledIn = static_cast<std::size_t>(std::ceil(std::hypot(250, 250) / Input::MAX_STEP));
    // One BEGAN, the filled-in moves and one ENDED, which adds no move because the finger lifts
    // where it already was.
    EXPECT_EQ(phases.size(), 1 + filledIn + 1);
    EXPECT_EQ(phases.back(), TouchPhase::ENDED);
}

TEST(Input, ObjectRemovingItselfOrItsWholeTreeInsideItsHandlerIsSafe) {
    Playfield field;
    auto& tree = field.root.add<Group>();
    auto& leaf = tree.add<Rect>(40, 40);
    leaf.x = leaf.y = 60;
    int after = 0;
    leaf.onTouch([&](const TouchEvent&) {
        // Destroys the leaf and its parent while the leaf's handler is still running. Returning
        // false then asks for the event to go up to a parent that no longer exists.
        field.root.clear();
        return false;
    });
    tree.onTouch([&](const TouchEvent&) { return ++after > 0; });
    field.touch(1, TouchPhase::BEGAN, {60, 60});
    field.frame();
    // The parent's handler must not run, neither during the touch nor in the frame after it.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(field.root.numChildren(), 0U);
}

}  // namespace
}  // namespace vorlan::test
