/*
 * Runs a bonus wave: obstacles fly out of a tunnel one at a time and score more the sooner they
 * are touched, until one gets past. After create() and a short delay the wave loops through
 * joltTunnel(), spawnObstacle(), launchObstacle() and hitObstacle(), whose shatter animation
 * starts the next jolt. An obstacle left alone goes through openWindow() to endBonus(), which adds
 * the total to the run's score and hides the overlay. These steps share the obstacle through
 * flight_, and isOver_ closes the loop. Time scale and music pitch are changed for the whole game
 * and put back in willHide().
 */
#include "vorlan/controller/scenes/bonus/Bonus.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/widgets/PushButton.h"
#include "lib/Trt.h"
#include "sheets/infoButtons.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Util.h"
#include "vorlan/entities/Nebula.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

// The tag on the wave's own tweens, by which endBonus() cancels them together. Transitions made
// through engine.transition() do not carry it and run on past that call.
constexpr int TAG = TWEEN_TYPE_BONUS;
constexpr Point CENTRE{240, 160};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr int RAYS = 8;
constexpr int STREAKS = 60;
// The cycle stops shrinking here, in milliseconds. At 500 an obstacle has 100 ms of approach and a
// window of 200 ms before slow motion stretches it.
constexpr double MIN_CYCLE = 500;
constexpr double CYCLE_STEP = 50;
constexpr int MAX_BANNER_HITS = 25;
/// The countdown ring is shown for at least one frame, however short the window.
constexpr double MIN_RING_MS = 1000.0 / 60;
/// The moment between the wave's opening and its title.
constexpr Ms START_DELAY = 100ms;
// Also paces the wave, since the next jolt waits for the shatter animation to end.
constexpr double SHATTER_MS = 500;

// Rounds to the nearest millisecond instead of cutting off, so a product that lands just under a
// whole number, such as 329.9999, still gives 330.
Ms ms(double value) {
    return Ms(static_cast<std::int64_t>(std::lround(value)));
}

// Brightens or darkens a colour, with each channel capped at 1: 0.8 times 1.6 would be 1.28 and
// becomes 1. The result is opaque whatever alpha came in.
Color scaled(Color c, double k) {
    return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k), 1};
}

}  // namespace

/// The obstacle in flight and what its window needs.
struct Bonus::Flight {
    // The display objects are held through Ref and tested at each use, because the outer group is
    // removed when its shatter ends while a callback may still hold this record.
    Ref<Group> outer;
    Ref<Group> inner;
    Ref<Sprite> body;
    Ref<Sprite> overlay;
    Ref<Sprite> ring;
    bool isAsteroid = true;
    double window = 0;
    double windowStart = 0;
    Point exit;
    TweenHandle move;
    ChainHandle spin;
    bool isRingRunning = false;
    bool isShattering = false;
};

// Takes the share of the window already used and gives points in steps of ten. A touch at once (0)
// gives 400, a quarter of the way 300, and the very end (1) gives 0; anything later is held at 0
// and never costs points.
int Bonus::pointsFor(double e) {
    return 10 * std::max(0, static_cast<int>(std::floor(40 * (1 - e) + 0.5)));
}

