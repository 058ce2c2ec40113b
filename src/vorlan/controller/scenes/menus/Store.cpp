/*
 * Runs the shop screen: it builds the tile list, the coin box and the video control, turns touches
 * into purchases and keeps the shown balance in step with the saved one. A tile notes the touch
 * that began on it, and the list's listener then decides between tap and drag and calls buy. A
 * purchase changes the saved cash and the item first, then the tile and the coin count. Overlays
 * and videos report back through overlayEnded, which counts to whatever balance is saved by then.
 * The two ways out share isLeaving_, so one exit is started per visit.
 */
#include "vorlan/controller/scenes/menus/Store.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "sheets/infoButtons.h"
#include "sheets/infoScenario.h"
#include "vorlan/business/AdsGame.h"
#include "vorlan/business/CountUp.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/kit/FitWidth.h"
#include "vorlan/controller/scenes/menus/AlertParams.h"
#include "vorlan/controller/scenes/menus/HelpParams.h"
#include "vorlan/controller/scenes/menus/StoreTile.h"
#include "vorlan/persistence/Checks.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

namespace {

constexpr double LIST_TOP = 48;
constexpr double LIST_HEIGHT_MARGIN = 110;
/// Room below the list for the corner buttons.
constexpr double LIST_CLEAR_OF_CORNERS = 53;
constexpr double LIST_FILL_ALPHA = 0.7;
constexpr double BAND_HEIGHT = 18;
constexpr double BAND_ALPHA = 0.12;
constexpr double ROW_HEIGHT = 96;
constexpr double TILE_SPACING = 108;
constexpr int TILES_A_ROW = 4;
constexpr double BAR_WIDTH = 2;
constexpr Color COIN_YELLOW{1, 1, 0.2};
constexpr double VIDEO_SCALE = 0.6;
constexpr double VIDEO_GAP = 90;
/// From the video control's centre to where its texts meet.
constexpr double VIDEO_TEXT_OFFSET = 22;
/// The least room between the video's amount and the balance.
constexpr double VIDEO_CLEARANCE = 4;
constexpr Ms VIDEO_TEXT_WAIT = 200ms;
constexpr Ms VIDEO_TEXT_FADE = 300ms;
constexpr Ms UNLOCKED_HELP_WAIT = 50ms;
constexpr int STORE_HELP_PAGE = 3;

}  // namespace

Store::Store(Game& game) : game_(game) {}

Store::~Store() = default;

void Store::create(const std::any&) {
    Persistence& data = game_.controller.getData();
    // The unlocked pages are read once here and kept until presentUnlocked shows them, after the
    // scene has appeared.
    unlockedPages_ = verifyIsUnlockedStore(data);
    game_.globals_bntBackRelease = [this] { back(); };

    const Point centre = screenCentre(game_);
    auto& background = view().add<Sprite>(infoScenario::SCREENS);
    background.x = centre.x;
    background.y = centre.y;
    auto& title = view().add<Text>(game_.i18n.getString("store"), TextStyle{.size = 17});
    title.anchorY = 0;
    title.x = centre.x;
    title.y = game_.constants.TOP;

    buildList();
    count_ = std::make_unique<CountUp>(game_, view());
    // The coin box must exist before buildVideo, whose frame step reads it.
    coinBox_ = std::make_unique<CoinBox>(game_, view());
    buildVideo(title);

    Wgt& wgt = game_.wgt;
    auto& backButton = wgt.newButton(view(), {infoButtons::MENU, "back", [this](PushButton&) { back(); }});
    auto& play = wgt.newButton(view(), {infoButtons::PLAY, "play", [this](PushButton&) {
                                            // The flag is shared with back, so pressing both
                                            // buttons quickly still starts one exit.
                                            if (isLeaving_) return;
                                            isLeaving_ = true;
                                            leaveThroughTrampoline(game_, {.isReload = true});
                                        }});
    play.blink();
    game_.util.generateFrame(view(), nullptr, nullptr, &play, &backButton);
}

