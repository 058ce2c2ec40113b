/*
 * Stages one lesson at a time: showHow clears the state left by the previous one and calls the
 * lesson's own method, which launches obstacles, pauses all transitions, points at what matters
 * with a hand or a spotlight and then lets the player act. Progress is polled: waitClearScreen
 * looks at the camera's counts again and again and runs its callback once they sum to zero. These
 * waits hang on one hidden rectangle in the view's top layer, so they end with the view. Obstacles
 * and art are held through references that come back empty once the object is gone.
 */
#include "vorlan/business/HowToPlay.h"

#include "engine/Engine.h"
#include "engine/devices/Calendar.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/LaunchItem.h"

#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

constexpr int LAYER_TOP = 7;
/// The hand's fingertip lies this far up and left of its picture's centre.
constexpr Point HAND_OFFSET{21, 19};
constexpr Point TAP_HAND_OFFSET{20, 19};
constexpr Point DOUBLE_TAP_HAND_OFFSET{19, 19};
constexpr double TRAIL_ALPHA = 0.8;
// Pause between two looks at the field in waitClearScreen.
constexpr double CLEAR_CHECK_MS = 30;
// This makes 1040 ms, while the times that lesson 1 hands to sweep add up to 640. The long trail
// makes 1240 ms against lesson 2's 960.
constexpr double SHORT_TRAIL_MS = 4 * 160 + 5 * 80;
constexpr double LONG_TRAIL_MS = 4 * 160 + 7.5 * 80;

Point plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
/// `from` + k × (`from` − `back`): a point beyond the end of a stroke.
Point beyond(Point from, Point back, double k) {
    // With from.x = 100, back.x = 90 and k = 2 the result is 100 + 2 × 10 = 120, twice the last
    // step carried on in the same direction.
    return {from.x + k * (from.x - back.x), from.y + k * (from.y - back.y)};
}

Sequence handRun(std::string name, std::vector<int> frames, double time, int loops) {
    return Sequence{std::move(name), std::move(frames), time, loops};
}

}  // namespace

Point HowToPlay::Piece::at() const {
    const DisplayObject* alive = body.get();
    return alive ? Point{alive->x, alive->y} : Point{};
}

// A null obstacle gives an empty piece, so pieces_ still grows by one for each launch and the
// fixed indices in lessons 1 and 2 stay valid. Piece::get hands the raw pointer out only while the
// body reference holds.
HowToPlay::Piece HowToPlay::keep(Obstacle* obstacle) {
    Piece piece;
    if (!obstacle) return piece;
    piece.obstacle = obstacle;
    piece.body = Ref<DisplayObject>(obstacle->body());
    return piece;
}

void HowToPlay::showHow(const HowToPlayParams& params) {
    // Comes before anything is reset, as the end of an earlier lesson's chain could otherwise call
    // sweepLoop in the middle of the new one.
    TRT_CANCEL.cancel();
    NUM_TIME_STARTED = game_.calendar.now();
    camera_ = params.camera;
    onComplete_ = params.onComplete;
    lesson_ = params.numID;
    pieces_.clear();
    // Only the references are dropped; the objects stay with the view they were added to.
    // spotlight then makes a new sprite instead of reusing one from the old view.
    imgFocus.reset();
    imgHand.reset();
    imgTrail.reset();
    if (!camera_) return;
    // An invisible rectangle that serves as a clock: after and waitClearScreen run transitions on
    // it that change nothing, for the sake of their completion call.
    auto& timer = camera_->layer(LAYER_TOP).add<Rect>(1, 1);
    timer.x = -100;
    timer.y = -100;
    timer.alpha = 0;
    RCT_EMPTY = Ref<Rect>(timer);
    switch (lesson_) {
    case 1: showHow1(); break;
    case 2: showHow2(); break;
    case 3: showHow3(); break;
    case 4: showHow4(); break;
    default: showHow5(); break;
    }
}