void Bonus::create(const std::any& params) {
    // Params of another type leave params_ at its defaults, so the code below tests the camera
    // before using it.
    if (const auto* given = std::any_cast<BonusParams>(&params)) params_ = *given;
    game_.engine.onSystem(lifetime(), [this](SystemInput event) {
        if (event != SystemInput::SUSPEND) return;
        // Once the wave is over its panel has nothing left to hold: the run itself pauses, over the wave's end.
        if (isOver_) {
            game_.util.pauseRun();
        } else {
            openPausePanel();
        }
    });
    // Milliseconds for the first obstacle's cycle, shorter in higher groups: group 3 starts at
    // 1700.
    cycleTime_ = 2000 - 100.0 * game_.controller.ai.getGroup();
    pause_ = std::make_unique<PausePanel>(
        game_, view(),
        PausePanelSpec{.tag = TAG,
                       .status = STATUS_BONUS,
                       .startScale = 0.01,
                       .onPause =
                           [this] {
                               // The shatter and the ring are sprite animations, not tweens, so
                               // they are held here one by one. The two flags matter on resume:
                               // without them play() would start a ring whose window has not
                               // opened yet.
                               if (!flight_) return;
                               if (Sprite* body = flight_->body.get(); body && flight_->isShattering) body->pause();
                               if (Sprite* ring = flight_->ring.get(); ring && flight_->isRingRunning) ring->pause();
                           },
                       .onResume =
                           [this] {
                               // The flag is cleared before the new wait, so one held start leads
                               // to one new timer. If the panel opens again within that wait, the
                               // timer sets the flag once more.
                               if (isStartOwed_) {
                                   isStartOwed_ = false;
                                   awaitStart();
                               }
                               if (!flight_) return;
                               if (Sprite* body = flight_->body.get(); body && flight_->isShattering) body->play();
                               if (Sprite* ring = flight_->ring.get(); ring && flight_->isRingRunning) ring->play();
                           },
                       .isOver = [this] { return isOver_; }});

    const Constants& screen = game_.constants;
    // Tunnel and obstacles share this group, apart from the HUD, so endBonus() can take them all
    // away with one flag.
    base_ = &view().add<Group>();
    buildTunnel();

    hud_ = &view().add<Group>();
    title_ = &hud_->add<Text>(game_.i18n.getString("waveBonus"),
                              TextStyle{.size = 35, .color = WHITE, .align = TextAlign::CENTER});
    title_->x = CENTRE.x;
    title_->y = CENTRE.y;
    title_->xScale = title_->yScale = 0.01;
    banner_ = &hud_->add<Text>("", TextStyle{.size = 35, .color = WHITE, .align = TextAlign::CENTER});
    banner_->anchorY = 0;
    banner_->x = CENTRE.x;
    banner_->isVisible = false;
    points_ = &hud_->add<Text>("", TextStyle{.size = 30, .color = WHITE, .width = 128, .align = TextAlign::CENTER});
    points_->alpha = 0;
    auto& pauseButton =
        hud_->add<PushButton>(infoButtons::PAUSE, "bonusPause", [this](PushButton&) { openPausePanel(); });
    // A button stands on its centre: its bottom-right corner goes into the corner of the safe area.
    pauseButton.x = screen.RIGHT - pauseButton.face().width() / 2;
    pauseButton.y = screen.BOTTOM - pauseButton.face().height() / 2;

    score_ = &view().add<Text>(" 0 ", TextStyle{.size = 30, .color = BLACK});
    score_->alpha = 0.4;
    score_->anchorX = 0;
    score_->anchorY = 1;
    score_->x = screen.LEFT;
    score_->y = screen.BOTTOM;
    countUp_ = std::make_unique<CountUp>(game_, view());

    // Covers -10 to 490 across and -10 to 340 down, a margin round the 480 by 320 area whose
    // middle is CENTRE. It stays unseen until endBonus() uses it to cover the change back to the
    // run.
    black_ = &view().add<Rect>(500, 350);
    black_->anchorX = black_->anchorY = 0;
    black_->x = black_->y = -10;
    black_->fillColor = BLACK;
    black_->alpha = 0;
    // The run's view is hidden for the length of the wave. Every way out has to show it again,
    // which startBonus() does for a wave that comes too late and endBonus() for the others.
    if (params_.camera) {
        params_.camera->hide(true);
        params_.camera->blink();
    }
    awaitStart();
}

void Bonus::awaitStart() {
    game_.engine.timers().after(START_DELAY, lifetime(), [this] {
        // The timer runs on while the game is paused: a panel opened before the wave begins holds its start too,
        // which waits again after the resume.
        if (pause_->isOpen()) {
            isStartOwed_ = true;
            return;
        }
        black_->isVisible = false;
        startBonus();
    });
}

