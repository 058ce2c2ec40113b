/*
 * Offers to unlock a locked store good for coins, showing what its parameters carry: a title, the
 * way to earn it and the price. The unlock takes the coins, changes the store item and loads the
 * store again; the back button and the back key only hide the overlay. `isDone_` is set before
 * anything is paid, so the good is charged once and a later close does nothing.
 */
#include "vorlan/controller/scenes/menus/Alert.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

namespace vorlan {

namespace {

constexpr double COVER_ALPHA = 0.95;
constexpr double TEXT_MARGIN = 100;
constexpr double MIDDLE_GAP = 5;
constexpr Color PRICE_YELLOW{1, 1, 0.2};
constexpr double COIN_SCALE = 0.6;
constexpr double BUTTON_GAP = 25;

}  // namespace

Alert::Alert(Game& game) : game_(game) {}

void Alert::create(const std::any& params) {
    if (const auto* given = std::any_cast<AlertParams>(&params)) params_ = *given;
    game_.globals_bntBackRelease = [this] { close(); };
    blackCover(game_, view(), COVER_ALPHA);

    const Point centre = screenCentre(game_);
    const double width = game_.constants.RIGHT - TEXT_MARGIN;
    auto& title = view().add<Text>(params_.strTitle, TextStyle{.size = 18, .width = width, .align = TextAlign::CENTER});
    title.anchorY = 0;
    title.x = centre.x;
    title.y = game_.constants.TOP;
    // The trailing "or" leads from the way to earn the good to the price and button right under
    // it.
    auto& message = view().add<Text>(params_.strMsg + " !  " + game_.i18n.getString("or"),
                                     TextStyle{.size = 16, .width = width, .align = TextAlign::CENTER});
    message.anchorY = 1;
    message.x = centre.x;
    message.y = centre.y - MIDDLE_GAP;

    auto& row = view().add<Group>();
    auto& price =
        row.add<Text>(" " + formatNumber(params_.numPriceUnlock), TextStyle{.size = 22, .color = PRICE_YELLOW});
    price.anchorX = 0;
    auto& coin = row.add<Sprite>(infoUtilUi::COIN);
    coin.xScale = coin.yScale = COIN_SCALE;
    coin.anchorX = 0;
    coin.x = price.width() + 2;
    auto& button = game_.wgt.newButton(row, {infoButtons::UNLOCK, "unlock", [this](PushButton&) { unlock(); }});
    // The button is placed by its middle while the price and the coin start at their left edge, so
    // its half width is needed both to place it and to find the row's right end.
    const double buttonHalf = button.width() / 2;
    button.x = coin.x + coin.width() * COIN_SCALE + BUTTON_GAP + buttonHalf;
    // Centres the row by its full width. A price 60 wide, a coin 40 wide and a button 60 wide put
    // the coin at 62 and the button at 62 + 24 + 25 + 30 = 141; the row ends at 171 and starts
    // 85.5 left of the centre.
    row.x = centre.x - (button.x + buttonHalf) / 2;
    // Half the price's height brings its top to 5 below the centre, mirroring the message that
    // ends 5 above it.
    row.y = centre.y + MIDDLE_GAP + price.height() / 2;

    auto& back = game_.wgt.newButton(view(), {infoButtons::BACK, "back", [this](PushButton&) { close(); }});
    game_.util.generateFrame(view(), &back, nullptr, nullptr, nullptr);
}

void Alert::unlock() {
    Persistence& data = game_.controller.getData();
    // A balance equal to the price is enough. With less, the alert stays open and `isDone_` stays
    // false, so closing still works.
    if (isDone_ || data.getCash() < params_.numPriceUnlock) return;
    isDone_ = true;
    // The price and the unlock are saved in the same frame, and so in one transaction.
    data.addCash(-params_.numPriceUnlock);
    const std::string id = std::to_string(params_.numID);
    StoreItem& item = data.getStore(id);
    item.k = 0;
    data.setStore(id, item);
    leaveThroughTrampoline(game_, {.scene = std::string(scene::STORE)});
}

void Alert::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    tellOverlayBegan(*this);
}

void Alert::close() {
    if (isDone_) return;
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
}

void Alert::didHide() {
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