// Launches a block that can't be touched yet; lessons 1, 2 and 4 turn isTouchable on later.
// `spawner_` is a reference to the owner's pointer, so the check sees its value at the time of the
// launch.
HowToPlay::Piece HowToPlay::ice(ValueSpec ring, double time, double delay) {
    if (!spawner_ || !camera_) return {};
    LaunchItem item{.row = {.kind = ROW_ICE,
                            .gap = ValueSpec::of(3000),
                            .time = ValueSpec::of(time),
                            .size = ValueSpec::of(2),
                            .position = ring},
                    .camera = camera_,
                    .pOld = ValueSpec::of(1),
                    .pOldLaunched = 1,
                    .currentGroup = 1,
                    .isTouchable = false,
                    .numDelay = delay,
                    .isPowerup = false,
                    .easing = "outSine"};
    return keep(spawner_->lessonParticle(item));
}

HowToPlay::Piece HowToPlay::ship(ValueSpec point, int size, double delay) {
    if (!spawner_ || !camera_) return {};
    LaunchItem item{.row = {.kind = ROW_ICE,
                            .gap = ValueSpec::of(3000),
                            .time = ValueSpec::of(25000),
                            .size = ValueSpec::of(size),
                            .position = point},
                    .camera = camera_,
                    .pOld = ValueSpec::of(1),
                    .pOldLaunched = 1,
                    .currentGroup = 1,
                    .isTouchable = false,
                    .numDelay = delay};
    return keep(spawner_->lessonSpaceship(item));
}

// Touchability is a parameter here because lesson 4 launches its first planet out of reach and its
// second one live from the start.
HowToPlay::Piece HowToPlay::planet(ValueSpec ring, double time, double delay, bool isTouchable) {
    if (!spawner_ || !camera_) return {};
    LaunchItem item{.row = {.kind = ROW_ICE, .time = ValueSpec::of(time), .position = ring},
                    .camera = camera_,
                    .currentGroup = 1,
                    .isTouchable = isTouchable,
                    .numDelay = delay};
    return keep(spawner_->lessonUntouchable(item));
}

// Fractions of a millisecond are cut off. With the timer gone `then` is dropped silently, which
// ends a lesson whose view has been removed.
void HowToPlay::after(double ms, std::function<void()> then) {
    Rect* timer = RCT_EMPTY.get();
    if (!timer) return;
    game_.trt.to(*timer, {.time = Ms(static_cast<std::int64_t>(ms)),
                          .onComplete = [then = std::move(then)](DisplayObject&) { then(); }});
}

bool HowToPlay::isFieldClear() const {
    return !camera_ || camera_->counts.sum() == 0;
}

// Checks at once and, while obstacles are left, calls itself again through the timer. On a field
// already clear `then` runs inside this very call, so callers must have everything ready before
// they make it.
void HowToPlay::waitClearScreen(std::function<void()> then) {
    if (isFieldClear()) {
        // Restarting the clock here gives a wait begun inside `then` its full time again.
        NUM_TIME_STARTED = game_.calendar.now();
        then();
        return;
    }
    // Past the limit `then` is dropped and no further check is scheduled, so the lesson doesn't go
    // on from here.
    if (game_.calendar.now() - NUM_TIME_STARTED > NUM_MAX_SECONDS) {
        camera_->doGameOver(false);
        return;
    }
    Rect* timer = RCT_EMPTY.get();
    if (!timer) return;
    game_.trt.to(*timer, {.time = Ms(static_cast<std::int64_t>(CLEAR_CHECK_MS)),
                          .isLocked = true,
                          .onComplete = [this, then = std::move(then)](DisplayObject&) { waitClearScreen(then); }});
}

// Finds or makes the one spotlight and sets it to its starting state, large and invisible. The
// caller shrinks it and fades it in, so that the light closes in on the point.
Sprite& HowToPlay::spotlight(Point at) {
    Sprite* focus = imgFocus.get();
    if (!focus) {
        focus = &camera_->layer(LAYER_TOP).add<Sprite>(infoUtilUi::SPOTLIGHT);
        imgFocus = Ref<Sprite>(*focus);
    }
    focus->x = at.x;
    focus->y = at.y;
    focus->xScale = focus->yScale = 10;
    focus->alpha = 0;
    return *focus;
}