void Bonus::buildTunnel() {
    Random& random = game_.random;
    const int nebula = params_.camera ? params_.camera->currentNebula : 1;
    // Maps the nebula number onto palettes 1 to 5 in turn: 4 gives 4, 5 gives 5, 6 gives 1 and 10
    // gives 5. The multiples of five need their own case, as a remainder of 0 would give index -1
    // below.
    const int palette = nebula % 5 == 0 ? 5 : nebula % 5;
    const Nebula::Gradient& colours = Nebula::TBL_GRADIENTS[std::size_t(palette - 1)];

    tunnel_ = &base_->add<Group>();
    tunnel_->x = CENTRE.x;
    tunnel_->y = CENTRE.y;
    auto& glow = tunnel_->add<Rect>(1200, 1200);
    glow.gradient = RadialGradient{.inner = scaled(colours.inner, 0.9),
                                   .outer = scaled(colours.outer, 1.6),
                                   .innerRadius = 0,
                                   .outerRadius = 0.25};

    // Two wheels of eight rays, 45 degrees apart, turn in opposite directions and at different
    // speeds, so their rays keep crossing.
    for (const auto& [turn, time] : {std::pair{2000.0, 60000ms}, {-2000.0, 100000ms}}) {
        auto& wheel = tunnel_->add<Group>();
        wheel.xScale = wheel.yScale = 2;
        for (int j = 1; j <= RAYS; ++j) {
            auto& ray = wheel.add<Sprite>(infoUtilGameplay::LIGHT_RAYS.at(int(random.draw(5))));
            ray.anchorX = 0;
            ray.alpha = double(random.draw(0, 20)) / 100;
            ray.rotation = 45.0 * j;
        }
        game_.trt.to(wheel, {.rotation = turn, .delta = true, .time = time, .type = TAG});
    }
    for (int i = 0; i < STREAKS; ++i) {
        auto& streak = tunnel_->add<Group>();
        auto& picture = streak.add<Sprite>(infoUtilGameplay::SPEED_STREAK);
        // The random length goes on the picture because animateStreak() sets and tweens the scale
        // of the group around it, and would overwrite it there.
        picture.xScale = double(random.draw(1, 3));
        animateStreak(streak);
    }
}

// Sends one streak from near the tunnel's centre to 400 points out, then calls itself with the
// same object for a new direction. The streaks are thus reused, and the loop lasts until the tag
// is cancelled.
void Bonus::animateStreak(DisplayObject& streak) {
    Random& random = game_.random;
    Vector2D to{0, 400};
    to.rotateVector(double(random.draw(360)));
    const double start = 0.025 * double(random.draw(2));
    streak.x = to.x * start;
    streak.y = to.y * start;
    streak.xScale = streak.yScale = 0.2;
    streak.alpha = 0;
    // Turns the streak to point along its path; atan2 gives radians, while rotation is in degrees.
    streak.rotation = std::atan2(to.y, to.x) * 180 / std::numbers::pi;
    game_.trt.to(streak, {.x = to.x,
                          .y = to.y,
                          .xScale = 4,
                          .yScale = 1.5,
                          .alpha = 1,
                          .transition = easing::inExpo,
                          .time = ms(100.0 * double(random.draw(10, 15))),
                          .delay = ms(100.0 * double(random.draw(0, 8))),
                          .type = TAG,
                          .onComplete = [this](DisplayObject& again) { animateStreak(again); }});
}

void Bonus::willShow(const std::any&) {
    // The parent need not be an OverlayHost, and then nothing is told. The call is matched by
    // overlayEnded() in didHide().
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(true);
}

void Bonus::didShow(const std::any&) {
    // The last step of endBonus() looks for this status before it puts the gameplay status back.
    game_.controller.setStatus(STATUS_BONUS, true);
    game_.playSound(SoundId::WOOSH);
    game_.engine.timers().after(400ms, lifetime(), [this] { game_.playSound(SoundId::YES); });
    game_.trt.resumeType(TAG);
}

void Bonus::willHide() {
    // launchObstacle() sets both for the whole game, so without this reset the run would go on in
    // slow motion or with raised music.
    game_.trt.timeScaleAll(1);
    game_.jukebox.setPitch(1);
    game_.playSound(SoundId::SHOOW);
}

