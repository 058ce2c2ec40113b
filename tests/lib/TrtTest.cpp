/*
 * Checks the tween runner: how it moves an object's values over time, and how its tweens are
 * scaled, paused, cancelled and completed. A test starts tweens on a small box, lets simulated
 * time pass and reads the box or counts callbacks. Time comes only from the engine's frames, so a
 * value in mid-tween is compared with a tolerance of about a frame, while end values must be
 * exact.
 */
#include "engine/display/Shapes.h"
#include "lib/Trt.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

class TrtTest : public ::testing::Test {
protected:
    Playfield field;
    // Needs the field's engine, so the field is declared before it.
    Trt trt{field.engine};
    Rect& box = field.root.add<Rect>(10, 10);
};

TEST_F(TrtTest, TimeScaleStretchesATweenAndAChangeActsWithoutAJump) {
    trt.timeScaleAll(0.5);
    // At half speed 1000 ms of play are 500 ms of tween, so x is 50. At full speed 400 ms more
    // bring it to 90: the time already played keeps its worth when the scale changes.
    trt.to(box, {.x = 100, .time = 1000ms});
    field.run(1000);
    EXPECT_NEAR(box.x, 50, 1);
    trt.timeScaleAll(1);
    field.run(400);
    EXPECT_NEAR(box.x, 90, 1);
    field.run(200);
    EXPECT_EQ(box.x, 100);
}

TEST_F(TrtTest, PausedTimeIsSkippedNeverCaughtUp) {
    auto handle = trt.to(box, {.x = 100, .time = 1000ms});
    field.run(500);
    const double halfway = box.x;
    handle.pause();
    field.run(5000);
    EXPECT_EQ(box.x, halfway);
    // The tween has 500 ms left. If the 5000 ms of the pause were caught up, the box would reach
    // 100 on the first frames after this.
    handle.resume();
    field.run(400);
    EXPECT_LT(box.x, 100);
    field.run(200);
    EXPECT_EQ(box.x, 100);
}

TEST_F(TrtTest, PauseAllLeavesLaterTweensRunning) {
    trt.to(box, {.x = 100, .time = 500ms});
    trt.pauseAll();
    auto& other = field.root.add<Rect>(10, 10);
    trt.to(other, {.x = 100, .time = 500ms});
    field.run(600);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(other.x, 100);
}

TEST_F(TrtTest, CancelUnlockedKeepsLockedDummyTimersThatStillPause) {
    int done = 0;
    trt.to(box, {.x = 100, .time = 300ms});
    // It changes no value and serves as a timer: 2500 ms after the start it calls back. The lock
    // keeps it through cancelUnlocked but not from pauseAll, so 3000 ms of pause bring no call.
    trt.to(box, {.time = 2500ms, .isLocked = true, .onComplete = [&](DisplayObject&) { ++done; }});
    trt.cancelUnlocked();
    EXPECT_EQ(trt.size(), 1U);
    trt.pauseAll();
    field.run(3000);
    EXPECT_EQ(done, 0);
    trt.resumeAll();
    field.run(2600);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box.x, 0);
}

TEST_F(TrtTest, CancelTypeCancelsThatTagOnlyAndRunsNoCallback) {
    int completed = 0;
    const auto count = [&](DisplayObject&) { ++completed; };
    trt.to(box, {.x = 10, .time = 100ms, .type = TWEEN_TYPE_BONUS, .onComplete = count});
    trt.to(box, {.y = 10, .time = 100ms, .type = TWEEN_TYPE_CHALLENGE, .onComplete = count});
    trt.to(box, {.alpha = 0.5, .time = 100ms, .onComplete = count});
    trt.cancelType(TWEEN_TYPE_BONUS);
    field.run(200);
    // The tween with the other tag and the one with no tag both complete; the cancelled one
    // neither moves the box nor calls back.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 10);
}

TEST_F(TrtTest, StartValuesAreReadWhenTheTweenIsMade) {
    trt.to(box, {.x = 100, .time = 100ms, .delay = 300ms});
    // Must not count: a tween that read its start after the delay would go from 80 and stand at 90
    // halfway.
    box.x = 80;
    field.run(350);
    EXPECT_NEAR(box.x, 50, 2);  // halfway from 0, where it was when the tween was made
}

TEST_F(TrtTest, OutBackOvershootsAndLandsExactly) {
    double highest = 0;
    trt.to(box, {.x = 100, .transition = Trt::easingNamed("outBack"), .time = 500ms});
    for (int i = 0; i < 40; ++i) {
        field.frame();
        highest = std::max(highest, box.x);
    }
    EXPECT_GT(highest, 100);
    EXPECT_EQ(box.x, 100);
    // Names without a curve of their own here give the linear one instead of a null pointer.
    EXPECT_EQ(Trt::easingNamed("outElastic"), &easing::linear);
    EXPECT_EQ(Trt::easingNamed("nonsense"), &easing::linear);
}

TEST_F(TrtTest, EndsOnItsEndValueExactly) {
    struct Case {
        double from;
        double to;
    };
    // Each end is missed by a rounding when it is reached as start + (end - start).
    for (auto [from, to] : {Case{0.7, 0.1}, {-3.3, 1.1}}) {
        // Set before the tween is made, since that is when the start value is read.
        box.x = from;
        trt.to(box, {.x = to, .time = 100ms});
        field.run(200);
        EXPECT_EQ(box.x, to) << from << " to " << to;
    }
}

TEST_F(TrtTest, RemovedObjectEndsItsTweenWithoutCallback) {
    int completed = 0;
    trt.to(box, {.x = 100, .time = 100ms, .onComplete = [&](DisplayObject&) { ++completed; }});
    field.frame();
    box.removeSelf();
    field.run(200);
    EXPECT_EQ(completed, 0);
    // The tween itself is dropped as well, not just silenced.
    EXPECT_EQ(trt.size(), 0U);
}

TEST_F(TrtTest, FractionListenerRunsAtMostOnceAFrameAndOnceMoreAtTheEnd) {
    struct Case {
        double fraction;
        int calls;
    };
    // Ten frames of 100 ms over a tween of 1000 ms.
    for (const auto [fraction, calls] : {Case{0.25, 4}, Case{0.05, 10}, Case{2, 0}}) {
        // At 0.05 two calls would be due in each frame of a tenth, but one is made, so ten in all.
        // A fraction of 2 is never reached, and then the end brings no call either.
        int heard = 0;
        bool isCompleteFirst = false;
        bool isComplete = false;
        // From the second case on the box already stands at 100. The tween still runs its full
        // time, and that is what the listener follows.
        trt.to(box, {.x = 100,
                     .time = 1000ms,
                     .onComplete = [&](DisplayObject&) { isComplete = true; },
                     .onFrac = Tween::Fraction{.fraction = fraction, .listener = [&](DisplayObject&) {
                                                   ++heard;
                                                   // Once true it stays true, so one late call among
                                                   // many is enough to fail the check below.
                                                   isCompleteFirst = isCompleteFirst || isComplete;
                                               }}});
        for (int frame = 0; frame < 10; ++frame) field.engine.step(100);
        EXPECT_EQ(heard, calls) << "fraction " << fraction;
        EXPECT_TRUE(isComplete) << "fraction " << fraction;
        EXPECT_FALSE(isCompleteFirst) << "the last call comes before the completion, fraction " << fraction;
    }
}

}  // namespace
}  // namespace vorlan::test