void HowToPlay::handOut() {
    if (DisplayObject* hand = imgHand.get()) game_.trt.chain(*hand).to({.alpha = 0, .time = 300ms});
}

void HowToPlay::finishWith(std::function<void()> then) {
    waitClearScreen(std::move(then));
}

// The pause lets the demonstration be seen before touches count. `pieces` is captured by reference
// and must outlive the pause: the lessons pass the member pieces_, not a local list.
void HowToPlay::freeAll(std::vector<Piece>& pieces, double afterPauseMs, bool withTaps) {
    after(afterPauseMs, [this, &pieces, withTaps] {
        camera_->listeningTouchEvents(true, true, withTaps);
        for (const Piece& piece : pieces) {
            if (Obstacle* obstacle = piece.get()) obstacle->isTouchable = true;
        }
    });
}

// sweepLoop reads both lists by the same index, so `times` must be at least as long as `points`,
// and neither may be empty. A long sweep also needs a fifth point. The lists are kept in members
// because each round reads them again.
void HowToPlay::sweep(std::vector<Point> points, std::vector<double> times, bool isLong) {
    sweepPoints_ = std::move(points);
    sweepTimes_ = std::move(times);
    isLongSweep_ = isLong;
    Group& top = camera_->layer(LAYER_TOP);

    // The trail outlasts the hand's sweep, so that its tail fades behind the finger.
    const double trailTime = isLong ? LONG_TRAIL_MS : SHORT_TRAIL_MS;
    auto& trail = top.add<Sprite>(
        infoUtilUi::SHEET,
        std::vector{Sequence::run("trail", isLong ? infoUtilUi::CIRCLE_TRAIL : infoUtilUi::SWIPE_TRAIL, trailTime, 1)});
    trail.alpha = TRAIL_ALPHA;
    if (isLong) {
        // Index 0 is the run-up, so index 4 is the last of lesson 2's first four blocks, and the
        // circle is placed by it.
        trail.x = sweepPoints_[4].x;
        trail.y = sweepPoints_[4].y;
    } else {
        const Point first = sweepPoints_.front();
        const Point last = sweepPoints_.back();
        trail.anchorX = 0;
        trail.anchorY = 0;
        trail.x = first.x;
        trail.y = first.y;
        // atan2 gives radians and is turned into degrees: from (10, 20) to (10, 120) it is
        // atan2(100, 0), which makes 90.
        trail.rotation = std::atan2(last.y - first.y, last.x - first.x) * 180 / std::numbers::pi;
        // Fits the drawn stroke, not the whole picture, to the distance: a stroke 50 long and
        // points 100 apart would give 2.
        trail.xScale = std::hypot(last.x - first.x, last.y - first.y) /
                       (infoUtilUi::SWIPE_STROKE_TO - infoUtilUi::SWIPE_STROKE_FROM);
    }
    trail.pause();
    imgTrail = Ref<Sprite>(trail);

    auto& hand = top.add<Sprite>(infoUtilUi::SHEET, std::vector{handRun("press", {14, 15}, 700, 1)});
    hand.alpha = 0;
    const Point start = plus(sweepPoints_.front(), HAND_OFFSET);
    hand.x = start.x;
    hand.y = start.y;
    imgHand = Ref<DisplayObject>(hand);
    sweepLoop(true);
}

