/*
 * Plays the store in a game whose balance, goods and advertisements the test sets. StoreField
 * prepares the saved data first and opens the scene last, and then gives access to the tiles.
 * Purchases go straight through buy() or through touches, and are judged by the item, the balance,
 * the refusal sound and the coin box, which follows the balance with a delay. The video tests play
 * the advertising service themselves and send its events in a chosen order.
 */
#include "MenuGame.h"
#include "OverlayField.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/widgets/ScrollView.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/menus/AlertParams.h"
#include "vorlan/controller/scenes/menus/Store.h"
#include "vorlan/controller/scenes/menus/StoreTile.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/persistence/Mission.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// The store on a game whose store help has been seen, with `cash` coins and every good unlocked.
struct StoreField {
    explicit StoreField(std::int64_t cash, bool unlockAll = true) {
        game.data().setProfile("isSeenHelpStore", true);
        game.data().addCash(cash - game.data().getCash());
        if (unlockAll) {
            // All goods are changed and saved before the scene opens below, so that the tiles
            // start from these values.
            for (StoreItem* item : game.data().getStoresSorted()) {
                item->k = 0;
                game.data().setStore(std::to_string(item->i), *item);
            }
        }
        game.open(scene::STORE);
        // Null if some other scene is on show. The pointer belongs to the game's scene and holds
        // only while that scene stays open.
        store = dynamic_cast<Store*>(game.engine.scenes().current());
    }
    StoreTile& tile(int id) const {
        for (StoreTile* tile : store->tiles()) {
            if (tile->item().i == id) return *tile;
        }
        // Throws instead of returning a null, so a wrong id ends the test with a clear message.
        throw std::logic_error("no tile");
    }

    MenuGame game;
    Store* store = nullptr;
};

TEST(Store, EveryGoodSellsUpToItsLimitAndNeverBelowZeroCoins) {
    // The sum is large enough that coins never stop a purchase; only the limit of each good can.
    StoreField field(100'000'000);
    ASSERT_NE(field.store, nullptr);
    for (StoreTile* tile : field.store->tiles()) {
        StoreItem& item = tile->item();
        // The bound on the presses keeps a tile that never fills from looping for ever; the next
        // line then reports it.
        for (int press = 0; press < 2000 && !tile->isFull(); ++press) field.store->buy(*tile);
        ASSERT_TRUE(tile->isFull()) << item.i;
        const auto owned = item.v;
        const auto cash = field.game.data().getCash();
        const int refusals = field.game.count(SoundId::NEGATION);
        // One more purchase on a full tile must change neither the item nor the balance, and must
        // play the refusal sound exactly once.
        field.store->buy(*tile);
        EXPECT_EQ(item.v, owned) << item.i;
        EXPECT_EQ(field.game.data().getCash(), cash) << item.i;
        EXPECT_EQ(field.game.count(SoundId::NEGATION), refusals + 1) << item.i;
        if (item.isUpgrade()) {
            EXPECT_EQ(item.v, item.s.back()) << item.i;
        } else {
            EXPECT_EQ(item.v, item.t) << item.i;
        }
        EXPECT_GE(field.game.data().getCash(), 0);
    }
}

TEST(Store, TooFewCoinsBuysNothingAndTheBalanceStaysWhole) {
    StoreField field(5);
    for (StoreTile* tile : field.store->tiles()) {
        // A copy, not a reference: buy() works on the tile's own item, and a reference would
        // always equal it.
        const StoreItem before = tile->item();
        field.store->buy(*tile);
        EXPECT_EQ(tile->item(), before) << before.i;
    }
    EXPECT_EQ(field.game.data().getCash(), 5);
    // Each tile refuses once, so the sounds must match the number of tiles.
    EXPECT_EQ(field.game.count(SoundId::NEGATION), int(field.store->tiles().size()));
}

TEST(Store, AStackStopsAtItsMaximumEvenWhenAPackWouldPassIt) {
    StoreField field(1'000'000);
    StoreTile& shots = field.tile(6);
    // Leaves room for only five more, less than a pack holds, so the purchase must be cut down to
    // fit.
    shots.item().v = shots.item().t - 5;
    field.store->buy(shots);
    EXPECT_EQ(shots.item().v, shots.item().t);
    EXPECT_TRUE(shots.isFull());
}

