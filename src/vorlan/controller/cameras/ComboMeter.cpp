/*
 * Groups hits into chains and turns long chains into combos, which fill a bar of levels. Each hit
 * restarts a timer; when it runs out, the chain's length gives a strength, and a strength above 0
 * raises the level, the multiplier, the statistics and a popup with bonus points. The bar then
 * drains level by level until it slides away, unless the top level is reached, which resets the
 * level and may open the bonus overlay after a short wait. The level and the handles of the
 * running animations are shared by these steps, so a step cancels what it replaces before starting
 * anew.
 */
#include "vorlan/controller/cameras/ComboMeter.h"

#include "engine/Engine.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Star.h"

#include <algorithm>
#include <string>

namespace vorlan {
namespace {

constexpr int CHAIN_FOR_COMBO = 5;
constexpr int CHAIN_MOST = 10;
constexpr std::int64_t POINTS_PER_STRENGTH = 20;
constexpr double SEGMENT_WIDTH = 10;
constexpr Ms BADGE_TIME = 360ms;
constexpr Ms BAR_REST = 5000ms;
constexpr Ms BONUS_WAIT = 250ms;
constexpr std::array<const char*, ComboMeter::MAX_LEVEL> TBL_COMBO_STATS{"nCombosSimple", "nCombosDouble",
                                                                         "nCombosTriple", "nCombosQuad"};

// The name is the level's number, by which the badge is switched later. Above level 0 the list
// holds the run's start and then its `count` frames, so it is one longer than the run.
Sequence badgeSequence(int level) {
    if (level == 0) return {"0", {infoUtilGameplay::COMBO_BADGE_0.number}, BADGE_TIME.count(), 1};
    const FrameRun run = infoUtilGameplay::comboBadge(level);
    Sequence sequence{std::to_string(level), {run.start}, BADGE_TIME.count(), 1};
    for (int i = 1; i <= run.count; ++i) sequence.frames.push_back(run.at(i).number);
    return sequence;
}

}  // namespace

// A chain of 5 gives 0, 6 gives 1, and 10 or more gives 5.
int ComboMeter::strength(int hitChain) {
    return hitChain > CHAIN_FOR_COMBO ? std::min(hitChain, CHAIN_MOST) - CHAIN_FOR_COMBO : 0;
}

ComboMeter::ComboMeter(ViewPort& view, Group& hud, Group& popups) : view_(view) {
    const Constants& screen = view.game().constants;
    // The four segments together take 88 % of the screen height less 130: at a height of 730 a
    // segment is 132 and the bar 528.
    segment_ = (screen.BOTTOM - screen.TOP - 130) * 0.22;
    restX_ = screen.LEFT - 20;
    bar_ = &hud.add<Group>();
    bar_->x = restX_;
    bar_->y = (screen.TOP + screen.BOTTOM) / 2;
    bar_->isVisible = false;
    const double bottom = 2 * segment_;
    fill_ = &bar_->add<Rect>(SEGMENT_WIDTH, 0);
    // Anchored at its lower edge, so a growing height fills the bar upwards.
    fill_->anchorY = 1;
    fill_->y = bottom;
    fill_->fillColor = {1, 0.69, 0.19, 1};
    for (int k = 1; k <= MAX_LEVEL; ++k) {
        auto& frame = bar_->add<Rect>(SEGMENT_WIDTH, segment_);
        frame.isHollow = true;
        frame.strokeWidth = 1;
        // The centre of segment k, counted from the bottom: 1.5 segments below the bar's middle
        // for k = 1, and 1.5 above it for k = 4.
        frame.y = bottom - (k - 0.5) * segment_;
    }
    std::vector<Sequence> sequences;
    for (int level = 0; level <= MAX_LEVEL; ++level) sequences.push_back(badgeSequence(level));
    badge_ = &bar_->add<Sprite>(infoUtilGameplay::SHEET, std::move(sequences));
    badge_->y = -2 * segment_ - 20;

    for (int k = 1; k <= MAX_LEVEL; ++k) {
        // Each level has its own popup, so combos of different levels can show at once.
        Popup& popup = popups_[std::size_t(k - 1)];
        popup.badge = &popups.add<Sprite>(infoUtilGameplay::COMBO_BANNER);
        popup.badge->isVisible = false;
        // The popups are not children of the bar, so its y is added to line each one up with its
        // segment.
        popup.badge->y = bar_->y + bottom - (k - 0.5) * segment_;
        popup.points = &popups.add<Text>("", TextStyle{.size = 20});
        popup.points->isVisible = false;
    }
}

// A chain has no fixed length in time: it lasts until `CHAIN_GAP` passes without a hit.
void ComboMeter::count() {
    ++hitChain_;
    chainTimer_.cancel();
    chainTimer_ = view_.game().engine.timers().after(CHAIN_GAP, bar_->lifetime(), [this] { endChain(); });
}

void ComboMeter::endChain() {
    // A chain of strength 0 raises nothing, but the count starts over all the same.
    if (const int n = strength(hitChain_)) raiseCombo(n);
    hitChain_ = 0;
}

void ComboMeter::raiseCombo(int n) {
    Game& game = view_.game();
    const Constants& screen = game.constants;
    comboLevel_ = std::min(comboLevel_ + 1, MAX_LEVEL);
    Popup& popup = popups_[std::size_t(comboLevel_ - 1)];
    // An earlier combo of this level may still be moving these two objects, and its last steps
    // would hide them again.
    popup.badgeMove.cancel();
    popup.pointsMove.cancel();
    Sprite& badge = *popup.badge;
    Text& points = *popup.points;
    // From 0.55 at strength 1 to 1.15 at strength 5.
    const double scale = n * 0.15 + 0.4;
    badge.xScale = badge.yScale = scale;
    badge.x = screen.LEFT - 150;
    badge.isVisible = true;
    badge.alpha = 1;
    points.alpha = 0;

    view_.addStat(TBL_COMBO_STATS[std::size_t(comboLevel_ - 1)], 1);
    view_.addStatProfile("nCombos", 1);
    view_.raiseMultiplier();

    const std::int64_t bonus = n * POINTS_PER_STRENGTH;
    popup.badgeMove = game.engine.transition(badge)
                          .to({.x = screen.LEFT + 15, .transition = easing::outElastic, .time = 500ms})
                          .then([this, &badge, &points, &popup, bonus, scale] {
                              // The bonus counts when the badge has slid in, not when the chain
                              // ends: strength 3 adds 60.
                              view_.addScore(bonus);
                              points.setText(" +" + std::to_string(bonus));
                              // Half the badge's scaled width plus half the text's own width sets
                              // the text against the badge's right edge. The text must be set
                              // first, as its width depends on it.
                              points.x = badge.x + badge.width() * scale / 2 + points.width() / 2;
                              points.y = badge.y;
                              points.xScale = points.yScale = 0.1;
                              points.isVisible = true;
                              // Runs beside the badge's chain: the badge waits 300 ms and fades
                              // for 200 ms, and the points begin to grow after the same 500 ms.
                              popup.pointsMove = view_.game()
                                                     .engine.transition(points)
                                                     .to({.xScale = scale,
                                                          .yScale = scale,
                                                          .alpha = 0.5,
                                                          .transition = easing::outBack,
                                                          .time = 200ms,
                                                          .delay = 500ms})
                                                     .to({.y = points.y - 15,
                                                          .alpha = 0,
                                                          .transition = easing::inQuad,
                                                          .time = 300ms,
                                                          .delay = 100ms})
                                                     .then([&points] { points.isVisible = false; });
                          })
                          .to({.alpha = 0, .time = 200ms, .delay = 300ms})
                          .then([&badge] { badge.isVisible = false; });
    updateComboBar();
}

void ComboMeter::updateComboBar() {
    Game& game = view_.game();
    fill_->setHeight(comboLevel_ * segment_);
    badge_->setSequence(std::to_string(comboLevel_));
    badge_->play();
    game.playSound(SoundId::COMBO);
    bar_->isVisible = true;
    slide_.cancel();
    if (comboLevel_ == MAX_LEVEL) {
        // Reset at once, so that the next combo starts at level 1, while the fill and badge still
        // show the full meter.
        comboLevel_ = 0;
        // The chain that fills the meter ends on the interface's clock, so the star may have fallen meanwhile.
        if (view_.isGameOver || !game.controller.validateNextStatus(STATUS_BONUS)) return;
        // A drain left running could lower the fill or slide the bar away during the wait.
        drain_.cancel();
        // A step with a time but no target serves as a pause. Its handle lets `dropBonus` call off
        // the overlay until it opens.
        bonusWait_ = game.trt.chain(*bar_).to({.time = BONUS_WAIT}).then([this] {
            view_.openRunOverlay(STATUS_BONUS, BonusParams{&view_, &view_.star()}, false);
            emptyBar();
        });
        return;
    }
    slide_ =
        game.engine.transition(*bar_).to({.x = game.constants.LEFT + 10, .transition = easing::outBack, .time = 500ms});
    drainCombo();
}

void ComboMeter::dropBonus() {
    // Without a waiting bonus the bar is left as it is, since it may be showing a level that
    // drains.
    if (!bonusWait_.isRunning()) return;
    bonusWait_.cancel();
    emptyBar();
}

// Leaves `comboLevel_` alone; `updateComboBar` has set it to 0 before the wait begins.
void ComboMeter::emptyBar() {
    badge_->setSequence("0");
    hideBar();
}

void ComboMeter::hideBar() {
    // Both chains can move the bar, so they stop before it is put back at rest.
    slide_.cancel();
    drain_.cancel();
    bar_->x = restX_;
    bar_->isVisible = false;
}

// Drains one segment in `DRAIN_TIME`, then calls itself for the next: from level 3 the fill sinks
// from three segments to two. It starts from the present height, which `updateComboBar` sets to
// full segments after a combo.
void ComboMeter::drainCombo() {
    drain_.cancel();
    if (comboLevel_ <= 0) return;
    drain_ =
        view_.game()
            .engine.transition(*fill_)
            .to({.height = std::max(0.0, (comboLevel_ - 1) * segment_), .time = DRAIN_TIME})
            .then([this] {
                // The level drops only when its segment is empty, so a combo in the middle of
                // draining level 2 still raises it to 3.
                comboLevel_ = std::max(0, comboLevel_ - 1);
                badge_->setSequence(std::to_string(comboLevel_));
                if (comboLevel_ > 0) {
                    // Goes straight to the last frame, so a lower level appears finished instead
                    // of playing its entrance again.
                    badge_->setFrame(int(badgeSequence(comboLevel_).frames.size()));
                    drainCombo();
                    return;
                }
                badge_->play();
                // The rest and the slide out are kept in `drain_` as well, so the next combo's
                // `drainCombo` cancels them and the bar stays.
                drain_ =
                    view_.game().engine.transition(*bar_).wait(BAR_REST).to({.x = restX_, .time = 500ms}).then([this] {
                        bar_->isVisible = false;
                    });
            });
}

}  // namespace vorlan
