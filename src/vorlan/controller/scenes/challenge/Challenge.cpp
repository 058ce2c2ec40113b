/*
 * Runs a fight in which taps wear down a boss while the bots it drops cost the star health. create
 * derives the rules from the nebula number and builds the layers; startFight sets off the loops
 * that renew themselves for boss, bots and star. The last hit leads through bossBeaten and
 * destroyChallenge to winSequence, an emptied star to loseChallenge. Tweens tagged TAG are dropped
 * together by cancelType, while untagged ones and engine timers outlast that call, so late
 * callbacks ask a Ref or a nulled pointer whether their object still exists.
 */
#include "vorlan/controller/scenes/challenge/Challenge.h"

#include "engine/Engine.h"
#include "engine/devices/Calendar.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/PushButton.h"
#include "lib/Trt.h"
#include "sheets/infoButtons.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaGround.h"
#include "sheets/infoNebulaIntro.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Util.h"
#include "vorlan/controller/scenes/challenge/Boss.h"
#include "vorlan/controller/scenes/challenge/Bot.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/entities/Nebula.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/entities/Star.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

// The type that didShow resumes, that the pause panel is given and that both endings cancel. A
// tween that has to run on past that cancel is left without it.
constexpr int TAG = TWEEN_TYPE_CHALLENGE;
constexpr Point CENTRE{240, 160};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr double BOT_DAMAGE = -10;
// In milliseconds, like the other waits given to after(); VISIBLE_SECONDS is in seconds because it
// is compared with the calendar.
constexpr double BURST_PERIOD = 5000;
constexpr int MAX_BURST = 8;
constexpr double VISIBLE_SECONDS = 3;
constexpr double BAR_WIDTH = 200;
constexpr double BAR_HEIGHT = 5;
constexpr double BAR_RIM = 0.75;
constexpr double BAR_FRAME = 1;
constexpr Color INK{0x15 / 255.0, 0x0a / 255.0, 0x24 / 255.0, 0.75};
constexpr Color CREAM{1, 0.96, 0.86, 0.85};
constexpr int STREAMS = 15;
constexpr double MIN_BOSS_STEP = 100;
/// How far the ground reaches past the visible screen, so that a shake of the arena shows no edge.
constexpr double GROUND_MARGIN = 6;
/// The ground swells by this much and back over one breath, as if the star were drifting into the clouds.
constexpr double GROUND_SWELL = 1.06;
constexpr Ms GROUND_BREATH = 24000ms;
/// Wisps of cloud come out of the far end of the arena and pass the star, growing as they come, from a fraction of
/// the size of their picture to more than twice it.
constexpr int WISPS = 7;
constexpr double WISP_ALPHA = 0.6;
/// How far from the middle a wisp's lane lies at the far end and past the star, at its widest.
constexpr double WISP_SPREAD_FAR = 90;
constexpr double WISP_SPREAD_NEAR = 420;
constexpr double WISP_SCALE_FAR = 0.4;
constexpr double WISP_SCALE_NEAR = 2.6;

// A shard's path in the coordinates of the debris group. winSequence turns that group by a random
// angle, so one table gives bursts that face different ways.
struct Debris {
    Point start;
    Point end;
};
constexpr std::array<Debris, 9> TBL_DEBRIS{{
    {{-20, 0}, {-250, 0}},
    {{0, 0}, {-250, -230}},
    {{-20, 10}, {-200, 100}},
    {{0, 0}, {230, 240}},
    {{0, -20}, {130, -140}},
    {{0, -10}, {0, -150}},
    {{10, -10}, {180, -300}},
    {{0, 0}, {150, 0}},
    {{0, 10}, {0, 200}},
}};

// Rounds to whole milliseconds and lifts negative values to 0: 333.6 becomes 334 and -5 becomes 0.
// Computed waits can therefore be passed in without a check of their own.
Ms ms(double value) {
    return Ms(static_cast<std::int64_t>(std::lround(std::max(0.0, value))));
}

Color grey(double level) {
    return {level, level, level, 1};
}

}  // namespace

// Nebula 2 gives 8 hits, 1 part, a first burst of 4, hops of 600 ms, 4 s away and a reward of
// 1000. Hops stop shortening at 300 ms from nebula 4 on, and parts stop at 5 from nebula 6 on; the
// other numbers keep growing.
Challenge::Rules Challenge::rulesFor(int nebula) {
    // The palette is that of the number before, in a cycle of five: nebula 2 gives 1, nebula 6
    // gives 5 by way of p = 0, nebula 7 gives 1 again. It starts at 1, so table lookups subtract
    // 1.
    const int p = (nebula - 1) % 5;
    return {.hits = 4 + 2 * nebula,
            .parts = std::min(nebula - 1, 5),
            .firstBurst = 2 + nebula,
            .hopMs = std::max(10 - 2 * nebula, 3) * 100,
            .awayMs = 2000 + 1000 * nebula,
            .reward = 500 * nebula,
            .palette = p == 0 ? 5 : p};
}

// Size stands for nearness: 0.3 at y = 0, rising in a straight line to a cap of 1. With a bottom
// of 320 the divisor is 493, so y = 100 gives about 0.71 and the cap is reached near y = 173. The
// bottom must lie above 30, or the divisor is zero or negative.
double Challenge::perspectiveScale(double y, double bottom) {
    return std::min(1.0, 0.3 + 2 * y / (1.7 * (bottom - 30)));
}

// Finds an x at least MIN_BOSS_STEP from the current one, so that each hop is plain to see. The
// draw is passed in, which keeps the function free of game state; it must return values from low
// to high.
double Challenge::pickX(double current, double low, double high, const std::function<double(double, double)>& draw) {
    // When both edges are nearer than the step no draw could succeed, so the farther edge is
    // taken: from 240 in 180 to 320 that is 320. On a tie it is the low one.
    if (high - current < MIN_BOSS_STEP && current - low < MIN_BOSS_STEP) {
        return high - current > current - low ? high : low;
    }
    // Near draws are thrown away: from 240 in 40 to 440 a draw of 300 is refused and 120 accepted.
    // The limit of 64 tries keeps the loop finite whatever the draw returns, with the farther edge
    // as the way out.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const double x = draw(low, high);
        if (std::abs(x - current) >= MIN_BOSS_STEP) return x;
    }
    return high - current > current - low ? high : low;
}

Challenge::Challenge(Game& game) : game_(game) {}

Challenge::~Challenge() = default;

// Null once winSequence has reset the Ref, so callers have to test it.
Boss* Challenge::boss() const {
    return bossRef_.get();
}

// A wait built as a tween without a target value on the hidden clock_, so it runs on game_.trt's
// time. With isTagged it is dropped by cancelType(TAG) and its callback then does not run.
void Challenge::after(double delay, std::function<void()> then, bool isTagged) {
    Tween wait{.time = ms(delay), .onComplete = [then = std::move(then)](DisplayObject&) { then(); }};
    if (isTagged) wait.type = TAG;
    game_.trt.to(*clock_, std::move(wait));
}