TEST(Store, APurchaseIsSavedAndCountsTheCoinBoxDown) {
    StoreField field(100'000);
    StoreTile& tile = field.tile(1);
    // Looked up before the purchase, because buying may move levelIndex() and the same expression
    // would then read a later entry. A levelIndex() of 0 reads entry 1.
    const std::int64_t price = tile.item().p.at(std::size_t(tile.levelIndex() + 1));
    field.store->buy(tile);
    EXPECT_EQ(field.game.data().getCash(), 100'000 - price);
    // The balance drops at once, while the coin box counts down to it: after 100 it has started,
    // and after 3000 more it must have arrived.
    field.game.run(100);
    EXPECT_EQ(field.store->coinBox().shown() < 100'000, true);
    field.game.run(3000);
    EXPECT_EQ(field.store->coinBox().shown(), 100'000 - price);
    field.game.frame();
    EXPECT_FALSE(field.game.boxes.hasPending());
    EXPECT_EQ(field.game.data().getStore("1").v, tile.item().v);
}

TEST(Store, TheVideoOfferStandsClearOfTheBalanceHoweverLongItGrows) {
    // Tries balances of one, five and nine digits, as the balance takes more room with each digit.
    for (std::int64_t cash : {0, 12'345, 100'000'000}) {
        StoreField field(cash);
        field.game.frame();
        // The offer's amount is the text of the coins a video pays, in the top band beside the balance.
        const Text* amount = nullptr;
        const std::function<void(const Group&)> find = [&](const Group& group) {
            for (std::size_t k = 0; k < group.numChildren(); ++k) {
                const DisplayObject& child = group.child(k);
                // The same text might stand elsewhere in the store, so only one whose lower edge
                // is at most 10 points below that of the balance is taken.
                if (const auto* text = dynamic_cast<const Text*>(&child);
                    text && text->text() == " 100" &&
                    text->stageBounds().yMax < field.store->coinBox().text().stageBounds().yMax + 10) {
                    amount = text;
                }
                if (const auto* inner = dynamic_cast<const Group*>(&child)) find(*inner);
            }
        };
        find(field.store->view());
        ASSERT_NE(amount, nullptr) << cash;
        EXPECT_LT(amount->stageBounds().xMax, field.store->coinBox().text().stageBounds().xMin) << cash;
    }
}

TEST(Store, ATapBuysAndADragOfMoreThanTenPointsOnlyScrolls) {
    struct Case {
        double drag;
        bool buys;
    };
    // The border itself still counts as a tap: 10 points buy, 11 only scroll.
    for (auto [drag, buys] : {Case{0, true}, {10, true}, {11, false}}) {
        StoreField field(1'000'000);
        StoreTile& tile = field.tile(1);
        const auto before = tile.item().v;
        const Point at = tile.toStage({0, 0});
        field.game.touch(0, TouchPhase::BEGAN, at);
        field.game.touch(0, TouchPhase::MOVED, {at.x, at.y - drag});
        field.game.touch(0, TouchPhase::ENDED, {at.x, at.y - drag});
        field.game.run(100);
        EXPECT_EQ(tile.item().v != before, buys) << drag;
    }
}

TEST(Store, TheSpecialMoveWearsItsPowerUpColourAndALockOnlyDarkensIt) {
    for (auto [isLocked, shade] : {std::pair{false, 1.0}, {true, StoreTile::LOCKED_PICTURE_ALPHA}}) {
        StoreField field(0);
        StoreTile& tile = field.tile(5);
        tile.item().k = isLocked ? 1 : 0;
        // The item was changed directly, so the tile has to be told to draw itself again.
        tile.refresh();
        // A tile may hold other sprites too; the picture is the one whose frame lies within the
        // power-up icons, from the start up to but not including start plus count.
        const Sprite* picture = findIn<Sprite>(tile, [](const Sprite& sprite) {
            return sprite.frame() >= infoUtilGameplay::POWERUP_ICONS.start &&
                   sprite.frame() < infoUtilGameplay::POWERUP_ICONS.start + infoUtilGameplay::POWERUP_ICONS.count;
        });
        ASSERT_NE(picture, nullptr);
        const Color& own = powerupColor(5);
        // The lock shows as a darker colour: each channel is multiplied by the shade, which is 1
        // for the unlocked tile and so leaves its colour as it is.
        EXPECT_NEAR(picture->fillColor.r, own.r * shade, 1e-9) << isLocked;
        EXPECT_NEAR(picture->fillColor.g, own.g * shade, 1e-9) << isLocked;
        EXPECT_NEAR(picture->fillColor.b, own.b * shade, 1e-9) << isLocked;
    }
}

TEST(Store, ALockedGoodOpensTheUnlockAlertWithItsPrice) {
    StoreField field(0, false);
    StoreTile& tile = field.tile(18);
    // Makes sure that a new game really starts with this good locked, since the rest of the test
    // depends on it.
    ASSERT_EQ(tile.item().k, 1);
    field.store->buy(tile);
    field.game.run(100);
    EXPECT_EQ(field.game.overlay(), scene::ALERT);
    EXPECT_EQ(field.game.count(SoundId::NEGATION), 1);
}

TEST(Store, OnlyAClosedRewardedVideoPaysAndOnlyOnce) {
    struct Case {
        const char* phase;
        std::int64_t paid;
    };
    // Each case sends its phase and then "hidden". In the first case "hidden" thus comes twice and
    // still pays 100 once; in the others the failure comes first, and the later "hidden" must pay
    // nothing.
    for (auto [phase, paid] : {Case{"hidden", 100}, {"bug", 0}, {"validationExceededQuota", 0}}) {
        StoreField field(0);
        // The video must count as loaded before the button is pressed, for the service to be asked
        // to show it.
        field.game.ads.loaded.insert(AD_REWARDED);
        ASSERT_TRUE(field.game.press("video"));
        ASSERT_EQ(field.game.ads.shown, std::vector<std::string>{AD_REWARDED});
        field.game.ads.tell("playbackBegan", AD_REWARDED);
        field.game.ads.tell(phase, AD_REWARDED);
        field.game.ads.tell("hidden", AD_REWARDED);
        EXPECT_EQ(field.game.data().getCash(), paid) << phase;
        field.game.run(2500);
        EXPECT_EQ(field.store->coinBox().shown(), paid) << phase;
    }
}

TEST(Store, AVideoThatNeverComesClearsTheHookAndPaysNothingLater) {
    StoreField field(0);
    field.game.ads.loaded.insert(AD_REWARDED);
    ASSERT_TRUE(field.game.press("video"));
    // No event arrives in this time, so the store gives up and says so. The "hidden" that follows
    // comes too late to pay.
    field.game.run(1200);
    EXPECT_EQ(field.game.toasts.back(), field.game.game.i18n.getString("adsCantShow"));
    field.game.ads.tell("hidden", AD_REWARDED);
    EXPECT_EQ(field.game.data().getCash(), 0);
}

TEST(Store, TheFirstVisitShowsTheStoreHelpThenTheNewlyUnlockedGoods) {
    MenuGame game;
    // Two rounds of the current missions done unlock the first upgrades.
    for (int round = 0; round < 2; ++round) {
        // The list is asked for again in the second round, when the missions of the first are done
        // and others are current.
        for (int id : game.data().currentMissions()) {
            // This is a copy, so the change counts only once it is handed back through
            // setAchievement().
            Mission mission = game.data().getAchievement(std::to_string(id));
            mission.k = 0;
            game.data().setAchievement(std::to_string(id), mission);
        }
    }
    game.open(scene::STORE);
    EXPECT_EQ(game.overlay(), scene::HELP);
    // The flag is already saved while the help is still open, not only when it is closed.
    EXPECT_TRUE(game.data().getProfile("isSeenHelpStore").get<bool>());
    game.game.globals_bntBackRelease();
    game.run(500);
    // Both helps have the same scene name, so this shows that a help is open again after the first
    // was closed with the back key.
    EXPECT_EQ(game.overlay(), scene::HELP) << "the festive help follows";
    EXPECT_EQ(game.data().getStore("1").k, 0);
    EXPECT_EQ(game.data().getStore("1").n, 1);
}

}  // namespace
}  // namespace vorlan::test