void Bonus::didHide() {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(true);
}

bool Bonus::openPausePanel() {
    // Reports true without opening anything, since the wave can no longer be held.
    if (isOver_) return true;
    return pause_->open();
}

void Bonus::startBonus() {
    if (!params_.camera || params_.camera->isGameOver) {
        // A wave that comes too late gives the run's view back at once, so that a continue finds it shown.
        isOver_ = true;
        if (params_.camera) params_.camera->hide(false);
        game_.controller.setStatus(STATUS_GAMEPLAY, true);
        game_.engine.scenes().hideOverlay(this);
        return;
    }
    // The first jolt starts when the title has reached full size, while it fades for another 300
    // ms. The jolt takes 200 ms, so the first obstacle sets out before the title is gone.
    game_.trt.chain(*title_)
        .to({.xScale = 1, .yScale = 1, .transition = easing::outBack, .time = 600ms, .type = TAG})
        .then([this] { joltTunnel(); })
        .to({.xScale = 0.9, .yScale = 0.9, .alpha = 0, .transition = easing::inQuad, .time = 300ms, .type = TAG})
        .then([this] { title_->isVisible = false; });
}

// Moves the tunnel's centre to a random point up to 100 from the middle on each axis (x 140 to
// 340, y 60 to 260) and launches an obstacle when it arrives. The earlier jolt is cancelled first,
// so that two of them cannot each launch one.
void Bonus::joltTunnel() {
    Random& random = game_.random;
    jolt_.cancel();
    jolt_ = game_.trt.to(*tunnel_, {.x = double(random.draw(CENTRE.x - 100, CENTRE.x + 100)),
                                    .y = double(random.draw(CENTRE.y - 100, CENTRE.y + 100)),
                                    .transition = easing::outQuad,
                                    .time = 200ms,
                                    .type = TAG,
                                    .onComplete = [this](DisplayObject&) { spawnObstacle(); }});
}

void Bonus::spawnObstacle() {
    const Constants& screen = game_.constants;
    // Keeps the target off the edges: with RIGHT at 480 and BOTTOM at 320 it falls within x 40 to
    // 440 and y 80 to 240.
    const Point target{40 + double(game_.random.draw(screen.RIGHT - 80)),
                       80 + double(game_.random.draw(screen.BOTTOM - 160))};
    launchObstacle(target);
    // Shortened only after the launch, so the first obstacle gets the full starting time. From
    // 1700 the next ones get 1650, 1600 and so on.
    if (cycleTime_ > MIN_CYCLE) cycleTime_ -= CYCLE_STEP;
}