// The order matters: the rules come before the arena that is sized and coloured by them, and the
// arena before the glow, the alert and winSequence, which use its objects.
void Challenge::create(const std::any& params) {
    if (const auto* given = std::any_cast<ChallengeParams>(&params)) params_ = *given;
    star_ = dynamic_cast<Star*>(params_.imgStar);
    game_.trt.timeScaleAll(1);
    game_.engine.onSystem(lifetime(), [this](SystemInput event) {
        if (event == SystemInput::SUSPEND && hitsLeft_ > 0) openPausePanel();
    });
    // Without a camera, or with a lower number, the wave counts as nebula 2. That keeps at least
    // one boss part and makes the palette that of nebula 1.
    const int nebula = std::max(2, params_.camera ? params_.camera->currentNebula : 2);
    rules_ = rulesFor(nebula);
    group_ = game_.controller.ai.getGroup();
    hitsLeft_ = rules_.hits;
    burst_ = rules_.firstBurst;
    pause_ = std::make_unique<PausePanel>(
        game_, view(), PausePanelSpec{.tag = TAG, .status = STATUS_CHALLENGE, .startScale = 0.1, .isOver = [this] {
                                          return isClosed_;
                                      }});

    // A one-point rectangle off the screen that after() hangs its tweens on. It belongs to the
    // view and not to play_ or top_, so waits still have their object after those are removed.
    clock_ = &view().add<Rect>(1, 1);
    clock_->x = clock_->y = -100;
    clock_->alpha = 0;
    // The view's resting place, which shakeArena measures its steps from and goes back to.
    rest_ = {view().x, view().y};
    buildArena();
    updateStarGlow();
    verifyAlert();
    // Brought to the front so that it gets touches before the layers below; its listener is added
    // in startFight.
    catcher_->toFront();
    title_->alpha = 1;

    // A skipped wave goes straight to the win screen. This has to follow buildArena, because
    // winSequence removes play_, top_ and wisps_ without testing them for null.
    if (game_.controller.isPassThrough) {
        title_->isVisible = false;
        winSequence();
        return;
    }
    game_.trt.chain(*title_)
        .to({.xScale = 0.4, .yScale = 0.4, .transition = easing::outBack, .time = 500ms, .type = TAG})
        .to({.xScale = 0.38, .yScale = 0.38, .alpha = 0, .time = 500ms, .type = TAG})
        .then([this] { title_->isVisible = false; });
    after(100, [this] { startFight(); });
}

// Children added later lie in front, so the calls follow the depth: background, ground, wisps,
// play group with star and bots, top group with boss and bars, shots, touch catcher.
void Challenge::buildArena() {
    const Constants& screen = game_.constants;
    const Nebula::Gradient& colours = Nebula::TBL_GRADIENTS[std::size_t(rules_.palette - 1)];
    Random& random = game_.random;

    background_ = &view().add<Rect>(500, 350);
    background_->x = CENTRE.x;
    background_->y = CENTRE.y;
    background_->gradient =
        RadialGradient{.inner = colours.inner, .outer = colours.outer, .centre = {0.5, 1}, .aspect = 1.5};
    buildGround();
    buildWisps();

    play_ = &view().add<Group>();
    for (int i = 0; i < STREAMS; ++i) {
        // A band of light with soft sides that fades towards the screen's top and bottom, so the streams read
        // as shafts through the nebula's glow rather than as stripes painted on it.
        auto& stream = play_->add<Sprite>(infoUtilGameplay::SPEED_STREAK);
        const double width = 10.0 * double(random.draw(15, 20));
        // The picture is turned on its side, so xScale sets the height of the band, 350 points,
        // and yScale its breadth, 150 to 200 points.
        stream.rotation = 90;
        stream.xScale = 350 / stream.width();
        stream.yScale = width / stream.height();
        stream.fillColor = {colours.inner.r, colours.inner.g, colours.inner.b, 1};
        stream.alpha = double(random.draw(3, 6)) / 100;
        stream.x = 25.0 * double(random.draw(0, 25));
        stream.y = CENTRE.y;
        // The Ref is needed: on a skipped wave winSequence removes play_ within create, before
        // this timer fires.
        game_.engine.timers().after(1ms, lifetime(), [this, ref = Ref<Sprite>(stream)] {
            if (Sprite* alive = ref.get()) moveStream(*alive);
        });
    }
    buildStar();

    top_ = &view().add<Group>();
    buildBoss();

    // Builds one bar and returns its holder, which starts at alpha 0 until startFight fades it in.
    // The coloured front comes back through fillOut. All layers are anchored at the left end, so
    // lowering the front's xScale empties the bar from the right.
    const auto bar = [this](Color fill, double y, bool isTop, Rect*& fillOut) {
        auto& holder = top_->add<Group>();
        holder.x = CENTRE.x - BAR_WIDTH / 2;
        holder.y = y;
        holder.alpha = 0;
        // A cream rim in an ink frame, as a text wears its outline, round a track laid on ink: the white track
        // and its black or red fill then look the same and read on the brightest glow and in the darkest cloud.
        const auto surround = [&holder, isTop](double by, Color colour) {
            auto& edge = holder.add<Rect>(BAR_WIDTH + 2 * by, BAR_HEIGHT + 2 * by);
            edge.anchorX = 0;
            edge.anchorY = isTop ? 0 : 1;
            edge.x = -by;
            edge.y = isTop ? -by : by;
            edge.fillColor = colour;
        };
        // Painted from the largest to the smallest, each covering the middle of the last: 203.5
        // points wide for the frame, 201.5 for the rim, 200 for the ink under the track.
        surround(BAR_RIM + BAR_FRAME, INK);
        surround(BAR_RIM, CREAM);
        surround(0, INK);
        auto& back = holder.add<Rect>(BAR_WIDTH, BAR_HEIGHT);
        back.anchorX = 0;
        back.anchorY = isTop ? 0 : 1;
        back.alpha = 0.6;
        auto& front = holder.add<Rect>(BAR_WIDTH, BAR_HEIGHT);
        front.anchorX = 0;
        front.anchorY = isTop ? 0 : 1;
        front.fillColor = fill;
        fillOut = &front;
        return &holder;
    };
    bossBar_ = bar(BLACK, screen.TOP + 5, true, bossFill_);
    healthBar_ = bar({0.9, 0, 0, 1}, screen.BOTTOM - 5, false, healthFill_);
    // A health of 40 shows 80 of the 200 points. The floor of 0.001 keeps the scale above zero for
    // an empty star, and a wave without a star shows a full bar.
    healthFill_->xScale = std::max(0.001, (star_ ? star_->health : 100) / 100);

    auto& vignette = top_->add<Rect>(500, 350);
    // Kept as a Ref because the alert's timer may still hold its flash when winSequence removes
    // top_ and the vignette with it.
    vignette_ = Ref<Rect>(vignette);
    vignette.x = CENTRE.x;
    vignette.y = CENTRE.y;
    vignette.gradient =
        RadialGradient{.inner = {0, 0, 0, 0}, .outer = {1, 0, 0, 1}, .innerRadius = 0.3, .outerRadius = 1};
    vignette.isVisible = false;

    title_ = &top_->add<Text>(game_.i18n.getString("waveChallenge"),
                              TextStyle{.size = 128, .color = WHITE, .align = TextAlign::CENTER});
    title_->x = CENTRE.x;
    title_->y = CENTRE.y;

    auto& pause =
        top_->add<PushButton>(infoButtons::PAUSE, "challengePause", [this](PushButton&) { openPausePanel(); });
    // A button stands on its centre: its bottom-right corner goes into the corner of the safe area.
    pause.x = screen.RIGHT - pause.face().width() / 2;
    pause.y = screen.BOTTOM - pause.face().height() / 2;
    pauseButton_ = &pause;

    shots_ = &view().add<Group>();
    catcher_ = &touchArea(view(), 500, 350);
    catcher_->x = CENTRE.x;
    catcher_->y = CENTRE.y;
    // The colour comes into view when loseChallenge raises the alpha to 1 and the catcher turns
    // into the black cover of the arena.
    catcher_->fillColor = BLACK;
}