void Store::buildList() {
    const Bounds visible = game_.engine.stage().visibleArea();
    // On a wide screen the safe area is short: the list ends above the corner buttons all the same.
    const double height = std::min(game_.constants.BOTTOM - LIST_HEIGHT_MARGIN,
                                   game_.constants.BOTTOM - game_.constants.TOP - LIST_TOP - LIST_CLEAR_OF_CORNERS);
    list_ = &view().add<ScrollView>(game_.engine.input(), visible.width(), height);
    list_->x = visible.xMin;
    list_->y = game_.constants.TOP + LIST_TOP;
    list_->isHorizontalScrollDisabled = true;
    list_->background().fillColor = {0, 0, 0};
    list_->background().alpha = LIST_FILL_ALPHA;
    Group& content = list_->content();

    // The running height of the content: band and row both place their parts at y and then advance
    // it, so the order of the calls is the order on screen.
    double y = 0;
    const auto band = [&](const char* heading) {
        auto& strip = content.add<Rect>(visible.width(), BAND_HEIGHT);
        strip.anchorX = strip.anchorY = 0;
        strip.y = y;
        strip.alpha = BAND_ALPHA;
        auto& text = content.add<Text>(game_.i18n.getString(heading), TextStyle{.size = 10});
        text.anchorX = 0;
        // The list starts at visible.xMin, so subtracting it turns the safe area's left edge into
        // list coordinates.
        text.x = game_.constants.LEFT + 10 - visible.xMin;
        text.y = y + BAND_HEIGHT / 2;
        y += BAND_HEIGHT;
    };
    const auto row = [&](const std::vector<StoreItem*>& items) {
        const double middle = visible.width() / 2;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto& tile = content.add<StoreTile>(game_, *items[i]);
            tile.refresh();
            // Four slots lie at -162, -54, 54 and 162 from the middle. The offset depends on
            // TILES_A_ROW and not on the size of the row, so a shorter row fills from the left.
            tile.x = middle + (double(i) - (TILES_A_ROW - 1) / 2.0) * TILE_SPACING;
            tile.y = y + ROW_HEIGHT / 2 + 4;
            // The touch down only marks the tile and clears the last drag. Whether it buys is
            // settled in onListTouch when the touch ends.
            tile.onTouch([this, &tile](const TouchEvent& event) {
                if (event.phase == TouchPhase::BEGAN) {
                    marked_ = &tile;
                    isDrag_ = false;
                }
                return false;
            });
            tiles_.push_back(&tile);
        }
        y += ROW_HEIGHT;
    };

    std::vector<StoreItem*> upgrades;
    std::vector<StoreItem*> goods;
    // Both groups keep the sorted order. The upgrades go into a single row, which has room for
    // TILES_A_ROW of them.
    for (StoreItem* item : game_.controller.getData().getStoresSorted()) {
        (item->isUpgrade() ? upgrades : goods).push_back(item);
    }
    band("updates");
    row(upgrades);
    band("assists");
    for (std::size_t first = 0; first < goods.size(); first += TILES_A_ROW) {
        // The end is capped at the list's size, so fourteen goods give rows of 4, 4, 4 and 2.
        const auto last = goods.begin() + std::ptrdiff_t(std::min(goods.size(), first + TILES_A_ROW));
        row(std::vector<StoreItem*>(goods.begin() + std::ptrdiff_t(first), last));
    }

    const double contentHeight = y;
    const double viewHeight = list_->viewHeight();
    // The bar's share of the window equals the window's share of the content: a window of 200 over
    // 400 gives a bar of 100. The cap at 1 keeps it inside the window when everything fits.
    bar_ = &list_->add<Rect>(BAR_WIDTH, viewHeight * std::min(1.0, viewHeight / contentHeight));
    bar_->anchorX = 1;
    bar_->anchorY = 0;
    // Insets the bar from the right edge by as much as the safe area is inset on the left.
    bar_->x = list_->viewWidth() - game_.constants.LEFT + visible.xMin;
    // Both heights are captured as built, so adding rows later would need a new listener. With the
    // window at 200 and the content at 400, a content position of -200 puts the bar at 100, and
    // its height of 100 then reaches the bottom edge.
    list_->setListener([this, viewHeight, contentHeight](const TouchEvent& event) {
        // The bar travels the window's height while the list travels its own.
        bar_->y = -list_->contentPosition().y * viewHeight / contentHeight;
        onListTouch(event);
    });
}

// Ends the gesture that a tile's touch down began. Once the finger has moved more than
// DRAG_DISTANCE up or down, the touch stays a drag even if it returns to its start; sideways
// movement does not count. The mark is cleared before buying, so a later touch that began on no
// tile buys nothing.
void Store::onListTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::MOVED && std::abs(event.y - event.yStart) > DRAG_DISTANCE) isDrag_ = true;
    if (event.phase != TouchPhase::ENDED && event.phase != TouchPhase::CANCELLED) return;
    StoreTile* tile = marked_;
    const bool isTap = !isDrag_ && event.phase == TouchPhase::ENDED;
    marked_ = nullptr;
    isDrag_ = false;
    if (tile != nullptr && isTap) buy(*tile);
}