// Builds one obstacle and sends it off in two legs: a fifth of the cycle for the approach, then
// two fifths while it can be touched. With a cycle of 2000 that is 400 ms and 800 ms before slow
// motion.
void Bonus::launchObstacle(Point target) {
    Random& random = game_.random;
    // A copy, because spawnObstacle() shortens cycleTime_ right after this call, while the second
    // leg is set up later and has to match the window worked out here.
    const double cycle = cycleTime_;
    const double sign = random.draw(2) == 1 ? 1 : -1;
    auto flight = std::make_shared<Flight>();
    flight->isAsteroid = random.draw(2) == 1;

    const Point origin{tunnel_->x, tunnel_->y};
    Vector2D d{target.x - origin.x, target.y - origin.y};
    // The approach ends 70 percent of the way: from x 240 to a target at 340 that is 310. The exit
    // lies 100 points past the target on the same line, here 440.
    const Point approach{origin.x + 0.7 * d.x, origin.y + 0.7 * d.y};
    Vector2D unit = d;
    // A target exactly on the tunnel's centre has no direction and cannot be normalized. The
    // vector then stays zero and the exit is the target itself.
    if (unit.magnitude() > 0) unit.normalize();
    flight->exit = {target.x + 100 * unit.x, target.y + 100 * unit.y};

    // Frames 7 to 9 go with the stone explosions and 58 to 60 with the ice ones, so the range has
    // to follow isAsteroid here and for the overlay below.
    const int still = flight->isAsteroid ? int(random.draw(7, 9)) : int(random.draw(58, 60));
    const bool firstRun = random.draw(2) == 1;
    const FrameRun shatter = flight->isAsteroid
                                 ? (firstRun ? infoObstacles::STONE_EXPLOSION_A : infoObstacles::STONE_EXPLOSION_B)
                                 : (firstRun ? infoObstacles::ICE_EXPLOSION_A : infoObstacles::ICE_EXPLOSION_B);
    // The outer group carries place, size and fade, the inner one the spin and the touch. The ring
    // is put in the outer group so that it does not spin with the body.
    auto& outer = base_->add<Group>();
    auto& inner = outer.add<Group>();
    auto& body = inner.add<Sprite>(
        infoObstacles::SHEET, std::vector{Sequence::still("s", still), Sequence::run("e", shatter, SHATTER_MS, 1)});
    body.rotation = double(random.draw(360));
    const int overlayFrame = flight->isAsteroid ? int(random.draw(7, 9)) : int(random.draw(58, 60));
    auto& overlay = inner.add<Sprite>(Frame{&infoObstacles::SHEET, overlayFrame});
    overlay.alpha = flight->isAsteroid ? 1 : double(random.draw(4, 8)) / 10;

    const double r0 = double(random.draw(360)) * sign;
    const double spin = 100.0 * double(random.draw(4, 7)) * sign;
    const double slow = slowMotion(hits_);
    // The second leg lasts 0.4 of the cycle in tween time, and dividing by the time scale gives
    // its real length: a cycle of 2000 at a scale of 0.8 gives 800 / 0.8 = 1000 ms. The ring and
    // the score both use this real length.
    flight->window = 0.4 * cycle / slow;
    game_.jukebox.setPitch(1 + 0.01 * hits_);

    auto& ring = outer.add<Sprite>(
        infoUtilGameplay::SHEET,
        std::vector{Sequence::run("ring", infoUtilGameplay::RING, std::max(flight->window - 50, MIN_RING_MS), 1)});
    ring.fillColor = {0, 0, 0, 1};
    ring.alpha = 0.2;
    ring.xScale = ring.yScale = 1.7;
    // Undoes the turn of the outer group, so the ring stands upright: 90 and -90 add up to 0.
    ring.rotation = -r0;
    ring.pause();

    outer.x = origin.x;
    outer.y = origin.y;
    outer.xScale = outer.yScale = 0.4;
    outer.alpha = 0;
    outer.rotation = r0;
    game_.playSound(SoundId::BONUS_OBSTACLE);

    flight->outer = Ref<Group>(outer);
    flight->inner = Ref<Group>(inner);
    flight->body = Ref<Sprite>(body);
    flight->overlay = Ref<Sprite>(overlay);
    flight->ring = Ref<Sprite>(ring);
    // The three steps follow the flight: approach, touch window and the 100 ms of flying past,
    // each turning more slowly than the one before it.
    flight->spin =
        game_.trt.chain(inner)
            .to({.rotation = 0.7 * spin, .transition = easing::inQuad, .time = ms(0.2 * cycle), .type = TAG})
            .to({.rotation = 0.9 * spin, .transition = easing::outQuad, .time = ms(0.4 * cycle), .type = TAG})
            .to({.rotation = spin, .transition = easing::outQuad, .time = 100ms, .type = TAG});
    flight_ = flight;
    flight->move = game_.trt.to(outer, {.x = approach.x,
                                        .y = approach.y,
                                        .xScale = 0.7,
                                        .yScale = 0.7,
                                        .alpha = 1,
                                        .transition = easing::inQuad,
                                        .time = ms(0.2 * cycle),
                                        .type = TAG,
                                        .onComplete = [this, target, cycle, slow](DisplayObject& moved) {
                                            if (!flight_) return;
                                            flight_->isRingRunning = true;
                                            if (Sprite* ringNow = flight_->ring.get()) ringNow->play();
                                            // Set before the touch listener goes on, so the
                                            // elapsed time in hitObstacle() cannot be negative. A
                                            // touch during the approach finds no listener and does
                                            // nothing.
                                            flight_->windowStart = game_.engine.now();
                                            game_.trt.timeScaleAll(slow);
                                            if (Group* innerNow = flight_->inner.get()) {
                                                innerNow->onTouch([this](const TouchEvent& event) {
                                                    if (event.phase == TouchPhase::BEGAN) hitObstacle();
                                                    return true;
                                                });
                                            }
                                            // Takes the place of the finished first leg in move,
                                            // so that a hit cancels the leg that is really
                                            // running.
                                            flight_->move = game_.trt.to(
                                                moved, {.x = target.x,
                                                        .y = target.y,
                                                        .xScale = 0.8,
                                                        .yScale = 0.8,
                                                        .transition = easing::outQuad,
                                                        .time = ms(0.4 * cycle),
                                                        .type = TAG,
                                                        .onComplete = [this](DisplayObject&) { openWindow(); }});
                                        }});
}

