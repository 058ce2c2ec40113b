/*
 * Checks the scroller that moves a list under the finger, lets it glide after a flick, springs it
 * back from past an end and draws its bar. ListField builds the list, its holder and the scroller
 * on a simulated screen; a test then places the list or sends touches, lets frames pass and reads
 * the position. Motion advances only with these frames, so their number and order decide the
 * values expected.
 */
#include "engine/display/Shapes.h"
#include "lib/Scroll.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// A list of one tall row, its top at the window's top, scrolling with the mask on a 480 x 320 screen unless told
/// otherwise. It moves inside a holder that stands still and takes the touches and the bar, as the screens' lists do.
struct ListField {
    explicit ListField(double height, bool isWithMask = true, int screenWidth = 960, int screenHeight = 640)
        : field(screenWidth, screenHeight),
          scroller(field.engine, {.target = &list, .source = &holder, .isWithMask = isWithMask}) {
        // Anchored at its top left corner, the row hangs down from the list's origin, so list.y is
        // also the y of the row's top.
        auto& row = list.add<Rect>(480, height);
        row.anchorX = 0;
        row.anchorY = 0;
        list.y = scroller.topDistance();
        field.frame();
    }

    // Members are built in the order declared, and the scroller's initialiser needs the engine,
    // the list and the holder, so it stays last.
    Playfield field;
    Group& holder = field.root.add<Group>();
    Group& list = holder.add<Group>();
    Scroller scroller;
};

TEST(Scroll, AShortListStaysOffAndATallOneTakesTouches) {
    struct Case {
        double height;
        bool isOn;
    };
    // The visible area is 320 high: a list must be taller than 260 to scroll.
    for (auto [height, isOn] : {Case{200, false}, {260, false}, {261, true}, {1000, true}}) {
        ListField list(height);
        // Passing false switches the list on, provided it is tall enough; passing true below
        // switches it off at once, with no frame in between.
        list.scroller.turnOff(false);
        list.field.run(2000);
        EXPECT_EQ(list.scroller.isOn(), isOn) << height;
        EXPECT_EQ(list.scroller.bar()->alpha, isOn ? 1 : 0) << height;
        list.scroller.turnOff(true);
        EXPECT_FALSE(list.scroller.isOn()) << height;
        EXPECT_EQ(list.scroller.bar()->alpha, 0) << height;
    }
}

TEST(Scroll, TheBarRunsAlongTheListsWindowFromEndToEndAndStaysInItPastAnEnd) {
    struct Case {
        const char* what;
        double height;
        bool isWithMask;
        int width, screenHeight;
    };
    for (auto [what, height, isWithMask, width, screenHeight] :
         {Case{"a short masked list at 3:2", 300, true, 960, 640},
          {"a long masked list at 3:2", 2000, true, 960, 640},
          {"a short masked list at 20:9", 225, true, 1600, 720},
          {"a long plain list at 20:9", 7000, false, 1600, 720}}) {
        ListField list(height, isWithMask, width, screenHeight);
        const Scroller& scroller = list.scroller;
        // The list's window: from where its top rests at its top end, as tall as the part of it that is seen.
        const double windowTop = scroller.topDistance();
        const double windowBottom = windowTop + scroller.visibleHeight();
        const auto barAt = [&] { return list.scroller.bar()->stageBounds(); };
        list.scroller.turnOff(false);
        list.field.run(2000);
        EXPECT_NEAR(barAt().yMin, windowTop, 1e-9) << what << ", at the top end";
        EXPECT_DOUBLE_EQ(barAt().xMax, list.field.engine.stage().visibleArea().xMax) << what;

        // Puts the list 30 points past its bottom end. Switching it on starts the spring back, and
        // one frame later 20 of the 30 points are left, so the bar is measured while the list is
        // still stretched.
        list.list.y = scroller.topDistance() - scroller.scrollRange() - 30;
        list.scroller.turnOff(false);
        list.field.frame();
        EXPECT_NEAR(barAt().yMax, windowBottom, 1e-9) << what << ", stretched past the bottom end";
        list.field.run(2000);
        EXPECT_NEAR(barAt().yMax, windowBottom, 1e-9) << what << ", at the bottom end";

        list.list.y = scroller.topDistance() + 30;
        list.scroller.turnOff(false);
        list.field.frame();
        EXPECT_NEAR(barAt().yMin, windowTop, 1e-9) << what << ", stretched past the top end";
    }
}

TEST(Scroll, ADragInsideTheRangeFollowsTheFingerExactly) {
    ListField list(1000);
    list.scroller.turnOff(false);
    const double start = list.list.y;
    list.field.touch(0, TouchPhase::BEGAN, {100, 250});
    for (double y = 245; y >= 150; y -= 5) {
        list.field.touch(0, TouchPhase::MOVED, {100, y});
        list.field.frame();
    }
    list.field.frame();
    // The finger went up from 250 to 150 and took the list along point for point; the tolerance
    // only covers the rounding of the small steps.
    EXPECT_NEAR(list.list.y, start - 100, 1e-9);
}

