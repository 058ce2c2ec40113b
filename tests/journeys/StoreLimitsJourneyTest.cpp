#include "Journey.h"

#include "app/GameApp.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vorlan::test {
namespace {

/// Where a tile's centre can be touched inside the store's list, top and bottom, in points.
constexpr double LIST_TOP = 80;
constexpr double LIST_BOTTOM = 245;
/// A tile stands this far under its label.
constexpr double LABEL_TO_TILE = 36;
/// How far a rock button's rocks reach from its centre: half the diagonal of a rock's 64-point box.
constexpr double CORNER_REACH = 46;

/// A player back at the menu with every good unlocked (unless `change` locks it again), `cash` coins, and the store
/// seen before.
void comeBackToTheStore(Journey& journey, std::int64_t cash, const std::function<void(Json&)>& change = {}) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.say("box profile isSeenHelpStore true");
    Json store = journey.say("box store")["box"];
    for (auto& [id, record] : store.items()) {
        record["k"] = 0;
        if (change) change(record);
        journey.say("box store " + id + " " + record.dump());
    }
    journey.say("cash " + std::to_string(cash));
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000)) << journey.describe();
    journey.tapFrame(infoButtons::STORE);
    ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
    journey.wait(500);
}

/// The label a tile shows for its record.
std::string labelOf(Journey& journey, const Json& record) {
    const std::string name = journey.text(record["l"]);
    const int perPurchase = record.value("m", 1);
    return record["i"].get<int>() > LAST_UPGRADE && perPurchase > 1 ? " " + std::to_string(perPurchase) + "x " + name
                                                                    : name;
}

/// Scrolls the list with a finger until the tile under `label` can be touched; its centre.
std::optional<std::pair<double, double>> showTile(Journey& journey, const std::string& label) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto name = journey.find(label);
        if (!name) return std::nullopt;
        const double y = name->y + LABEL_TO_TILE;
        if (y >= LIST_TOP && y <= LIST_BOTTOM) return std::pair{name->x, y};
        const double middle = (LIST_TOP + LIST_BOTTOM) / 2;
        const double by = std::clamp(middle - y, -(LIST_BOTTOM - LIST_TOP - 20), LIST_BOTTOM - LIST_TOP - 20);
        const double from = by < 0 ? LIST_BOTTOM - 5 : LIST_TOP + 5;
        journey.swipe(20, from, 20, from + by, 12);
        journey.wait(100);
    }
    return std::nullopt;
}

std::int64_t cash(Journey& journey) {
    return journey.say("cash")["cash"].get<std::int64_t>();
}

TEST(StoreLimitsJourney, EveryGoodSellsUpToItsLimitForItsPricesAndNotOneMore) {
    Journey journey;
    // Each stack starts two purchases short of its limit, so that the table stays short.
    comeBackToTheStore(journey, 2000000, [](Json& record) {
        if (record["i"].get<int>() > LAST_UPGRADE) record["v"] = record["t"].get<int>() - record["m"].get<int>() - 1;
    });
    const Json before = journey.say("box store")["box"];
    for (int id = 1; id <= NUM_STORE_ITEMS; ++id) {
        const Json& record = before[std::to_string(id)];
        const bool isUpgrade = id <= LAST_UPGRADE;
        std::int64_t cost = 0;
        int purchases = 0;
        if (isUpgrade) {
            for (std::size_t level = 1; level < record["p"].size(); ++level) cost += record["p"][level].get<int>();
            purchases = int(record["p"].size()) - 1;
        } else {
            purchases = 2;
            cost = 2 * record["p"].get<std::int64_t>();
        }
        const std::string label = labelOf(journey, record);
        const auto tile = showTile(journey, label);
        ASSERT_TRUE(tile) << "item " << id << " \"" << label << "\" cannot be reached:\n" << journey.describe();
        const std::int64_t balance = cash(journey);
        for (int tap = 0; tap < purchases + 2; ++tap) journey.tapAt(tile->first, tile->second, 50);
        const Json after = journey.say("box store")["box"][std::to_string(id)];
        EXPECT_EQ(cash(journey), balance - cost) << "item " << id;
        if (isUpgrade) {
            EXPECT_EQ(after["v"], record["s"].back()) << "item " << id;
        } else {
            EXPECT_EQ(after["v"], record["t"]) << "item " << id;
        }
        EXPECT_EQ(after["k"], 0) << "item " << id;
    }
    // What the tiles say at the limit.
    EXPECT_TRUE(journey.find(journey.text("max"))) << journey.describe();
}

TEST(StoreLimitsJourney, NoBurstOfPressesAndDragsSpendsCoinsThatAreNotThere) {
    Journey journey;
    // The last goods stay locked, so that their unlock alerts are pressed too.
    comeBackToTheStore(journey, 3200,
                       [](Json& record) { record["k"] = record["i"].get<int>() >= STORE_JUMP2 ? 1 : 0; });
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(30, 450);
    std::uniform_real_distribution<double> y(10, 255);
    std::uniform_int_distribution<int> kind(0, 5);
    // Everywhere but the two corner buttons below the list, which leave the store: their rocks reach this far from
    // their icons' centres, whichever way the rocks are turned.
    const auto back = journey.findFrame(infoButtons::MENU);
    const auto play = journey.findFrame(infoButtons::PLAY);
    ASSERT_TRUE(back && play) << journey.describe();
    // The two rest in their corners, a button's breadth from the safe lines at most.
    const Constants& screen = journey.game().app().game().constants;
    EXPECT_LT(back->x - screen.LEFT, CORNER_REACH);
    EXPECT_LT(screen.RIGHT - play->x, CORNER_REACH);
    EXPECT_LT(screen.BOTTOM - back->y, CORNER_REACH);
    EXPECT_LT(screen.BOTTOM - play->y, CORNER_REACH);
    const auto isOnCorner = [&](double atX, double atY) {
        return std::hypot(atX - back->x, atY - back->y) < CORNER_REACH ||
               std::hypot(atX - play->x, atY - play->y) < CORNER_REACH;
    };
    std::int64_t lowest = cash(journey);
    for (int press = 0; press < 120; ++press) {
        const double atX = x(random);
        const double atY = y(random);
        if (isOnCorner(atX, atY)) continue;
        switch (kind(random)) {
        case 0: journey.swipe(atX, atY, atX, y(random), 6); break;
        case 1:
            // Two fingers' worth of taps in one breath.
            journey.tapAt(atX, atY, 0);
            journey.tapAt(atX, atY, 0);
            break;
        default: journey.tapAt(atX, atY, 30);
        }
        // Presses go on inside an unlock alert for a while, and then the back key closes it.
        if (!journey.overlay().empty() && press % 3 == 0) {
            journey.say("key back");
            journey.wait(300);
        }
        ASSERT_EQ(journey.scene(), "Store") << "after press " << press;
        const std::int64_t balance = cash(journey);
        ASSERT_GE(balance, 0) << "after press " << press;
        lowest = std::min(lowest, balance);
        const Json store = journey.say("box store")["box"];
        for (const auto& [id, record] : store.items()) {
            if (record["i"].get<int>() > LAST_UPGRADE) {
                ASSERT_LE(record["v"], record["t"]) << "item " << id;
            }
        }
    }
    EXPECT_LT(lowest, 3200) << "the burst bought nothing, so it proves nothing";
}

}  // namespace
}  // namespace vorlan::test