void Challenge::buildGround() {
    // The painted ground of the nebula that has just ended, the picture the run's own nebula is still showing, so
    // the arena loads nothing new. Its glow lies on the star at the bottom edge, where the gradient is brightest,
    // and it is drawn large enough for its upper half to reach above the visible screen: the clouds open up from
    // the star towards the far end of the arena, where the boss hangs small.
    const Constants& screen = game_.constants;
    ground_ = &view().add<Sprite>(infoNebulaGround::ground(rules_.palette), 1);
    ground_->x = CENTRE.x;
    ground_->y = screen.BOTTOM;
    const Bounds visible = game_.engine.stage().visibleArea();
    // The picture's centre stands on the bottom edge, so its upper half alone has to fill the
    // height: 326 points for a bottom of 320 and a visible top of 0, margin included.
    const double up = screen.BOTTOM - visible.yMin + GROUND_MARGIN;
    const double across = visible.xMax - CENTRE.x + GROUND_MARGIN;
    // The larger of the two ratios covers both directions without distorting the picture. The
    // breath starts from this scale and swells from there, so it uncovers no edge.
    const double scale = std::max(up / (infoNebulaGround::HEIGHT / 2.0), across / (infoNebulaGround::WIDTH / 2.0));
    ground_->xScale = ground_->yScale = scale;
    ground_->alpha = Nebula::GROUND_ALPHA;
    game_.engine.transition(*ground_).to({.xScale = scale * GROUND_SWELL,
                                          .yScale = scale * GROUND_SWELL,
                                          .transition = easing::continuousLoop,
                                          .time = GROUND_BREATH,
                                          .iterations = 0});
}

void Challenge::buildWisps() {
    wisps_ = &view().add<Group>();
    for (int i = 0; i < WISPS; ++i) {
        auto& wisp = wisps_->add<Sprite>(infoNebula::kindPicture(rules_.palette, 3));
        wisp.alpha = 0;
        // They start once the overlay stands, spread along their way, so the arena opens already full of them.
        game_.engine.timers().after(1ms, lifetime(), [this, ref = Ref<Sprite>(wisp)] {
            // A start between 0 and 0.9 of the way spreads the first round out; later rounds begin
            // at 0. The Ref covers the skipped wave, where wisps_ is gone before the timer fires.
            if (Sprite* alive = ref.get()) driftWisp(*alive, double(game_.random.draw(0, 90)) / 100);
        });
    }
}

void Challenge::driftWisp(Sprite& wisp, double from) {
    // A wisp is one of the ended nebula's own cloud pictures, which the run's nebula has loaded. It keeps to one
    // lane from the far end, small and high behind the boss, out past the star at the bottom edge, widening and
    // growing as it nears; it speeds up as it comes, as near things do.
    Random& random = game_.random;
    const Constants& screen = game_.constants;
    wisp.showFrame(infoNebula::kindPicture(rules_.palette, int(random.draw(3, 5))).number);
    // From -1 to 1, fixed for one passage: the sign picks the side and the size how far out the
    // wisp travels.
    const double lane = double(random.draw(-100, 100)) / 100;
    const double far = screen.TOP + 10;
    // Half the picture's height at its final scale below the bottom edge, so an upright wisp has
    // left the screen before it is sent round again.
    const double near = screen.BOTTOM + 0.5 * infoNebula::SHAPE.height * WISP_SCALE_NEAR;
    // Position for the share t of the way. For lane 1 and t = 0.5 the x is 240 + 90 + 330 * 0.5 =
    // 495, and y is halfway between far and near.
    const auto place = [&](double t) {
        return Point{CENTRE.x + lane * (WISP_SPREAD_FAR + (WISP_SPREAD_NEAR - WISP_SPREAD_FAR) * t),
                     far + (near - far) * t};
    };
    const auto scale = [](double t) { return WISP_SCALE_FAR + (WISP_SCALE_NEAR - WISP_SCALE_FAR) * t; };
    const Point start = place(from);
    const Point end = place(1);
    wisp.x = start.x;
    wisp.y = start.y;
    // A negative xScale mirrors the picture, which gives more variety from the same few frames.
    wisp.xScale = scale(from) * (random.draw(2) == 1 ? -1 : 1);
    wisp.yScale = scale(from);
    wisp.rotation = double(random.draw(360));
    wisp.alpha = 0;
    // A full passage takes 10 to 16 s. A wisp that starts at 0.5 has half the way left and gets
    // half the time, so the first round keeps to the pace of the later ones.
    const double time = 500.0 * double(random.draw(20, 32)) * (1 - from);
    game_.trt.to(wisp, {.alpha = WISP_ALPHA, .time = ms(0.3 * time)});
    // Dividing by scale(from) leaves 1 or -1, so a mirrored wisp ends at -2.6 and does not flip on
    // its way. The divisor is at least 0.4. The completion starts the next passage, which makes
    // this an endless loop while the wisp lives.
    game_.trt.to(wisp, {.x = end.x,
                        .y = end.y,
                        .xScale = wisp.xScale / scale(from) * scale(1),
                        .yScale = scale(1),
                        .rotation = wisp.rotation + double(random.draw(-40, 40)),
                        .transition = easing::inQuad,
                        .time = ms(time),
                        .onComplete = [this](DisplayObject& passed) { driftWisp(static_cast<Sprite&>(passed), 0); }});
}