TEST(Scroll, PastTheTopTheListFollowsEverLessAndNeverBeyondFiftyPoints) {
    ListField list(1000);
    list.scroller.turnOff(false);
    list.field.touch(0, TouchPhase::BEGAN, {100, 150});
    double previous = 0;
    for (double y = 152; y <= 450; y += 2) {
        list.field.touch(0, TouchPhase::MOVED, {100, y});
        list.field.frame();
        const double overshoot = list.scroller.position();
        EXPECT_GE(overshoot, previous - 1e-9) << "finger at " << y;
        EXPECT_LE(overshoot, Scroller::BOUNCE_HEIGHT) << "finger at " << y;
        previous = overshoot;
    }
    // The bounds inside the loop would also hold for a list that stood still, so this asks that
    // 300 points of finger travel stretch it by more than 20.
    EXPECT_GT(previous, 20);
}

TEST(Scroll, ASpringBackClosesAThirdEachStepAndArrivesAtRest) {
    for (double overshoot : {30.0, -30.0}) {
        ListField list(1000);
        // Position 0 is the top end; the bottom end is minus the height that does not fit into the
        // window.
        const double end = overshoot > 0 ? 0 : -(1000 - list.scroller.visibleHeight());
        list.list.y = list.scroller.topDistance() + end + overshoot;
        list.scroller.turnOff(false);
        list.field.frame();
        // One step takes 30 points to 20, the next to about 13.3.
        EXPECT_NEAR(list.scroller.position() - end, overshoot * 2 / 3, 1e-9);
        list.field.frame();
        EXPECT_NEAR(list.scroller.position() - end, overshoot * 4 / 9, 1e-9);
        list.field.run(2000);
        // Closing by thirds alone comes ever nearer without arriving, so the exact comparison asks
        // for a final step onto the end itself.
        EXPECT_EQ(list.scroller.position(), end) << overshoot;
        EXPECT_EQ(list.scroller.velocity(), 0) << overshoot;
        EXPECT_FALSE(list.scroller.isMoving()) << overshoot;
    }
}

TEST(Scroll, AFlickGlidesSlowsAndComesToAnExactStop) {
    ListField list(3000);
    list.scroller.turnOff(false);
    list.field.touch(0, TouchPhase::BEGAN, {100, 250});
    list.field.frame();
    list.field.touch(0, TouchPhase::MOVED, {100, 230});
    list.field.frame();
    list.field.touch(0, TouchPhase::ENDED, {100, 230});
    const double released = list.list.y;
    // The finger made 20 points between two frames, which counts as 20 times 15 points a second;
    // upward is negative.
    EXPECT_EQ(list.scroller.velocity(), -300);
    list.field.frame();
    EXPECT_NEAR(list.scroller.velocity(), -300 + 100.0 / 15, 1e-9);
    list.field.run(5000);
    EXPECT_EQ(list.scroller.velocity(), 0);
    EXPECT_FALSE(list.scroller.isMoving());
    // 300 points a second, slowing by 100/15 a step for 45 steps of 1/15 s each: about 440 points of glide.
    EXPECT_NEAR(list.list.y, released - 440, 15);
}

TEST(Scroll, SwitchingTheListOnOrOffStopsAGlideWhereItIs) {
    for (const bool off : {false, true}) {
        ListField list(3000);
        list.scroller.turnOff(false);
        list.field.touch(0, TouchPhase::BEGAN, {100, 250});
        list.field.frame();
        list.field.touch(0, TouchPhase::MOVED, {100, 230});
        list.field.frame();
        list.field.touch(0, TouchPhase::ENDED, {100, 230});
        list.field.frame();
        // The list must be gliding here, or standing still afterwards would prove nothing.
        ASSERT_LT(list.scroller.velocity(), 0);
        // As a screen does when it puts a new list in place of the old one.
        list.scroller.turnOff(off);
        const double placed = list.list.y;
        list.field.run(2000);
        EXPECT_EQ(list.list.y, placed) << (off ? "off" : "on");
        EXPECT_EQ(list.scroller.velocity(), 0) << (off ? "off" : "on");
    }
}

TEST(Scroll, RowsAddedDuringAMotionCountFromTheNextTouch) {
    ListField list(400);
    list.scroller.turnOff(false);
    const double range = list.scroller.scrollRange();
    auto& more = list.list.add<Rect>(480, 600);
    more.anchorX = 0;
    more.anchorY = 0;
    more.y = 400;
    // The range measured earlier stays in force, so a row added meanwhile is left out. The tap
    // measures again: the list has grown from 400 to 1000, and the range by the same 600.
    EXPECT_EQ(list.scroller.scrollRange(), range);
    list.field.tap({100, 150});
    EXPECT_EQ(list.scroller.scrollRange(), range + 600);
}

TEST(Scroll, ARemovedListStopsTheMotion) {
    ListField list(1000);
    list.list.y += 30;
    list.scroller.turnOff(false);
    list.field.frame();
    // The list is springing back from 30 points past its top when it goes, and the next frame must
    // end that motion. From here on the test asks the scroller only.
    list.list.removeSelf();
    list.field.frame();
    EXPECT_FALSE(list.scroller.isMoving());
}

}  // namespace
}  // namespace vorlan::test
