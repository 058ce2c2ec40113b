#include "vorlan/controller/scenes/kit/PositionTicker.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"

namespace vorlan {

namespace {

constexpr Color VALUE_YELLOW{1, 1, 0.2};
constexpr const char* UNRANKED = "0º";

}  // namespace

PositionTicker::PositionTicker(Game& game, Group& parent, double titleSize, double valueSize) : game_(game) {
    group_ = &parent.add<Group>();
    title_ = &group_->add<Text>("", TextStyle{.size = titleSize});
    title_->anchorY = 1;
    value_ = &group_->add<Text>("", TextStyle{.size = valueSize, .color = VALUE_YELLOW});
    value_->anchorY = 0;
    positions_.fill(game.i18n.getString("connecting"));
    show();
}

std::string PositionTicker::formatPosition(std::int64_t position) {
    return formatNumber(position) + "º";
}

void PositionTicker::show() {
    title_->setText(" " + game_.i18n.getString("rank" + std::to_string(type_)));
    const std::string& position = positions_[std::size_t(type_ - 1)];
    value_->setText(position == UNRANKED ? game_.i18n.getString("none") : " " + position);
}

void PositionTicker::rotate() {
    game_.engine.transition(*group_)
        .to({.alpha = 0, .time = FADE})
        .then([this] {
            type_ = type_ % TYPES + 1;
            show();
        })
        .to({.alpha = 1, .time = FADE});
}

void PositionTicker::start(Ms first, Ms period) {
    timer_.cancel();
    timer_ = game_.engine.timers().after(first, group_->lifetime(), [this, period] {
        rotate();
        timer_ = game_.engine.timers().every(period, 0, group_->lifetime(), [this](int) { rotate(); });
    });
}

}  // namespace vorlan