void Store::buildVideo(const Text& title) {
    auto& video = game_.wgt.newButton(view(), {infoButtons::VIDEO, "video", [this](PushButton&) { watchVideo(); }});
    video.setSize(VIDEO_SCALE);
    const double home = game_.constants.RIGHT - VIDEO_GAP - 30;
    video.x = home;
    video.y = game_.constants.TOP + 14;
    videoTexts_ = &view().add<Group>();
    auto& plus = videoTexts_->add<Text>(" +", TextStyle{.size = 12, .color = COIN_YELLOW});
    auto& amount = videoTexts_->add<Text>(" " + formatNumber(Constants::NUM_COINS_REWARDED_VIDEO_AD),
                                          TextStyle{.size = 12, .color = COIN_YELLOW});
    plus.anchorX = 1;
    amount.anchorX = 0;
    videoTexts_->x = video.x + VIDEO_TEXT_OFFSET;
    videoTexts_->y = video.y;
    plus.x = 0;
    amount.x = 0;
    // A long balance pushes the control to the left, while it counts too; once it meets the title, the balance is
    // set smaller instead.
    const double leftmost = title.x + title.width() / 2 + VIDEO_CLEARANCE + video.width() * VIDEO_SCALE / 2;
    // Runs each frame because the balance changes width while it counts. The scale goes back to 1
    // first, so the fit starts from the full size and not from the last frame's result. With the
    // coin box's left edge at 300 and an amount 30 wide, room is 300 - 4 - 30 - 22 = 244. A home
    // of 260 yields to it, but a leftmost of 250 wins over both, and the balance must then shrink
    // to what is left beyond 250 + 22 + 30 + 4 = 306.
    game_.engine.onFrame(lifetime(), [this, &video, &amount, home, leftmost](double) {
        Text& balance = coinBox_->text();
        balance.xScale = balance.yScale = 1;
        const double room = coinBox_->left() - VIDEO_CLEARANCE - amount.width() - VIDEO_TEXT_OFFSET;
        video.x = std::max(leftmost, std::min(home, room));
        videoTexts_->x = video.x + VIDEO_TEXT_OFFSET;
        const double amountEnd = videoTexts_->x + amount.width() + VIDEO_CLEARANCE;
        fitWidth(balance, coinBox_->group().x + balance.x - amountEnd);
    });
}

void Store::watchVideo() {
    videoTexts_->alpha = 0;
    game_.engine.transition(*videoTexts_).to({.alpha = 1, .time = VIDEO_TEXT_FADE, .delay = VIDEO_TEXT_WAIT});
    const Lifetime::Watch alive = lifetime().watch();
    // The video may end after the store has gone: the hook holds the game, and the store only while it lives.
    Game& game = game_;
    game_.globals_adCallbackListener = [this, &game, alive](const AdEvent& event) {
        if (event.phase == "hidden") {
            // Only a rewarded video that was closed pays, and the hook is gone once it has.
            game.globals_adCallbackListener = nullptr;
            // An event without a type counts as a rewarded video; other kinds of ad pay nothing.
            if (event.type.value_or(AD_REWARDED) != AD_REWARDED) return;
            game.controller.getData().addCash(Constants::NUM_COINS_REWARDED_VIDEO_AD);
            if (alive.isAlive() && game.engine.scenes().current() == this) overlayEnded();
            return;
        }
        if (event.phase == "bug" || event.phase == "validationExceededQuota") game.globals_adCallbackListener = nullptr;
    };
    // If no video could be shown, the hook comes off at once, so that a later ad event cannot
    // reach it.
    if (!game_.ads.showRewarded()) game_.globals_adCallbackListener = nullptr;
}

bool Store::isCounting() const {
    return count_->isCounting(coinBox_->text());
}

// Runs the coin flight alongside the count. A direction of 1 goes with a falling balance and -1
// with a rising one; when the count ends, the flight is called again without a direction.
void Store::countTo(std::int64_t balance, int direction) {
    count_->coinFlight(direction);
    count_->countTo(coinBox_->text(), double(balance), COUNT_TIME, [this] { count_->coinFlight(); });
}

