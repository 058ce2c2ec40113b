/*
 * Waits five seconds, then asks for the positions and slides the box down once a usable answer
 * arrives. The constructor parks the box 50 above the top line and sets the timer; `ask` sends the
 * request, starts the turns and lays the touch area without waiting for the answer. Late answers
 * and touches both check `lifetime_`, which `stop` ends.
 */
#include "vorlan/controller/scenes/results/RankingBox.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/PositionTexts.h"
#include "vorlan/controller/scenes/kit/PositionTicker.h"
#include "vorlan/controller/scenes/kit/Screen.h"

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
constexpr Ms FIRST_ASK = 5000ms;
constexpr Ms FIRST_TURN = 4000ms;
constexpr Ms TURN = 3000ms;

const PositionTicker::Look LOOK{
    .title = {.size = 12, .color = WHITE, .align = TextAlign::CENTER},
    .value = {.size = 11, .color = YELLOW, .align = TextAlign::CENTER},
    .titleY = 0,
    .valueY = 16,
    .anchorY = 0,
    // Between the missions on the left and the balance on the right.
    .maxWidth = 120,
};

}  // namespace

RankingBox::RankingBox(Game& game, Group& parent, Group& touchLayer, std::function<void(int type)> leave)
    : game_(game), touchLayer_(touchLayer), leave_(std::move(leave)) {
    box_ = &parent.add<Group>();
    box_->x = game_.engine.stage().visibleArea().centre().x;
    box_->y = game_.constants.TOP - 50;
    ticker_ = std::make_unique<PositionTicker>(game_, *box_, LOOK);
    start_ = game_.engine.timers().after(FIRST_ASK, lifetime_, [this] { ask(); });
}

RankingBox::~RankingBox() = default;

// Cancelling the timer covers a stop before the request goes out; ending the lifetime covers one
// after it, when the answer may still arrive.
void RankingBox::stop() {
    start_.cancel();
    ticker_->stop();
    lifetime_.end();
}

void RankingBox::ask() {
    game_.ranking.getRanking(
        [this, alive = lifetime_.watch()](const RankingAnswer& answer) {
            // The watch is captured by value, so it can be checked before anything is reached
            // through `this`.
            if (!alive.isAlive()) return;
            const auto read = positionTexts(answer.response, game_.i18n);
            ticker_->setPositions(read.texts);
            // An error or an empty body leaves the box parked above the screen, though the ticker
            // already has its texts.
            if (answer.response.isError || answer.response.body.empty()) return;
            game_.engine.transition(*box_).to(
                {.y = game_.constants.TOP + 3, .transition = easing::outBack, .time = 400ms});
            if (read.isRead) ticker_->showCurrent();
        },
        {.type = ticker_->type(), .positions = true});
    ticker_->start(FIRST_TURN, TURN);
    // The width is taken from the title on show now and stays the same as the ticker turns.
    auto& area = touchArea(touchLayer_, ticker_->title().width() + 30, 50);
    area.anchorY = 0;
    area.x = box_->x;
    area.y = game_.constants.TOP;
    area.onTouch([this](const TouchEvent& event) {
        if (event.phase != TouchPhase::ENDED || !lifetime_.isAlive()) return false;
        game_.playSound(SoundId::BUTTON);
        leave_(ticker_->type());
        return true;
    });
}

void RankingBox::setVisible(bool isVisible) {
    box_->isVisible = isVisible;
}

}  // namespace vorlan