// Runs when the second leg is complete, so it closes the touch window. The listener is removed
// before the last 100 ms, and a late touch cannot save the wave.
void Bonus::openWindow() {
    // The window has run out untouched: the obstacle flies past and the wave ends.
    if (!flight_) return;
    if (Sprite* ring = flight_->ring.get()) ring->isVisible = false;
    flight_->isRingRunning = false;
    game_.trt.timeScaleAll(1);
    if (Group* inner = flight_->inner.get()) inner->clearTouchListeners();
    if (Group* outer = flight_->outer.get()) {
        game_.trt.to(*outer, {.x = flight_->exit.x,
                              .y = flight_->exit.y,
                              .xScale = 3,
                              .yScale = 3,
                              .transition = easing::outQuad,
                              .time = 100ms,
                              .type = TAG,
                              .onComplete = [this](DisplayObject&) { endBonus(); }});
    }
}

void Bonus::hitObstacle() {
    if (!flight_ || isOver_) return;
    std::shared_ptr<Flight> flight = flight_;
    Group* inner = flight->inner.get();
    Group* outer = flight->outer.get();
    if (!inner || !outer) return;
    // Removed first, so a second touch on the same obstacle cannot score again.
    inner->clearTouchListeners();
    game_.trt.timeScaleAll(1);
    game_.playSound(flight->isAsteroid ? SoundId::STONE : SoundId::ICE);
    // Needed for the wave to go on: if the second leg completed, openWindow() would end the wave
    // although the obstacle was hit.
    flight->move.cancel();
    flight->spin.cancel();

    ++hits_;
    // With a window of 800 ms, a touch after 200 ms gives 0.25 and so 300 points.
    const double e = (game_.engine.now() - flight->windowStart) / flight->window;
    const int points = pointsFor(e);
    // The total is only shown for now; the run's score gets it once, in endBonus().
    total_ += points;
    countUp_->countTo(*score_, double(total_), 1000ms);

    pointsFade_.cancel();
    points_->setText(" +" + formatNumber(points));
    points_->x = outer->x - 10;
    points_->y = outer->y;
    points_->alpha = 0;
    points_->xScale = points_->yScale = 0.5;
    pointsFade_ =
        game_.trt.chain(*points_)
            .to({.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outBack, .time = 300ms, .type = TAG})
            .to({.alpha = 0, .time = 300ms, .delay = 100ms, .type = TAG});

    // Every fifth hit shows a text, with keys bonus5, bonus10 and so on up to bonus25. Hit 30 and
    // later ones use bonus25 again.
    if (hits_ % 5 == 0) {
        game_.playSound(SoundId::STAGE);
        banner_->setText(game_.i18n.getString("bonus" + std::to_string(std::min(hits_, MAX_BANNER_HITS))));
        const double top = game_.constants.TOP;
        banner_->y = top - 2 * banner_->height();
        banner_->alpha = 1;
        banner_->isVisible = true;
        game_.engine.transition(*banner_)
            .to({.y = top, .transition = easing::outExpo, .time = 300ms})
            .to({.alpha = 0, .time = 400ms, .delay = 800ms})
            .then([this] { banner_->isVisible = false; });
    }

    if (Sprite* body = flight->body.get()) {
        body->setSequence("e");
        body->xScale = game_.random.draw(2) == 1 ? 1.5 : -1.5;
        body->yScale = game_.random.draw(2) == 1 ? 1.5 : -1.5;
        flight->isShattering = true;
        // The callback holds its own share of the flight, so the record lasts until the shatter
        // ends. Removing the outer group takes body, overlay and ring with it, and only then may
        // the next jolt start, so there is one obstacle at a time.
        body->onSprite([this, flight](SpritePhase phase) {
            if (phase != SpritePhase::ENDED) return;
            flight->isShattering = false;
            if (Group* gone = flight->outer.get()) gone->removeSelf();
            if (flight_ == flight) flight_.reset();
            if (!isOver_) joltTunnel();
        });
        body->play();
    }
    if (Sprite* overlay = flight->overlay.get()) overlay->isVisible = false;
    if (Sprite* ring = flight->ring.get()) {
        ring->pause();
        flight->isRingRunning = false;
        // Takes 300 ms, less than the 500 ms of the shatter, so the ring has shrunk away before
        // its group is removed.
        game_.engine.transition(*ring).to({.xScale = 0.1, .yScale = 0.1, .time = 300ms}).remove();
    }
}

