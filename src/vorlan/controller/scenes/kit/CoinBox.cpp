/*
 * Lays out a coin sprite and a number from right to left, so a longer balance grows away from the
 * screen edge. The text itself is the only record of the number shown: `show` writes it and
 * `shown` parses it back, so the two must agree on the format.
 */
#include "vorlan/controller/scenes/kit/CoinBox.h"

#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <cstdlib>

namespace vorlan {

namespace {

constexpr Color COIN_YELLOW{1, 1, 0.2};
constexpr double GAP = 2;

}  // namespace

CoinBox::CoinBox(Game& game, Group& parent, Look look) {
    group_ = &parent.add<Group>();
    coin_ = &group_->add<Sprite>(infoUtilUi::COIN);
    coin_->xScale = coin_->yScale = look.coinScale;
    coin_->anchorX = 1;
    coin_->x = game.constants.RIGHT;
    coin_->y = game.constants.TOP + coin_->height() * look.coinScale / 2;
    text_ = &group_->add<Text>("", TextStyle{.size = look.textSize, .color = COIN_YELLOW});
    text_->anchorX = 1;
    // The coin's width is multiplied by its scale here because `width()` leaves the scale out.
    text_->x = coin_->x - coin_->width() * look.coinScale - GAP;
    text_->y = coin_->y;
    show(game.controller.getData().getCash());
}

void CoinBox::show(std::int64_t balance) {
    text_->setText(" " + formatNumber(balance));
}

double CoinBox::left() const {
    // The group's x is added, so the result is in the parent's coordinates as long as the group
    // itself is not scaled.
    return group_->x + text_->x - text_->width() * text_->xScale;
}

std::int64_t CoinBox::shown() const {
    // " 1,234" becomes " 1234" once the commas are gone, and `strtoll` skips the leading space;
    // text without digits gives 0.
    std::string digits = text_->text();
    std::erase(digits, ',');
    return std::strtoll(digits.c_str(), nullptr, 10);
}

}  // namespace vorlan
