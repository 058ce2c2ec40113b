/*
 * Holds the store's price tables, builds the default items from them and converts items to and
 * from JSON. The first ids are upgrades, with a list of levels and a list of prices; the rest are
 * goods with one price, an amount per purchase and a limit. The two shapes are saved differently,
 * so the writer and the reader must branch in the same way.
 */
#include "vorlan/persistence/StoreItem.h"

#include "vorlan/persistence/JsonFields.h"

namespace vorlan {
namespace {

// `levels` and `prices` are paired by position and must be equally long, since `readStoreItem`
// refuses an upgrade whose lists differ in length.
struct UpgradeRow {
    const char* label;
    std::vector<std::int64_t> levels;
    std::vector<std::int64_t> prices;
};

struct GoodRow {
    const char* label;
    std::int64_t price;
    int perPurchase;
};

/// Levels and prices of items 1 to 4.
const std::array<UpgradeRow, LAST_UPGRADE>& upgradeRows() {
    // Built once, on the first call; later calls return the same table.
    static const std::array<UpgradeRow, LAST_UPGRADE> TBL_UPGRADES{{
        {"shield", {1, 2, 3, 4, 5}, {50, 500, 1000, 5000, 10000}},
        {"health",
         {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
         {100, 1000, 4000, 6000, 8000, 10000, 15000, 30000, 40000, 60000}},
        {"hole",
         {80, 95, 115, 130, 150, 165, 185, 200, 300, 400},
         {150, 1500, 6000, 7000, 9000, 12000, 20000, 40000, 50000, 70000}},
        {"slow",
         {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000},
         {200, 2000, 7000, 9000, 12000, 20000, 40000, 50000, 70000, 80000}},
    }};
    return TBL_UPGRADES;
}

// The position gives the id: the first row is item 5, the next 6, so a row put in between would
// shift the ids of those after it.
constexpr std::array<GoodRow, NUM_STORE_ITEMS - LAST_UPGRADE> TBL_GOODS{{
    {"zandrel", 1000, 1},
    {"shot", 100, 10},
    {"planet", 500, 1},
    {"continue", 1500, 1},
    {"doublePowerup", 1000, 1},
    {"doubleResistence", 1500, 1},
    {"doubleCoins", 1000, 1},
    {"halfPlanet", 1000, 1},
    {"multiplier2", 500, 1},
    {"multiplier4", 1000, 1},
    {"jump2", 500, 1},
    {"jump3", 600, 1},
    {"jump4", 800, 1},
    {"jump5", 1000, 1},
}};

}  // namespace

// When several items open at the same number of missions, the highest id wins; 0 means that none
// does.
int storeUnlockedAt(int missions) {
    int found = 0;
    for (int id = 1; id <= NUM_STORE_ITEMS; ++id) {
        if (unlocksStore(id) == missions) found = id;
    }
    return found;
}

std::vector<StoreItem> defaultStore() {
    std::vector<StoreItem> items;
    for (int id = 1; id <= NUM_STORE_ITEMS; ++id) {
        // `k` starts at 1 for an item that has to be unlocked by missions and at 0 for one open
        // from the start.
        StoreItem item{.i = id, .o = id, .k = unlocksStore(id) > 0 ? 1 : 0};
        if (id <= LAST_UPGRADE) {
            const UpgradeRow& row = upgradeRows()[id - 1];
            item.l = row.label;
            // An upgrade starts at its first level, which is 5 for "health".
            item.v = row.levels.front();
            item.s = row.levels;
            item.p = row.prices;
        } else {
            // Goods start after the upgrades: id 6 gives index 1, "shot".
            const GoodRow& row = TBL_GOODS[id - LAST_UPGRADE - 1];
            item.l = row.label;
            item.p = {row.price};
            item.m = row.perPurchase;
            item.t = maxStore(id);
        }
        items.push_back(std::move(item));
    }
    return items;
}

nlohmann::json toJson(const StoreItem& item) {
    nlohmann::json record{{"i", item.i}, {"o", item.o}, {"l", item.l}, {"n", item.n}, {"k", item.k}, {"v", item.v}};
    if (item.isUpgrade()) {
        record["s"] = item.s;
        record["p"] = item.p;
    } else {
        // A good's price is saved as a single number, not a list, and an empty list is saved as 0.
        record["p"] = item.p.empty() ? 0 : item.p.front();
        record["m"] = item.m;
        record["t"] = item.t;
    }
    return record;
}

std::optional<StoreItem> readStoreItem(const nlohmann::json& record) {
    JsonFields fields(record);
    StoreItem item{.i = fields.integer("i"),
                   .o = fields.integer("o"),
                   .l = fields.text("l"),
                   .n = fields.integer("n"),
                   .k = fields.integer("k"),
                   .v = fields.number("v")};
    // The id is checked before `isUpgrade` chooses which fields to read.
    if (item.i < 1 || item.i > NUM_STORE_ITEMS) return std::nullopt;
    if (item.isUpgrade()) {
        item.s = fields.numbers("s");
        item.p = fields.numbers("p");
        if (item.s.empty() || item.p.size() != item.s.size()) return std::nullopt;
    } else {
        // The single price goes back into a list of one, the form `defaultStore` gives it.
        item.p = {fields.number("p")};
        item.m = fields.integer("m");
        item.t = fields.integer("t");
    }
    // Tested after the branch, so that the fields of either shape are covered as well as the
    // common ones.
    if (!fields.isWhole()) return std::nullopt;
    return item;
}

}  // namespace vorlan