// The layers are anchored at their bottom edge and share one origin, so the group can be moved and
// bobbed as a single body. The colour and glow layers are kept as members because updateStarGlow
// fades them with the health.
void Challenge::buildStar() {
    const Constants& screen = game_.constants;
    starGroup_ = &play_->add<Group>();
    auto& base = starGroup_->add<Sprite>(infoUtilGameplay::CHALLENGE_BASE);
    base.anchorY = 1;
    starBody_ = &starGroup_->add<Sprite>(infoUtilGameplay::CHALLENGE_COLOUR);
    starBody_->anchorY = 1;
    starBody_->monotone = Star::TBL_COLORS[std::size_t(rules_.palette - 1)];
    starGlow_ = &starGroup_->add<Sprite>(infoUtilGameplay::CHALLENGE_GLOW);
    starGlow_->anchorY = 1;
    starGlow_->fillColor = {1, 1, 0.2, 1};
    const int shields = star_ ? star_->numQttShieldsActive : 0;
    // One icon per active shield, each a point higher than the last, so the last in the list is
    // the outermost. hurtStar relies on this order.
    for (int i = 0; i < shields; ++i) {
        auto& icon = starGroup_->add<Sprite>(infoUtilGameplay::CHALLENGE_GLOW);
        icon.anchorY = 1;
        icon.y = -1.0 * (i + 1);
        icon.fillColor = TBL_POWERUP_COLORS[0];
        shieldIcons_.emplace_back(icon);
    }
    starGroup_->x = CENTRE.x;
    // The group starts a full height below the bottom edge, out of sight; startFight lifts it in.
    starGroup_->y = screen.BOTTOM + starGroup_->height();
}

// Builds the ship and parks it above the play area. bossRef_ and the parts must be set before
// pickBossX is called, since that reads the ship through the Ref and takes the inner group's
// width.
void Challenge::buildBoss() {
    auto& boss = top_->add<Boss>();
    boss_ = &boss;
    bossRef_ = Ref<Boss>(boss);
    auto& inner = boss.add<Group>();
    boss.setInner(inner);
    for (int i = 1; i <= rules_.parts; ++i) {
        auto& part = inner.add<Sprite>(infoObstacles::BOSS_PARTS.at(i));
        if (i >= 4) part.toBack();
    }
    core_ = &inner.add<Sprite>(infoObstacles::BOSS_TOP);
    game_.engine.transition(*core_).to(
        {.alpha = 0.3, .transition = easing::continuousLoop, .time = 1500ms, .iterations = 0});
    boss.anchorChildren = true;
    boss.anchorY = 0;
    boss.y = -100;
    // The centre is set first as the point to step away from, so the first real place lies at
    // least 100 points to one side where the screen has room.
    boss.x = CENTRE.x;
    boss.x = pickBossX();
    boss.xScale = boss.yScale = 0.4;
    // Half a second is taken off the first visible period. With a calendar reading of 100 this
    // holds 99.5, so moveBoss still hops at 102 and leaves at 103.
    boss.numTimeToHide = double(game_.calendar.now()) - 0.5;
}

// The coloured layer fades in step with the health and the glow stays 0.2 above it: 50 health
// gives 0.5 and 0.7. A missing star counts as 100.
void Challenge::updateStarGlow() {
    const double health = star_ ? star_->health : 100;
    game_.engine.transition(*starBody_).to({.alpha = health / 100, .time = 300ms});
    game_.engine.transition(*starGlow_).to({.alpha = 0.2 + health / 100, .time = 300ms});
}

// Starts or restarts the red warning when health is at or below the limit. create calls it for a
// star that arrives weak, hurtStar after each loss of health that leaves some.
void Challenge::verifyAlert() {
    const double health = star_ ? star_->health : 100;
    if (health > Star::HEALTH_LIMIT || !vignette_) return;
    // The old blinker has to go first, or two would flash side by side, each with its own period.
    stopAlert();
    // The flashes quicken as the health drops: 25 gives 2500 ms, and from 10 down it stays at 1000
    // ms.
    const double period = std::max(1000.0, 100 * health);
    const auto flash = [this, period] {
        Rect* vignette = vignette_.get();
        if (!vignette) return;
        vignette->isVisible = true;
        vignette->alpha = 1;
        game_.playSound(SoundId::ALERT);
        game_.engine.transition(*vignette).to({.alpha = 0, .time = ms(period)});
    };
    // The first flash is shown at once; the timer brings the next after a full period. Each fade
    // lasts that same period, so one ends as the next begins.
    flash();
    alertBlink_ = game_.engine.timers().every(ms(period), 0, lifetime(), [flash](int) { flash(); });
}

void Challenge::stopAlert() {
    alertBlink_.cancel();
    if (Rect* vignette = vignette_.get()) vignette->isVisible = false;
}

// Tells the host below that an overlay has begun; didHide sends the matching end. With a parent
// that is no OverlayHost neither call is made.
void Challenge::willShow(const std::any&) {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(true);
}

void Challenge::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_CHALLENGE, true);
    game_.playSound(SoundId::WOOSH);
    game_.trt.resumeType(TAG);
}

void Challenge::didHide() {
    stopAlert();
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(true);
}

// Returns true without opening the panel once the wave is closed or the last hit has landed, so
// neither the button nor a suspend can halt the win sequence.
bool Challenge::openPausePanel() {
    if (isClosed_ || hitsLeft_ <= 0) return true;
    return pause_->open();
}

void Challenge::startFight() {
    // The run may have ended between create and this call. The wave then closes itself at once,
    // marks both flags and gives the status back to the game.
    if (!params_.camera || params_.camera->isGameOver) {
        isOver_ = true;
        isClosed_ = true;
        if (params_.camera) params_.camera->hide(false);
        game_.controller.setStatus(STATUS_GAMEPLAY, true);
        game_.engine.scenes().hideOverlay(this);
        return;
    }
    const double bottom = game_.constants.BOTTOM;
    game_.trt.to(*starGroup_, {.y = bottom - 5, .transition = easing::outQuad, .time = 500ms, .type = TAG});
    bobStar();
    // A single extra burst beside the repeating one started at the end of this method. For nebula
    // 2 that is 4 bots and 5 bots overlapping, 9 in the first five seconds.
    launchBurst(false);
    catcher_->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::BEGAN) shotEffect({event.x, event.y});
        // False lets the touch go on to the boss and the bots. The catcher lies in front of them,
        // so returning true here would keep taps from them.
        return false;
    });
    game_.engine.transition(*bossBar_).to({.alpha = 1, .time = 500ms, .delay = 500ms});
    game_.engine.transition(*healthBar_).to({.alpha = 1, .time = 500ms, .delay = 500ms});
    moveBoss();
    boss_->inner().onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::BEGAN) onTouchBoss();
        return false;
    });
    launchBurst(true);
}

// Rocks the star 2 points above and below the bottom edge, two seconds a round, and calls itself
// again. The steps carry no TAG, so bossBeaten has to cancel bob_ by its handle.
void Challenge::bobStar() {
    const double bottom = game_.constants.BOTTOM;
    bob_ = game_.trt.chain(*starGroup_)
               .to({.y = bottom + 2, .time = 1000ms})
               .to({.y = bottom - 2, .time = 1000ms})
               .then([this] { bobStar(); });
}

// Queues one bot a second, then sets the size of the next burst. With repeat it queues itself
// again after BURST_PERIOD; just one caller may pass true, or a second endless series would run
// beside the first.
void Challenge::launchBurst(bool repeat) {
    for (int i = 1; i <= burst_; ++i) after(1000.0 * i, [this] { spawnBot(); });
    burst_ = burst_ > MAX_BURST ? MAX_BURST : burst_ + 1;
    if (repeat) after(BURST_PERIOD, [this] { launchBurst(true); });
}