// Builds one round as a chain on the hand, whose last step calls this again, until the field is
// clear or the hand or trail is gone.
void HowToPlay::sweepLoop(bool isFirst) {
    auto* hand = dynamic_cast<Sprite*>(imgHand.get());
    Sprite* trail = imgTrail.get();
    if (!hand || !trail) return;
    if (isFieldClear()) {
        endSweep();
        return;
    }
    Chain demo = game_.trt.chain(*hand);
    if (isFirst) {
        // The loop starts, unseen, where a sweep ends, so that the hand first shows after a whole turn-around and
        // the frozen field has been seen for a moment on its own.
        const Point end = plus(sweepPoints_.back(), HAND_OFFSET);
        demo.to({.x = end.x, .y = end.y, .time = Ms(static_cast<std::int64_t>(sweepTimes_.back()))});
    } else {
        const Point start = plus(sweepPoints_.front(), HAND_OFFSET);
        // Jumps back in 0 ms while the hand is still invisible, so the return isn't seen.
        demo.to({.x = start.x, .y = start.y, .time = 0ms});
        demo.to({.alpha = 1, .time = 200ms, .delay = isLongSweep_ ? 0ms : 200ms});
        demo.then([hand, trail] {
            trail->pause();
            hand->setFrame(1);
            hand->play();
        });
        // The press shows for 500 ms before the trail starts. The first leg leads to where the
        // hand already is, so the hand rests through that leg's 160 ms as well.
        demo.wait(500ms).then([trail] {
            trail->setFrame(1);
            trail->play();
        });
        for (std::size_t i = 0; i < sweepPoints_.size(); ++i) {
            const Point to = plus(sweepPoints_[i], HAND_OFFSET);
            demo.to({.x = to.x, .y = to.y, .time = Ms(static_cast<std::int64_t>(sweepTimes_[i]))});
        }
    }
    if (isLongSweep_) {
        demo.to({.alpha = 0, .time = 200ms, .delay = 200ms});
    } else {
        demo.wait(300ms).then([hand] { hand->setFrame(1); }).to({.alpha = 0, .time = 200ms, .delay = 300ms});
    }
    demo.then([this, hand] {
        hand->pause();
        sweepLoop(false);
    });
    // Stored anew each round, so that endSweep and showHow cancel the round now running and not an
    // earlier one.
    TRT_CANCEL = demo;
}

// Reached from sweepLoop and from the lesson's own wait, whichever sees the clear field first; a
// second call only fades to 0 again.
void HowToPlay::endSweep() {
    TRT_CANCEL.cancel();
    if (Sprite* trail = imgTrail.get()) trail->alpha = 0;
    handOut();
}

void HowToPlay::showHow1() {
    for (int ring : {17, 19, 21, 23}) pieces_.push_back(ice(ValueSpec::of(ring), 3000));
    after(950, [this] {
        game_.trt.pauseAll();
        // The placeholder keeps index 0 for the run-up, which can be worked out only once the
        // blocks are in at 1 to 4. The run-out becomes 5, which makes six points for six times.
        std::vector<Point> points{{}};
        for (const Piece& piece : pieces_) points.push_back(piece.at());
        points[0] = beyond(points[1], points[2], 2);
        points.push_back(beyond(points[4], points[3], 2));
        sweep(points, {160, 80, 80, 80, 80, 160}, false);
        freeAll(pieces_, 1500, true);
        // The paused transitions are resumed only once the field is clear, so the blocks hold
        // still while the player tries.
        waitClearScreen([this] {
            endSweep();
            game_.trt.resumeAll();
            finishWith(onComplete_);
        });
    });
}

void HowToPlay::showHow2() {
    for (int ring : {12, 16, 20, 24}) pieces_.push_back(ice(ValueSpec::of(ring), 3000));
    // These three fly more slowly: at 1200 ms they have used 24, 22 and 21 percent of their flight
    // time against 40 for the first four, so they stand apart and get a second stroke.
    pieces_.push_back(ice(ValueSpec::of(1), 5000));
    pieces_.push_back(ice(ValueSpec::of(24), 5400));
    pieces_.push_back(ice(ValueSpec::of(23), 5800));
    after(1200, [this] {
        game_.trt.pauseAll();
        std::vector<Point> blocks;
        for (const Piece& piece : pieces_) blocks.push_back(piece.at());
        std::vector<Point> points{beyond(blocks[0], blocks[1], 2), blocks[0], blocks[1], blocks[2], blocks[3]};
        // The turning point between the two strokes. With it the list has ten points, one for each
        // time below: run-up, four blocks, turn, three blocks, run-out.
        points.push_back(beyond(blocks[3], blocks[2], 1.6));
        points.insert(points.end(), {blocks[4], blocks[5], blocks[6]});
        points.push_back(beyond(blocks[6], blocks[5], 1));
        sweep(points, {160, 80, 80, 80, 80, 160, 80, 80, 80, 80}, true);
        freeAll(pieces_, 1700, true);
        waitClearScreen([this] {
            endSweep();
            game_.trt.resumeAll();
            finishWith(onComplete_);
        });
    });
}

