/*
 * Lays out the display objects around the play and keeps their texts in step with the values it is
 * given. The constructor adds them to the HUD group, which owns them, and the members only point
 * at them. The score lives in score_ and its text is written from it; the first score above
 * bestScore_ sets off playRecord, which swaps the score text for a larger one. A reference got
 * from scoreText before that swap must therefore not be kept.
 */
#include "vorlan/controller/cameras/Hud.h"

#include "engine/Engine.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/entities/PowerupKind.h"

namespace vorlan {
namespace {

constexpr double BEST_SIZE = 9;
constexpr double SCORE_SIZE = 26;
constexpr double RECORD_SIZE = 32;
constexpr double MULTIPLIER_SIZE = 24;
constexpr double BANNER_SIZE = 20;
constexpr double COUNTER_SIZE = 12;
constexpr double STRIKE_SPACING = 22;
constexpr std::array<double, 3> TBL_STRIKE_SCALES{0.6, 0.8, 1.0};
constexpr Color TEXT_COLOR{1, 0.97, 0.88, 1};

TextStyle style(double size) {
    return {.size = size, .color = TEXT_COLOR};
}

}  // namespace

std::string Hud::formatScore(std::int64_t score) {
    return " " + formatNumber(score);
}

// Takes the digits one by one and skips blanks and commas: " 12,345" grows as 1, 12, 123, 1234,
// 12345. A minus sign anywhere makes the result negative, and a text without digits gives 0.
std::int64_t Hud::readScore(const std::string& text) {
    std::int64_t value = 0;
    bool isNegative = false;
    for (const char c : text) {
        if (c == '-') isNegative = true;
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return isNegative ? -value : value;
}

Hud::Hud(Game& game, Group& hud, std::int64_t best, bool isTutorial)
    : game_(game), hud_(hud), bestScore_(best), isTutorial_(isTutorial) {
    const Constants& screen = game.constants;

    pause_ = &hud.add<PushButton>(infoButtons::PAUSE, "pause", nullptr);
    pause_->x = screen.RIGHT - pause_->face().width() / 2;
    pause_->y = screen.BOTTOM - pause_->face().height() / 2;

    banner_ = &hud.add<Text>("", TextStyle{.size = BANNER_SIZE, .color = TEXT_COLOR, .align = TextAlign::CENTER});
    banner_->anchorY = 0;
    banner_->x = (screen.LEFT + screen.RIGHT) / 2;
    // In a lesson the banner rests 20 lower, clear of the lesson bar that ViewPort puts along the
    // top edge.
    bannerRest_ = screen.TOP + (isTutorial ? 25 : 5);
    banner_->y = bannerRest_;
    banner_->isVisible = false;

    best_ = &hud.add<Text>(game.i18n.getString("best") + ":" + formatScore(best), style(BEST_SIZE));
    best_->anchorX = 0;
    best_->anchorY = 1;
    best_->x = screen.LEFT;
    best_->y = screen.BOTTOM;

    scoreText_ = &hud.add<Text>(" 0 ", style(SCORE_SIZE));
    scoreText_->anchorX = 0;
    scoreText_->anchorY = 1;
    scoreText_->x = screen.LEFT;
    // The texts stack upwards from the bottom edge: the best score at BOTTOM, the score 11 above
    // it and the multiplier 37 above it.
    scoreText_->y = screen.BOTTOM - BEST_SIZE - 2;

    multiplier_ = &hud.add<Text>("", style(MULTIPLIER_SIZE));
    multiplier_->anchorX = 0;
    multiplier_->anchorY = 1;
    multiplier_->x = screen.LEFT;
    multiplier_->y = scoreText_->y - SCORE_SIZE;
    multiplier_->isVisible = false;

    for (std::size_t i = 0; i < strikes_.size(); ++i) {
        auto& mark = hud.add<Sprite>(infoUtilGameplay::SHEET,
                                     std::vector{Sequence::run("m", infoUtilGameplay::STRIKE_MARKER, 0, 1)});
        mark.xScale = mark.yScale = TBL_STRIKE_SCALES[i];
        mark.anchorY = 0;
        // Counts from the right, so that the last and largest mark is nearest the edge: the three
        // stand 54, 32 and 10 left of RIGHT.
        mark.x = screen.RIGHT - STRIKE_SPACING * double(strikes_.size() - 1 - i) - 10;
        mark.y = screen.TOP;
        strikes_[i] = &mark;
    }

    zandrelCounter_ = &hud.add<Group>();
    zandrelCounter_->x = screen.LEFT + 8;
    zandrelCounter_->y = screen.TOP + 8;
    zandrelIcon_ = &zandrelCounter_->add<Sprite>(infoUtilGameplay::SPECIAL_MOVE);
    zandrelIcon_->xScale = zandrelIcon_->yScale = 0.5;
    zandrelIcon_->fillColor = powerupColor(POWERUP_ZANDREL);
    zandrelText_ = &zandrelCounter_->add<Text>(" :0", style(COUNTER_SIZE));
    zandrelText_->anchorX = 0;
    zandrelText_->x = 8;

    shotCounter_ = &hud.add<Group>();
    shotCounter_->x = screen.LEFT + 60;
    shotCounter_->y = screen.TOP + 8;
    shotCounter_->add<Sprite>(infoUtilGameplay::SHOT);
    shotText_ = &shotCounter_->add<Text>(" :0", style(COUNTER_SIZE));
    shotText_->anchorX = 0;
    shotText_->x = 8;
}

Point Hud::zandrelIcon() const {
    return zandrelIcon_->toStage({0, 0});
}

void Hud::setScore(std::int64_t score) {
    score_ = score;
    scoreText_->setText(formatScore(score));
    // isRecord_ is set before the animation and not cleared here, so later scores only change the
    // text. A score equal to the best is no record yet.
    if (!isRecord_ && !isTutorial_ && score > bestScore_) {
        isRecord_ = true;
        playRecord();
    }
}

// Slides both texts out to the left in half a second, then brings in a larger score text from the
// left on its own.
void Hud::playRecord() {
    const Constants& screen = game_.constants;
    const double away = screen.LEFT - best_->width() - 15;
    game_.engine.transition(*best_).to({.x = away, .transition = easing::inExpo, .time = 500ms});
    Text& old = *scoreText_;
    game_.engine.transition(old).to({.x = away, .transition = easing::inExpo, .time = 500ms}).then([this, &old] {
        game_.playSound(SoundId::RECORD);
        auto& enlarged = hud_.add<Text>(old.text(), style(RECORD_SIZE));
        enlarged.anchorX = 0;
        enlarged.anchorY = 1;
        // Just left of the visible screen, whatever its shape.
        enlarged.x = game_.engine.stage().visibleArea().xMin - enlarged.width();
        enlarged.y = game_.constants.BOTTOM;
        // Written from score_, since more points may have come in during the slide.
        enlarged.setText(formatScore(score_));
        // The pointer moves on before the old text is removed, so setScore does not write to a
        // text that is gone.
        scoreText_ = &enlarged;
        old.removeSelf();
        game_.engine.transition(enlarged).to(
            {.x = game_.constants.LEFT, .transition = easing::outElastic, .time = 1000ms});
    });
}

void Hud::showMultiplier(int multiplier) {
    multiplier_->setText(" x" + std::to_string(multiplier));
    multiplier_->isVisible = true;
}

void Hud::hideMultiplier() {
    multiplier_->isVisible = false;
}

void Hud::setShots(std::int64_t shots) {
    shotText_->setText(" :" + std::to_string(shots));
}

void Hud::setCharges(std::int64_t charges) {
    zandrelText_->setText(" :" + std::to_string(charges));
}

void Hud::strike(int number) {
    // Numbers outside 1 to 3 are ignored, whereas strikeMark throws for them.
    if (number < 1 || number > int(strikes_.size())) return;
    strikes_[std::size_t(number - 1)]->setFrame(2);
}

}  // namespace vorlan