void Challenge::spawnBot() {
    Boss* boss = bossRef_.get();
    // Queued spawns can arrive after the fight has ended: winSequence has nulled play_ and reset
    // the Ref by then, and loseChallenge has set isOver_.
    if (!play_ || !boss || isOver_) return;
    Random& random = game_.random;
    // The explosion uses the first 2 to 4 frames at 60 ms each, so 3 frames last 180 ms.
    const int frames = int(random.draw(2, 4));
    auto& bot =
        play_->add<Bot>(infoObstacles::SHEET,
                        std::vector{Sequence::run("s", infoObstacles::BOT, 800, 0),
                                    Sequence::run("e", infoObstacles::BOT_EXPLOSION.first(frames), 60.0 * frames, 1)});
    bot.x = boss->x;
    bot.y = boss->y + 0.3 * boss->height();
    bot.rotation = double(random.draw(360));
    bot.xScale = bot.yScale = perspectiveScale(bot.y, game_.constants.BOTTOM);
    bot.play();
    // Entries are kept after their bot has faded, and their Refs then read null. The list
    // therefore does not shrink, and index, the size after adding, stays that bot's place from 1.
    bots_.emplace_back(bot);
    bot.index = int(bots_.size());
    bot.onTouch([this, &bot](const TouchEvent& event) {
        if (event.phase == TouchPhase::BEGAN && !bot.isDestroyed) {
            game_.playSound(SoundId::SPACESHIP_EXPLOSION);
            destroyBot(bot);
        }
        return false;
    });
    // The first hop goes to a height of 50 to 100, without a wait; moveBot works out the rest of
    // the way.
    moveBot(bot, 10.0 * double(random.draw(5, 10)), 0);
}

// One hop to height y at a random x, scaled for that height. Its completion draws the next, lower
// y and calls this again, until y falls within 50 points of the bottom and the hop becomes a dive.
void Challenge::moveBot(Bot& bot, double y, double delayMs) {
    Random& random = game_.random;
    const Constants& screen = game_.constants;
    const double x = double(random.draw(screen.LEFT + 30, screen.RIGHT - 30));
    // With a bottom of 320 a y of 270 is still a hop and 280 a dive.
    const bool isDive = y > screen.BOTTOM - 50;
    // A dive ends lower the farther it lands from the centre: with a bottom of 320, 310 at x = 240
    // and 340 at x = 40.
    const double to = isDive ? screen.BOTTOM - 10 + 0.15 * std::abs(CENTRE.x - x) : y;
    const double time = isDive ? 1500 : 100.0 * double(random.draw(8, 12));
    const double scale = perspectiveScale(to, screen.BOTTOM);
    bot.trtCancel = game_.trt.to(bot, {.x = x,
                                       .y = to,
                                       .xScale = scale,
                                       .yScale = scale,
                                       .transition = easing::inExpo,
                                       .time = ms(time),
                                       .delay = ms(delayMs),
                                       .type = TAG,
                                       .onComplete = [this, isDive, to](DisplayObject& moved) {
                                           // After winSequence has reset the Ref, an arrival must
                                           // neither hurt the star nor hop on.
                                           if (!bossRef_.get()) return;
                                           auto& arrived = static_cast<Bot&>(moved);
                                           if (isDive) {
                                               hurtStar();
                                               destroyBot(arrived);
                                               return;
                                           }
                                           // A higher group makes bots come down in longer steps:
                                           // with group_ at 4 half is 2 and a step is 60 to 110
                                           // points, against 40 to 90 at 0.
                                           const int half = group_ / 2;
                                           const double step = 10.0 * double(game_.random.draw(4 + half, 9 + half));
                                           moveBot(arrived, to + step, 200.0 * double(game_.random.draw(0, 2)));
                                       }});
}

// Serves taps, dives and the clearing after the last hit. The flag makes a second call do nothing,
// so a bot that is already exploding does not start over.
void Challenge::destroyBot(Bot& bot) {
    if (bot.isDestroyed) return;
    bot.isDestroyed = true;
    bot.clearTouchListeners();
    // Without this a tapped bot would finish its dive and still cost the star health.
    bot.trtCancel.cancel();
    bot.xScale *= 0.8;
    bot.yScale *= 0.8;
    bot.rotation = double(game_.random.draw(360));
    bot.fillColor = grey(0.1);
    bot.setSequence("e");
    // The listener is set before play() so that the end of the explosion is caught. The bot then
    // grows by 0.3 while it fades for a second and is removed; a bot at scale 1 shrinks to 0.8
    // first and ends at 1.1.
    bot.onSprite([this, &bot](SpritePhase phase) {
        if (phase != SpritePhase::ENDED) return;
        game_.trt.chain(bot)
            .to({.xScale = bot.xScale + 0.3, .yScale = bot.yScale + 0.3, .alpha = 0, .time = 1000ms})
            .remove();
    });
    bot.play();
}

// addHealth decides the branch: true leads to the combo, shake, alert and health bar, false to the
// loss of a shield icon. The glow is refreshed either way.
void Challenge::hurtStar() {
    if (!star_ || isOver_) return;
    if (star_->addHealth(BOT_DAMAGE, true)) {
        if (params_.camera) params_.camera->turnoffCombo();
        if (star_->health > 0) {
            shakeArena();
            verifyAlert();
        }
        // The older tween is stopped so that two do not pull at the same bar when dives land close
        // together. The loss is declared when the new one completes, after the player has seen the
        // bar run empty.
        healthFillTween_.cancel();
        healthFillTween_ = game_.trt.to(*healthFill_, {.xScale = star_->health / 100 + 0.001,
                                                       .transition = easing::outQuad,
                                                       .time = 200ms,
                                                       .type = TAG,
                                                       .onComplete = [this](DisplayObject&) {
                                                           if (star_->health <= 0) loseChallenge();
                                                       }});
    } else {
        // The count is read after addHealth: with three icons and two shields left, index 2 is the
        // outermost icon. The bounds test and the Ref pass over an icon that is not there.
        const std::size_t outermost = std::size_t(star_->numQttShieldsActive);
        if (outermost < shieldIcons_.size()) {
            if (Sprite* icon = shieldIcons_[outermost].get()) {
                game_.trt.chain(*icon).to({.xScale = 3, .yScale = 4, .alpha = 0, .time = 1000ms}).remove();
            }
        }
    }
    updateStarGlow();
}

// Four jolts of 30 ms in random diagonal directions. Each target is measured from rest_ and not
// from the present place, so a shake that cuts off another does not make the view drift.
void Challenge::shakeArena() {
    shake_.cancel();
    Random& random = game_.random;
    Chain steps = game_.engine.transition(view());
    for (double s : {-0.1, 0.0, 0.1, 0.2}) {
        // The jolts die down from about 4.6 points through 4 and 3.5 to 3.
        const double amount = 4 * std::pow(4, -s);
        steps.to({.x = rest_.x + amount * (random.draw(2) == 1 ? 1 : -1),
                  .y = rest_.y + amount * (random.draw(2) == 1 ? 1 : -1),
                  .time = 30ms});
    }
    steps.to({.x = rest_.x, .y = rest_.y, .time = 0ms});
    shake_ = steps;
}

