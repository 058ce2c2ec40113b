#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

/// The goods of the coin store: four upgrades that have levels, then consumables and assists that are owned in
/// quantities.
enum StoreItemId {
    STORE_SHIELD = 1,
    STORE_HEALTH = 2,
    STORE_HOLE = 3,
    STORE_SLOW = 4,
    STORE_ZANDREL = 5,
    STORE_SHOT = 6,
    STORE_PLANET = 7,
    STORE_CONTINUE = 8,
    STORE_DOUBLE_POWERUP = 9,
    STORE_DOUBLE_RESISTENCE = 10,
    STORE_DOUBLE_COINS = 11,
    STORE_HALF_PLANET = 12,
    STORE_MULTIPLIER2 = 13,
    STORE_MULTIPLIER4 = 14,
    STORE_JUMP2 = 15,
    STORE_JUMP3 = 16,
    STORE_JUMP4 = 17,
    STORE_JUMP5 = 18,
};

constexpr int NUM_STORE_ITEMS = 18;
constexpr int LAST_UPGRADE = STORE_SLOW;
/// Items above this one are the assists that can be taken into a run.
constexpr int LAST_NON_ASSIST = STORE_CONTINUE;

/// One good of the store as the player owns it. The record is the store box's own: whoever holds it sees a change
/// at once, and the change is written by the next save of the box. The field names are those of the saved data.
struct StoreItem {
    int i = 0;                    ///< Its `StoreItemId`.
    int o = 0;                    ///< Place in the store's list.
    std::string l;                ///< Text key of its name.
    int n = 0;                    ///< 1 from its unlock by missions until it is first bought.
    int k = 0;                    ///< 1 while locked.
    std::int64_t v = 0;           ///< An upgrade's current level value, one of `s`; else the quantity owned.
    std::vector<std::int64_t> s;  ///< An upgrade's level values, level 1 first.
    /// An upgrade's price of each level; of any other good the one price of a purchase.
    std::vector<std::int64_t> p;
    int m = 0;  ///< Quantity one purchase adds.
    int t = 0;  ///< The most the player may own.

    bool isUpgrade() const { return i <= LAST_UPGRADE; }
    bool operator==(const StoreItem&) const = default;
};

/// The most of each good from 5 to 18 that the player may own; index 0 is item 5.
constexpr std::array<int, NUM_STORE_ITEMS - LAST_UPGRADE> TBL_MAX_STORE{9,  9999, 9,  3,  99, 99, 99,
                                                                        99, 99,   99, 99, 99, 99, 99};

/// How many completed missions unlock item i, at index i - 1.
constexpr std::array<int, NUM_STORE_ITEMS> TBL_UNLOCKS_STORE{2,  4,  6,  12, 0,  0,  25, 50,  15,
                                                             20, 30, 35, 40, 45, 60, 90, 120, 150};

/// The most of `id` (5 to 18) that the player may own.
constexpr int maxStore(int id) {
    return TBL_MAX_STORE[id - LAST_UPGRADE - 1];
}

/// The unlock threshold of `id` (1 to 18).
constexpr int unlocksStore(int id) {
    return TBL_UNLOCKS_STORE[id - 1];
}

/// The item unlocked at exactly `missions` completed missions, or 0 for none. Of the two goods free from the start
/// the later one answers for 0.
int storeUnlockedAt(int missions);

/// The goods as a first run has them, items 1 to 18.
std::vector<StoreItem> defaultStore();

nlohmann::json toJson(const StoreItem& item);
/// Nothing when a field that an item of its kind needs is missing or of the wrong type.
std::optional<StoreItem> readStoreItem(const nlohmann::json& record);

}  // namespace vorlan
