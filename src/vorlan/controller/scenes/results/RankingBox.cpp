#include "vorlan/controller/scenes/results/RankingBox.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/PositionTexts.h"

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
constexpr Ms FIRST_ASK = 5000ms;
constexpr Ms FIRST_TURN = 4000ms;
constexpr Ms TURN = 3000ms;
constexpr Ms FADE = 250ms;

}  // namespace

RankingBox::RankingBox(Game& game, Group& parent, Group& touchLayer, std::function<void(int type)> leave)
    : game_(game), touchLayer_(touchLayer), leave_(std::move(leave)) {
    positions_.fill(game_.i18n.getString("connecting"));
    box_ = &parent.add<Group>();
    box_->x = game_.engine.stage().visibleArea().centre().x;
    box_->y = game_.constants.TOP - 50;
    title_ = &box_->add<Text>(game_.i18n.getString("rank1"),
                              TextStyle{.size = 12, .color = WHITE, .align = TextAlign::CENTER});
    title_->anchorY = 0;
    value_ = &box_->add<Text>(positions_[0], TextStyle{.size = 11, .color = YELLOW, .align = TextAlign::CENTER});
    value_->anchorY = 0;
    value_->y = 16;
    start_ = game_.engine.timers().after(FIRST_ASK, lifetime_, [this] { ask(); });
}

void RankingBox::stop() {
    start_.cancel();
    cycle_.cancel();
    lifetime_.end();
}

void RankingBox::ask() {
    game_.ranking.getRanking(
        [this, alive = lifetime_.watch()](const RankingAnswer& answer) {
            if (!alive.isAlive()) return;
            const auto read = positionTexts(answer.response, game_.i18n);
            positions_ = read.texts;
            if (answer.response.isError || answer.response.body.empty()) return;
            game_.engine.transition(*box_).to(
                {.y = game_.constants.TOP + 3, .transition = easing::outBack, .time = 400ms});
            if (read.isRead) show();
        },
        {.type = type_, .positions = true});
    cycle_ = game_.engine.timers().after(FIRST_TURN, lifetime_, [this] { cycle(); });
    auto& area = touchLayer_.add<Rect>(title_->width() + 30, 50);
    area.alpha = 0.01;
    area.anchorY = 0;
    area.x = box_->x;
    area.y = game_.constants.TOP;
    area.onTouch([this](const TouchEvent& event) {
        if (event.phase != TouchPhase::ENDED || !lifetime_.isAlive()) return false;
        game_.playSound(SoundId::BUTTON);
        leave_(type_);
        return true;
    });
}

void RankingBox::cycle() {
    cycle_.cancel();
    type_ = type_ % 4 + 1;
    game_.engine.transition(*box_)
        .to({.alpha = 0, .time = FADE})
        .then([this] { show(); })
        .to({.alpha = 1, .time = FADE});
    cycle_ = game_.engine.timers().after(TURN, lifetime_, [this] { cycle(); });
}

void RankingBox::show() {
    const std::string& position = positions_[std::size_t(type_ - 1)];
    title_->setText(" " + game_.i18n.getString("rank" + std::to_string(type_)));
    value_->setText(position == "0º" ? game_.i18n.getString("none") : " " + position);
}

}  // namespace vorlan