void HowToPlay::showHow3() {
    const Constants& screen = game_.constants;
    Sprite& focus = spotlight({screen.LEFT + 72, screen.TOP + 7});
    game_.trt.chain(focus)
        .to({.xScale = 4, .yScale = 4, .alpha = 0.8, .transition = easing::outExpo, .time = 500ms, .delay = 500ms})
        .to({.alpha = 0, .time = 200ms, .delay = 300ms})
        .then([this] {
            pieces_.push_back(ship(ValueSpec::of(6), 3));
            after(1000, [this] {
                game_.trt.pauseAll();
                Obstacle* spaceship = pieces_.empty() ? nullptr : pieces_.front().get();
                if (spaceship && spawner_) spawner_->startShot(*spaceship);
                auto& hand = camera_->layer(LAYER_TOP).add<Sprite>(infoUtilUi::SHEET,
                                                                   std::vector{handRun("tap", {14, 15}, 400, 0)});
                const Point at = plus(pieces_.empty() ? Point{} : pieces_.front().at(), TAP_HAND_OFFSET);
                hand.x = at.x;
                hand.y = at.y;
                hand.alpha = 0;
                hand.play();
                imgHand = Ref<DisplayObject>(hand);
                // Touches are let in only when the hand is fully visible, whereas the wait below
                // starts at once.
                game_.trt.chain(hand).to({.alpha = 1, .time = 200ms}).then([this] {
                    if (Obstacle* target = pieces_.empty() ? nullptr : pieces_.front().get()) {
                        target->isTouchable = true;
                    }
                    camera_->listeningTouchEvents(true, false, true);
                });
                waitClearScreen([this] {
                    handOut();
                    game_.trt.resumeAll();
                    finishWith(onComplete_);
                });
            });
        });
}

void HowToPlay::showHow4() {
    pieces_.push_back(planet(ValueSpec::of(10), 2000, 0, false));
    after(2000, [this] {
        const Constants& screen = game_.constants;
        game_.trt.pauseAll();
        // Copied once, so the spotlight's second stop and the hand keep to the same place even if
        // the planet's body goes in between.
        const Point target = pieces_.empty() ? Point{} : pieces_.front().at();
        Sprite& focus = spotlight({screen.RIGHT - 42, screen.TOP + 10});
        game_.trt.chain(focus)
            .to({.xScale = 6, .yScale = 6, .alpha = 0.8, .transition = easing::outExpo, .time = 500ms})
            .to({.alpha = 0, .time = 200ms, .delay = 300ms})
            .to({.x = target.x, .y = target.y, .xScale = 10, .yScale = 10, .time = 0ms})
            .to({.xScale = 4, .yScale = 4, .alpha = 0.8, .transition = easing::outExpo, .time = 500ms, .delay = 100ms})
            .to({.alpha = 0, .time = 200ms, .delay = 300ms})
            .then([this, target] {
                auto& hand = camera_->layer(LAYER_TOP).add<Group>();
                auto& fingers = hand.add<Sprite>(infoUtilUi::SHEET, std::vector{handRun("warn", {14, 15}, 1500, 0)});
                fingers.play();
                hand.add<Sprite>(infoUtilUi::HAND_THIRD);
                hand.x = target.x + HAND_OFFSET.x;
                hand.y = target.y + HAND_OFFSET.y;
                hand.alpha = 0;
                imgHand = Ref<DisplayObject>(hand);
                // Unlike the other lessons, this one lets the field move again by itself, after
                // 200 + 1000 ms, without waiting for it to be cleared.
                game_.trt.chain(hand).to({.alpha = 1, .time = 200ms}).wait(1000ms).then([this] {
                    if (Obstacle* first = pieces_.empty() ? nullptr : pieces_.front().get()) first->isTouchable = true;
                    handOut();
                    game_.trt.resumeAll();
                    camera_->listeningTouchEvents(true, true, false);
                    // The second planet comes after the demonstration and is one to keep off at once.
                    pieces_.push_back(planet(ValueSpec::between(1, 24), 3000, 2000, true));
                    for (int g = 1; g <= 3; ++g) {
                        const int s = static_cast<int>(game_.random.draw(11, 24));
                        for (int j = 1; j <= 3; ++j) {
                            // Takes the three rings after s, wrapping from 24 to 1: with s = 23
                            // they are 24, 1 and 2.
                            const int ring = (s + j - 1) % 24 + 1;
                            // Groups follow 1500 ms apart and their blocks 20 ms apart, so the
                            // third block of the second group waits 1500 + 40 = 1540 ms.
                            Piece block = ice(ValueSpec::of(ring), 5000, (g - 1) * 1500 + (j - 1) * 20);
                            if (Obstacle* made = block.get()) made->isTouchable = true;
                            pieces_.push_back(block);
                        }
                    }
                    finishWith(onComplete_);
                });
            });
    });
}