// Keeps half the ship's width between its centre and either edge. If the ship were wider than the
// screen, std::max lifts the upper bound to the lower one, so the range is not reversed.
double Challenge::pickBossX() {
    Boss* boss = bossRef_.get();
    if (!boss) return CENTRE.x;
    const Constants& screen = game_.constants;
    const double half = boss->inner().width() / 2;
    return pickX(boss->x, screen.LEFT + half, std::max(screen.LEFT + half, screen.RIGHT - half),
                 [this](double low, double high) { return double(game_.random.draw(low, high)); });
}

// The boss's loop: each hop's completion calls it again, and each call decides between another hop
// and leaving. The current leg is held in trtCancel1, so the last hit can stop the boss wherever
// it is.
void Challenge::moveBoss() {
    Boss* boss = bossRef_.get();
    if (!boss || isOver_) return;
    Random& random = game_.random;
    const Constants& screen = game_.constants;
    const double now = double(game_.calendar.now());
    // The time is looked at between hops, so a boss whose period runs out during a hop still
    // finishes it.
    if (boss->numTimeToHide + VISIBLE_SECONDS >= now) {
        // Hops end between TOP and 110 points below it, after a pause of 500 to 1200 ms that gives
        // the player time to aim.
        const double y = screen.TOP + 10.0 * double(random.draw(0, 11));
        const double scale = perspectiveScale(y, screen.BOTTOM);
        boss->trtCancel1 = game_.trt.to(*boss, {.x = pickBossX(),
                                                .y = y,
                                                .xScale = scale,
                                                .yScale = scale,
                                                .transition = easing::inOutBack,
                                                .time = ms(rules_.hopMs),
                                                .delay = ms(100.0 * double(random.draw(5, 12))),
                                                .type = TAG,
                                                .onComplete = [this](DisplayObject&) { moveBoss(); }});
        return;
    }
    // Leaving takes two legs: up to -200, then, after awayMs, back to -100 at another x. The
    // sideways jump is made while the ship is up there, and the next hop brings it down again.
    boss->trtCancel1 = game_.trt.to(*boss, {.y = -200,
                                            .transition = easing::outQuad,
                                            .time = 700ms,
                                            .type = TAG,
                                            .onComplete = [this](DisplayObject& away) {
                                                auto& gone = static_cast<Boss&>(away);
                                                gone.x = pickBossX();
                                                const double scale = perspectiveScale(-100, game_.constants.BOTTOM);
                                                gone.trtCancel1 =
                                                    game_.trt.to(gone, {.y = -100,
                                                                        .xScale = scale,
                                                                        .yScale = scale,
                                                                        .transition = easing::inOutBack,
                                                                        .time = 700ms,
                                                                        .delay = ms(rules_.awayMs),
                                                                        .type = TAG,
                                                                        .onComplete = [this](DisplayObject& back) {
                                                                            // The visible period is counted anew from the
                                                                            // return, and this has to be set before moveBoss
                                                                            // compares it with the clock, or the boss would
                                                                            // leave again at once.
                                                                            static_cast<Boss&>(back).numTimeToHide =
                                                                                double(game_.calendar.now());
                                                                            moveBoss();
                                                                        }});
                                            }});
}

// Counts one tap, darkens the ship and shortens its bar. The last one also clears the field here
// and then waits for the bar to run out before bossBeaten is called.
void Challenge::onTouchBoss() {
    Boss* boss = bossRef_.get();
    if (!boss || !boss->isActive || hitsLeft_ <= 0 || isOver_) return;
    // Taps within the next 200 ms of game time do not count, so a flurry of fingers is worth one
    // hit.
    boss->isActive = false;
    after(200, [this] {
        if (Boss* alive = bossRef_.get()) alive->isActive = true;
    });
    game_.playSound(SoundId::SPACESHIP_HIT);
    --hitsLeft_;
    // With 8 hits the first tap leaves 7/8 = 0.875, used both for the bar and as the grey of the
    // core. The last gives 0.01, which keeps the scale above zero.
    const double f = hitsLeft_ > 0 ? double(hitsLeft_) / rules_.hits : 0.01;
    const bool isLast = hitsLeft_ <= 0;
    bossFillTween_.cancel();
    bossFillTween_ = game_.trt.to(*bossFill_, {.xScale = f,
                                               .transition = easing::outQuad,
                                               .time = 200ms,
                                               .type = TAG,
                                               .onComplete = [this, isLast](DisplayObject&) {
                                                   if (isLast) bossBeaten();
                                               }});
    core_->fillColor = grey(f);
    // The smoke loop renews itself, so it is started by the first hit alone.
    if (!boss->isSmokeActive) scheduleSmoke();
    if (!isLast) return;

    // From here on nothing may move the ship, take taps or open the pause panel, while the bar
    // still needs its 200 ms.
    boss->trtCancel1.cancel();
    boss->inner().clearTouchListeners();
    catcher_->clearTouchListeners();
    pauseButton_->isVisible = false;
    const double count = double(bots_.size());
    for (const Ref<Bot>& ref : bots_) {
        Bot* bot = ref.get();
        if (!bot) continue;
        bot->clearTouchListeners();
        bot->trtCancel.cancel();
        bot->fillColor = grey(0);
        // The remaining bots go off one after another: with 4 in the list the third waits 2 * 1200
        // / 6 = 400 ms. All waits stay under 1200 ms. These tweens have no TAG, as cancelType in
        // bossBeaten would drop them after 200 ms.
        game_.trt.to(*bot, {.time = ms((bot->index - 1) * 1200 / (count + 2)), .onComplete = [this](DisplayObject& b) {
                                game_.playSound(SoundId::SPACESHIP_EXPLOSION);
                                destroyBot(static_cast<Bot&>(b));
                            }});
    }
}

// Queues one puff and its own next call. It ends when the boss's Ref turns null.
void Challenge::scheduleSmoke() {
    Boss* boss = bossRef_.get();
    if (!boss) return;
    boss->isSmokeActive = true;
    Random& random = game_.random;
    game_.engine.timers().after(ms(100.0 * double(random.draw(10, 20))), lifetime(), [this] { smokePuff(); });
    // The pause shrinks with the hits left: 4 of 8 gives 750 ms, and none left gives 0, so the
    // smoke is thickest while the beaten ship shakes.
    game_.engine.timers().after(ms(double(std::max(0, hitsLeft_)) / rules_.hits * 1500), lifetime(),
                                [this] { scheduleSmoke(); });
}

