/*
 * Builds a row of texts and a coin in a group, placing each piece by the measured width of those
 * before it, and centres the group once the total is known. It makes the question alone; the
 * answers are up to the caller.
 */
#include "vorlan/controller/scenes/kit/PriceQuestion.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/controller/scenes/kit/YesNo.h"

namespace vorlan {

namespace {

constexpr Color AMOUNT_YELLOW{1, 1, 0.2};
constexpr double COIN_SCALE = 0.6;
constexpr double COIN_GAP = 2;

}  // namespace

Group& priceQuestion(Game& game, Group& parent, const std::string& words, std::int64_t amount,
                     const std::string& mark) {
    auto& line = parent.add<Group>();
    auto& question = line.add<Text>(words, TextStyle{.size = 20});
    auto& price = line.add<Text>(" " + formatNumber(amount), TextStyle{.size = 22, .color = AMOUNT_YELLOW});
    auto& coin = line.add<Sprite>(infoUtilUi::COIN);
    // With left anchors, each x is a left edge and the widths can simply be added up.
    question.anchorX = price.anchorX = coin.anchorX = 0;
    coin.xScale = coin.yScale = COIN_SCALE;
    price.x = question.width();
    coin.x = price.x + price.width() + COIN_GAP;
    // The running width is the right edge of the last piece; the coin counts at its drawn size.
    double width = coin.x + coin.width() * COIN_SCALE;
    if (!mark.empty()) {
        auto& after = line.add<Text>(mark, TextStyle{.size = 16});
        after.anchorX = 0;
        after.x = width;
        width += after.width();
    }
    const Point centre = game.engine.stage().visibleArea().centre();
    // The row starts at the group's origin, so half its width goes to the left: 200 points centred
    // on 160 start at 60.
    line.x = centre.x - width / 2;
    // The same rise as in `YesNo` puts the line at the height of that dialog's own question.
    line.y = centre.y - YesNo::QUESTION_RISE;
    return line;
}

}  // namespace vorlan
