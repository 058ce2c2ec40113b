/*
 * Cycles a title and a value through four rankings on engine timers. Each turn advances `type_`
 * first, then fades the group out, swaps both texts while they are invisible and fades it in
 * again. The timers are bound to the group's lifetime, and the handles let a new start or turn
 * replace the one before it.
 */
#include "vorlan/controller/scenes/kit/PositionTicker.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/controller/scenes/kit/FitWidth.h"

namespace vorlan {

namespace {

/// What the server answers for a player it has not ranked in a list.
constexpr const char* UNRANKED = "0º";

}  // namespace

PositionTicker::PositionTicker(Game& game, Group& parent, const Look& look) : game_(game), maxWidth_(look.maxWidth) {
    // Every slot holds the "connecting" message until `setPositions` replaces it.
    positions_.fill(game.i18n.getString("connecting"));
    group_ = &parent.add<Group>();
    title_ = &group_->add<Text>(game.i18n.getString("rank1"), look.title);
    title_->anchorY = look.anchorY;
    title_->y = look.titleY;
    value_ = &group_->add<Text>(positions_[0], look.value);
    value_->anchorY = look.anchorY;
    value_->y = look.valueY;
    fit();
}

void PositionTicker::fit() {
    if (maxWidth_ <= 0) return;
    fitWidth(*title_, maxWidth_);
    fitWidth(*value_, maxWidth_);
}

std::string PositionTicker::formatPosition(std::int64_t position) {
    return formatNumber(position) + "º";
}

void PositionTicker::showCurrent() {
    title_->setText(" " + game_.i18n.getString("rank" + std::to_string(type_)));
    const std::string& position = positions_[std::size_t(type_ - 1)];
    // Only the exact unranked answer is swapped for the translated "none"; any other text,
    // messages included, shows as given.
    value_->setText(position == UNRANKED ? game_.i18n.getString("none") : " " + position);
    fit();
}

void PositionTicker::rotate() {
    // Types count from 1, so 3 goes to 4 and 4 wraps to 1.
    type_ = type_ % TYPES + 1;
    // A fade still running is dropped first, so that two chains never drive the group's alpha
    // together.
    fade_.cancel();
    fade_ = game_.engine.transition(*group_)
                .to({.alpha = 0, .time = FADE})
                .then([this] { showCurrent(); })
                .to({.alpha = 1, .time = FADE});
}

void PositionTicker::start(Ms first, Ms period) {
    timer_.cancel();
    timer_ = game_.engine.timers().after(first, group_->lifetime(), [this, period] {
        rotate();
        // The repeating timer takes over the same handle, so `stop` reaches whichever is pending:
        // a first wait of 2 s and a period of 5 s turn at 2, 7 and 12 s.
        timer_ = game_.engine.timers().every(period, 0, group_->lifetime(), [this](int) { rotate(); });
    });
}

void PositionTicker::stop() {
    timer_.cancel();
    fade_.cancel();
}

}  // namespace vorlan