void Bonus::endBonus() {
    if (isOver_) return;
    isOver_ = true;
    Camera* camera = params_.camera;
    if (camera) camera->addScore(total_);
    // Comes before the closing tweens below, which carry the same tag and would be cancelled with
    // the rest. It also ends the streaks, which would otherwise restart themselves.
    game_.trt.cancelType(TAG);
    if (camera) camera->hide(false);
    black_->isVisible = true;
    black_->alpha = 1;
    black_->toFront();
    base_->isVisible = false;
    hud_->isVisible = false;
    score_->isVisible = false;

    const Constants& screen = game_.constants;
    // Placed in the view itself, as the HUD group is already hidden. It grows from its centre, so
    // half its width and height are added to bring the full-sized text into the bottom-left
    // corner.
    auto& result = view().add<Text>(" +" + formatNumber(total_),
                                    TextStyle{.size = 60, .color = BLACK, .align = TextAlign::CENTER});
    result.x = screen.LEFT + result.width() / 2;
    result.y = screen.BOTTOM - result.height() / 2;
    result.alpha = 0;
    result.xScale = result.yScale = 0.1;
    game_.trt.to(*black_, {.alpha = 0, .time = 300ms, .delay = 100ms, .type = TAG});
    game_.trt.to(result,
                 {.xScale = 1,
                  .yScale = 1,
                  .alpha = 1,
                  .transition = easing::outBack,
                  .time = 400ms,
                  .delay = 100ms,
                  .type = TAG,
                  .onComplete = [this, camera](DisplayObject&) {
                      game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 301ms);
                      // The status changes on the view's own clock, whether or not the wave is still there.
                      // The step is locked: a stage start cancels the unlocked tweens, and must not leave the
                      // run in status 5, where no boss can come.
                      auto* field = dynamic_cast<DisplayObject*>(camera);
                      // Without a camera, or with one that is not a display object, there is
                      // nothing to hang the tween on, so the status changes at once.
                      if (!field) {
                          game_.controller.setStatus(STATUS_GAMEPLAY, true);
                          return;
                      }
                      // Has no properties to change and serves as a 300 ms timer, 1 ms shorter
                      // than the overlay's fade. The callback holds the game and not this scene,
                      // which may be gone when it runs.
                      game_.trt.to(
                          *field,
                          {.time = 300ms, .isLocked = true, .type = TAG, .onComplete = [&game = game_](DisplayObject&) {
                               // A pause taken in the fade has already led the run on; what came since is not ours.
                               if (game.controller.getStatus() == STATUS_BONUS) {
                                   game.controller.setStatus(STATUS_GAMEPLAY, true);
                               }
                           }});
                  }});
}

}  // namespace vorlan