// Checks everything before changing anything: a locked, full or unaffordable item leaves the cash
// and the item as they were.
void Store::buy(StoreTile& tile) {
    Persistence& data = game_.controller.getData();
    StoreItem& item = tile.item();
    if (item.k == 1) {
        showUnlockAlert(tile);
        game_.playSound(SoundId::NEGATION);
        return;
    }
    const std::int64_t balance = data.getCash();
    std::int64_t price = 0;
    if (item.isUpgrade()) {
        if (tile.isFull()) {
            game_.playSound(SoundId::NEGATION);
            return;
        }
        // The next level's price and value share an index: at level index 2 the player pays p[3]
        // and v becomes s[3]. The isFull check above keeps that index inside both lists.
        price = item.p.at(std::size_t(tile.levelIndex() + 1));
        if (balance < price) {
            game_.playSound(SoundId::NEGATION);
            return;
        }
    } else {
        price = item.p.at(0);
        if (balance < price || tile.isFull()) {
            game_.playSound(SoundId::NEGATION);
            return;
        }
    }

    // The count starts from the balance before this purchase, whatever an earlier count still shows.
    coinBox_->show(balance);
    data.addCash(-price);
    if (item.isUpgrade()) {
        item.v = item.s.at(std::size_t(tile.levelIndex() + 1));
    } else {
        // A bundle that would pass the limit is cut to it: with v 8, m 5 and t 10 the result is
        // 10, for the full price.
        item.v = std::min<std::int64_t>(item.v + item.m, item.t);
    }
    // Cleared before the item is stored and the tile refreshed, so the badge goes from both the
    // saved data and the screen.
    if (item.n == 1) item.n = 0;
    data.setStore(std::to_string(item.i), item);
    tile.refresh();

    if (item.isUpgrade()) {
        game_.playSound(SoundId::COINS);
    } else {
        game_.jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND_COINS, {}});
    }
    tile.flash();
    // Reads the cash again, now reduced, and counts down to it from the balance shown above.
    countTo(data.getCash(), 1);
}

// Opens the alert with the mission that frees the item and the price of unlocking it at once. The
// price is o times UNLOCK_PRICE_FACTOR, so an o of 2 costs 10000; o is widened before the
// multiplication.
void Store::showUnlockAlert(StoreTile& tile) {
    const StoreItem& item = tile.item();
    Persistence& data = game_.controller.getData();
    game_.engine.scenes().showOverlay(
        std::string(scene::ALERT), true, SceneEffect::FADE, 0ms,
        AlertParams{.strTitle = game_.i18n.getString("unlockTitle") + game_.i18n.getString(item.l),
                    .strMsg = data.getStoreDescribeMission(item.i).strDescription,
                    .numPriceUnlock = std::int64_t(item.o) * UNLOCK_PRICE_FACTOR,
                    .numID = item.i});
}

void Store::overlayEnded() {
    const std::int64_t balance = game_.controller.getData().getCash();
    const std::int64_t shown = coinBox_->shown();
    // An unchanged balance starts no count. Coins spent in an overlay give direction 1, coins
    // gained give -1.
    if (shown != balance) countTo(balance, shown > balance ? 1 : -1);
    // The hook is taken back only while the store is the current scene, so that another scene's
    // hook is not overwritten.
    if (game_.engine.scenes().current() == this) game_.globals_bntBackRelease = [this] { back(); };
}

void Store::willShow(const std::any&) {
    game_.setStageVisible(true);
    game_.globals_bntBackRelease = [this] { back(); };
}

void Store::didShow(const std::any&) {
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
    Persistence& data = game_.controller.getData();
    const auto& seen = data.getProfile("isSeenHelpStore");
    // The type is tested before the value is read, so a missing or odd entry counts as not seen.
    if (!seen.is_boolean() || !seen.get<bool>()) {
        game_.playSound(SoundId::STAGE);
        // Marked before the help opens, so the page is not offered again however it is closed.
        data.setProfile("isSeenHelpStore", true);
        game_.engine.scenes().showOverlay(
            std::string(scene::HELP), true, SceneEffect::FADE, 0ms,
            HelpParams{.tblID = {STORE_HELP_PAGE}, .callback = [this, alive = lifetime().watch()] {
                           if (alive.isAlive()) presentUnlocked();
                       }});
        return;
    }
    presentUnlocked();
}

void Store::presentUnlocked() {
    if (unlockedPages_.empty()) return;
    // The timer is bound to the store's lifetime, since its callback reads unlockedPages_.
    helpWait_ = game_.engine.timers().after(UNLOCKED_HELP_WAIT, lifetime(), [this] {
        game_.engine.scenes().showOverlay(
            std::string(scene::HELP), true, SceneEffect::FADE, 0ms,
            HelpParams{.tblID = unlockedPages_, .helpType = HelpParams::FESTIVE, .isObrigatory = true});
    });
}

void Store::back() {
    if (isLeaving_) return;
    isLeaving_ = true;
    leaveThroughTrampoline(game_, {});
}

void Store::didHide() {
    // A visit may end in the middle of a count, so the coin sound is stopped here as well.
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
}

}  // namespace vorlan