// Lets one puff rise from nothing near the ship's core, drift outwards and fade. Both objects are
// tested because the timer may fire after winSequence has cleared them.
void Challenge::smokePuff() {
    Boss* boss = bossRef_.get();
    if (!boss || !top_) return;
    Random& random = game_.random;
    const double bottom = game_.constants.BOTTOM;
    auto& puff = top_->add<Sprite>(infoObstacles::SMOKE.at(int(random.draw(1, 3))));
    puff.alpha = 0;
    puff.xScale = puff.yScale = 0.6;
    // A random direction and 10 to 50 points of reach. The puff covers 0.3 of it sideways at first
    // and 0.8 at the end, so it spreads away from the ship.
    const double r = 10.0 * double(random.draw(1, 5));
    const double a = double(random.draw(360)) * std::numbers::pi / 180;
    const Point o{std::round(r * std::cos(a)), std::round(r * std::sin(a))};
    const Point b{boss->x + boss->inner().x, boss->y + boss->inner().y};
    puff.x = b.x + 0.3 * o.x;
    puff.y = b.y + 30 + 0.1 * o.y;
    const double spin = double(random.draw(-360, 360));
    const double time = 1500.0 * double(random.draw(1, 2));
    // Ties the puff's growth to the ship's distance. At a perspective scale of 0.4 q is 1.4, and
    // the puff grows from 0.6 through 0.88 to 1.72.
    const double q = 3.5 * perspectiveScale(puff.y, bottom);
    game_.engine.transition(puff)
        .to({.x = b.x + 0.4 * o.x,
             .y = b.y + 30 + 0.2 * o.y,
             .xScale = 0.6 + 0.2 * q,
             .yScale = 0.6 + 0.2 * q,
             .alpha = 1,
             .rotation = 0.2 * spin,
             .time = ms(time / 10)})
        .to({.x = b.x + 0.8 * o.x,
             .y = b.y + 30 + 0.8 * o.y,
             .xScale = 0.6 + 0.8 * q,
             .yScale = 0.6 + 0.8 * q,
             .alpha = 0,
             .rotation = 0.8 * spin,
             .time = ms(0.9 * time)})
        .remove();
}

// A shot flies from below the screen to the tapped point in 200 ms, shrinks there and is removed.
// It is a picture only; hits are counted by the listeners of the boss and the bots.
void Challenge::shotEffect(Point at) {
    if (!shots_ || isOver_) return;
    const double health = star_ ? star_->health : 100;
    auto& shot = shots_->add<Sprite>(infoUtilGameplay::CHALLENGE_SHOT);
    // Shots are white down to a health of 50 and darken below it: 20 gives a grey of 0.4.
    shot.fillColor = grey(std::min(0.02 * health, 1.0));
    // The start lies half as far again from the centre as the tap: a tap at 340 is 100 off, so its
    // shot starts at 390 and flies inwards as if into the distance.
    shot.x = 1.5 * at.x - 0.5 * CENTRE.x;
    shot.y = game_.constants.BOTTOM + 20;
    game_.trt.chain(shot)
        .to({.x = at.x,
             .y = at.y,
             .xScale = 0.6,
             .yScale = 0.6,
             .transition = easing::outQuad,
             .time = 200ms,
             .type = TAG})
        .to({.xScale = 0.01, .yScale = 0.01, .time = 500ms, .type = TAG})
        .remove();
}

// Sends a stream across to the far side in 2 to 5 s, then puts it at a random end and calls
// itself, so the bands keep crossing in both directions. Both ends lie on opposite sides of the
// centre, which is how the next direction is found.
void Challenge::moveStream(DisplayObject& stream) {
    const bool isLeft = stream.x < CENTRE.x;
    game_.trt.to(stream, {.x = isLeft ? 500 : -60,
                          .time = ms(500.0 * double(game_.random.draw(4, 10))),
                          .onComplete = [this](DisplayObject& drifted) {
                              drifted.x = game_.random.draw(2) == 1 ? -60 : 500;
                              moveStream(drifted);
                          }});
}

void Challenge::bossBeaten() {
    // A loss may have been declared while the boss's bar was still emptying; the first ending
    // stands.
    if (isOver_) return;
    // The shots go before the cancel below, which would otherwise stop their tagged tweens and
    // leave them hanging in the air.
    if (shots_) shots_->removeSelf();
    shots_ = nullptr;
    stopAlert();
    game_.engine.transition(*bossBar_).to({.alpha = 0, .time = 500ms});
    game_.engine.transition(*healthBar_).to({.alpha = 0, .time = 500ms});
    // Drops the queued bursts and hops in one go. The star's bobbing is untagged and needs its own
    // cancel, or it would pull against the slide out of view that follows.
    game_.trt.cancelType(TAG);
    bob_.cancel();
    game_.engine.transition(*starGroup_).to({.y = game_.constants.BOTTOM + 100, .time = 500ms});
    destroyChallenge();
}

void Challenge::destroyChallenge() {
    Boss* boss = bossRef_.get();
    if (!boss) return;
    game_.playSound(SoundId::CHALLENGE_EXPLODING);
    Chain shake = game_.trt.chain(boss->inner());
    // The ship swings -1, 2, -3 and so on up to 30 degrees, in steps that shorten from 98 to 40
    // ms. Together they take 2070 ms, longer than the last bot's wait, so the bots have gone off
    // before the win screen comes.
    for (int s = 1; s <= 30; ++s) shake.to({.rotation = double(s % 2 == 1 ? -s : s), .time = ms(100 - 2 * s)});
    shake.then([this] { winSequence(); });
}