void HowToPlay::showHow5() {
    const Constants& screen = game_.constants;
    camera_->setActiveStar(false);
    Sprite& focus = spotlight({screen.LEFT + 18, screen.TOP + 10});
    game_.trt.chain(focus)
        .to({.xScale = 4, .yScale = 4, .alpha = 0.8, .transition = easing::outExpo, .time = 500ms, .delay = 500ms})
        .to({.alpha = 0, .time = 200ms, .delay = 300ms})
        .then([this] {
            camera_->setActiveStar(false);
            // The delays run from 0 to 700 ms, so the last block is due before the field freezes
            // at 1000 ms.
            for (int k = 0; k < 15; ++k) pieces_.push_back(ice(ValueSpec::between(11, 24), 3000, 50.0 * k));
            pieces_.push_back(ship(ValueSpec::between(1, 20), 2));
            after(1000, [this] {
                game_.trt.pauseAll();
                camera_->setActiveStar(false);
                std::vector<int> frames{14, 15, 14, 15};
                // Adds nine copies of frame 14. With thirteen frames in 1700 ms, the two quick
                // changes to 15 are followed by a rest of about 1.2 s.
                frames.insert(frames.end(), 9, 14);
                auto& hand = camera_->layer(LAYER_TOP).add<Sprite>(infoUtilUi::SHEET,
                                                                   std::vector{handRun("doubleTap", frames, 1700, 0)});
                const Vector2D centre = camera_->getTarget();
                hand.x = centre.x + DOUBLE_TAP_HAND_OFFSET.x;
                hand.y = centre.y + DOUBLE_TAP_HAND_OFFSET.y;
                hand.alpha = 0;
                hand.play();
                imgHand = Ref<DisplayObject>(hand);
                // The star is kept off through the spotlight and the launch and comes on only when
                // the hand is in full view.
                game_.trt.chain(hand).to({.alpha = 1, .time = 200ms}).then([this] { camera_->setActiveStar(true); });
                waitClearScreen([this] {
                    handOut();
                    game_.trt.resumeAll();
                    // This second wave isn't kept in pieces_, since no later step freezes it or
                    // makes it touchable.
                    for (int k = 0; k < 15; ++k) ice(ValueSpec::between(11, 24), 11000, 100.0 * k);
                    for (int k = 1; k <= 5; ++k) ship(ValueSpec::between(1, 20), 1, 1000.0 * k);
                    // Waits here instead of through finishWith because the star has to be switched
                    // off before the lesson reports its end.
                    waitClearScreen([this] {
                        camera_->setActiveStar(false);
                        if (onComplete_) onComplete_();
                    });
                });
            });
        });
}

}  // namespace vorlan