// Reached from destroyChallenge, or straight from create on a skipped wave. It swaps the arena for
// the burst, fades to black, reveals the next nebula's picture and reward, and at last closes the
// overlay.
void Challenge::winSequence() {
    isOver_ = true;
    Random& random = game_.random;
    const Nebula::Gradient& colours = Nebula::TBL_GRADIENTS[std::size_t(rules_.palette - 1)];
    const bool isSkipped = game_.controller.isPassThrough;
    const int reward = isSkipped ? 0 : rules_.reward;
    // The palette after this one, from 5 back to 1: palette 1 gives 2, palette 5 gives 1.
    const int next = rules_.palette % 5 + 1;

    // The groups are removed and nulled together with the Ref, because smoke timers and other late
    // callbacks test exactly these before they touch anything.
    play_->removeSelf();
    play_ = nullptr;
    top_->removeSelf();
    top_ = nullptr;
    bossRef_.reset();
    // The glow moves from the bottom edge, where the star stood, to the middle, behind the burst.
    background_->gradient->centre = {0.5, 0.5};
    background_->gradient->aspect = 1;
    ground_->y = CENTRE.y;
    wisps_->removeSelf();
    wisps_ = nullptr;

    auto& win = view().add<Group>();
    win.x = CENTRE.x;
    win.y = CENTRE.y;
    // Two wheels of eight rays, 45 degrees apart, turn against each other by 2000 degrees. Their
    // times differ, so the pattern between them keeps changing.
    for (const auto& [turn, time] : {std::pair{-2000.0, 60000ms}, {2000.0, 70000ms}}) {
        auto& wheel = win.add<Group>();
        wheel.xScale = wheel.yScale = 2;
        for (int j = 1; j <= 8; ++j) {
            auto& ray = wheel.add<Sprite>(infoUtilGameplay::LIGHT_RAYS.at(int(random.draw(4))));
            ray.fillColor = colours.inner;
            ray.anchorX = 0;
            ray.alpha = double(random.draw(0, 20)) / 100;
            ray.rotation = 45.0 * j;
        }
        game_.trt.to(wheel, {.rotation = turn, .delta = true, .time = time, .type = TAG});
    }
    auto& blast = win.add<Sprite>(infoObstacles::WIN_BURST);
    blast.fillColor = BLACK;
    blast.xScale = blast.yScale = 4;
    blast.rotation = double(random.draw(360));
    game_.trt.to(blast, {.xScale = 5, .yScale = 5, .transition = easing::outQuad, .time = 1000ms, .type = TAG});
    auto& debris = win.add<Group>();
    debris.rotation = double(random.draw(360));
    for (const Debris& piece : TBL_DEBRIS) {
        auto& shard = debris.add<Sprite>(infoObstacles::DEBRIS.at(int(random.draw(1, 4))));
        shard.rotation = double(random.draw(-360, 360));
        shard.x = piece.start.x;
        shard.y = piece.start.y;
        shard.xScale = double(random.draw(2, 4)) / 10;
        shard.yScale = double(random.draw(2, 4)) / 10;
        game_.engine.transition(shard).to({.x = piece.end.x,
                                           .y = piece.end.y,
                                           .xScale = double(random.draw(8, 10)) / 10,
                                           .yScale = double(random.draw(8, 10)) / 10,
                                           .alpha = double(random.draw(0, 10)) / 10,
                                           .rotation = double(random.draw(-100, 100)),
                                           .transition = random.draw(2) == 1 ? easing::outQuad : easing::outExpo,
                                           .time = ms(100.0 * double(random.draw(20, 40)))});
    }
    auto& words = win.add<Text>(game_.i18n.getString("waveChallengeWin"),
                                TextStyle{.size = 100, .color = WHITE, .align = TextAlign::CENTER});
    game_.trt.to(words, {.xScale = 0.5, .yScale = 0.5, .transition = easing::outBack, .time = 500ms, .type = TAG});

    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    game_.playSound(SoundId::CHALLENGE_EXPLODED);
    game_.playSound(SoundId::CHALLENGE_WIN);

    auto& black = view().add<Rect>(500, 350);
    black.x = CENTRE.x;
    black.y = CENTRE.y;
    black.fillColor = BLACK;
    black.alpha = 0;
    game_.engine.transition(black)
        .to({.alpha = 1, .time = 500ms, .delay = 300ms})
        .then([this, &black, &win, next, reward, isSkipped] {
            const Constants& screen = game_.constants;
            auto& picture = view().add<Sprite>(infoNebulaIntro::INTROS.at(next));
            picture.x = CENTRE.x;
            picture.y = CENTRE.y;
            game_.engine.transition(picture).to({.xScale = 1.05, .yScale = 1.05, .time = 3000ms});
            auto& nextText = view().add<Text>(game_.i18n.getString("waveChallengeNext") + " " + std::to_string(next),
                                              TextStyle{.size = 40, .color = WHITE, .align = TextAlign::CENTER});
            nextText.anchorY = 0;
            nextText.x = CENTRE.x;
            nextText.y = screen.TOP + 5;
            nextText.alpha = 0;
            nextText.xScale = nextText.yScale = 0.9;
            auto& rewardText = view().add<Text>(isSkipped ? "" : " +" + formatNumber(reward),
                                                TextStyle{.size = 60, .color = WHITE, .align = TextAlign::CENTER});
            rewardText.x = screen.LEFT + rewardText.width() / 2;
            rewardText.y = screen.BOTTOM - rewardText.height() / 2;
            rewardText.alpha = 0;
            rewardText.xScale = rewardText.yScale = 0.1;
            // The reward is paid while the screen is black. It is 0 on a skipped wave, whose
            // reward text is empty.
            if (params_.camera) params_.camera->addScore(reward);
            game_.playMusic(2);
            // The picture and texts were added after the cover and lie in front of it, so it has
            // to come forward again to unveil them with its fade.
            black.toFront();
            game_.engine.transition(black).to({.alpha = 0, .time = 500ms}).then([this, &rewardText, &nextText, &win] {
                game_.engine.transition(rewardText)
                    .to({.xScale = 1,
                         .yScale = 1,
                         .alpha = 1,
                         .transition = easing::outBack,
                         .time = 300ms,
                         .delay = 100ms})
                    .then([this, &nextText, &win] {
                        // By now the nebula picture hides the burst, so it can go unseen. The
                        // camera moves on to its next nebula while this overlay still covers it.
                        win.removeSelf();
                        if (params_.camera) {
                            params_.camera->updateNebula();
                            params_.camera->hide(false);
                        }
                        if (params_.onComplete) params_.onComplete();
                        game_.engine.transition(nextText).to({.xScale = 1,
                                                              .yScale = 1,
                                                              .alpha = 1,
                                                              .transition = easing::outExpo,
                                                              .time = 1500ms,
                                                              .delay = 100ms});
                        // The closing waits 800 ms so the reward can be read. The flags are set as
                        // the fade starts, and isPassThrough is cleared last so the next wave is
                        // fought in the usual way.
                        game_.engine.timers().after(800ms, lifetime(), [this] {
                            game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 500ms);
                            isClosed_ = true;
                            game_.controller.setStatus(STATUS_GAMEPLAY, true);
                            game_.controller.isPassThrough = false;
                        });
                    });
            });
        });
}

void Challenge::loseChallenge() {
    // Any earlier ending wins, and a hidden or removed top_ means the arena is already down, so
    // the game over is reported once.
    if (isOver_ || isLost_ || !top_ || !top_->isVisible) return;
    isLost_ = true;
    isOver_ = true;
    isClosed_ = true;
    stopAlert();
    // This must come before the tagged tween at the end of the method, which it would otherwise
    // cancel along with the rest.
    game_.trt.cancelType(TAG);
    catcher_->clearTouchListeners();
    catcher_->toFront();
    catcher_->alpha = 1;
    for (const Ref<Bot>& ref : bots_) {
        if (Bot* bot = ref.get()) bot->clearTouchListeners();
    }
    play_->isVisible = false;
    top_->isVisible = false;
    Camera* camera = params_.camera;
    if (camera) camera->hide(false);
    game_.engine.scenes().hideOverlay(this);
    // Holds the game and the camera but not this, because the overlay is being taken down and may
    // be gone when it runs.
    const auto gameOver = [&game = game_, camera] {
        game.controller.setStatus(STATUS_GAMEPLAY);
        if (camera) camera->doGameOver(true);
    };
    // The next frame's step outlives the wave: it rides on the view, or on the game when the view is no object.
    if (auto* field = dynamic_cast<DisplayObject*>(camera)) {
        // Without a camera the cast gives null as well, so that case takes the timer below and
        // just sets the status.
        game_.trt.to(*field, {.time = 1ms, .type = TAG, .onComplete = [gameOver](DisplayObject&) { gameOver(); }});
    } else {
        game_.engine.timers().after(1ms, game_.lifetime, gameOver);
    }
}

}  // namespace vorlan
