/*
 * Brings saved data up to the current form in two passes. The first caps the consumables and
 * assists at today's limits, whatever version the data has. The second reads `gameVersion` once
 * and walks a table of steps in ascending order, applying those above it; prices pass through the
 * store box, the version and the flags through the profile box. The boxes must already hold their
 * saved data when it is called.
 */
#include "vorlan/persistence/Persistence.h"

#include <array>

namespace vorlan {
namespace {

using Prices = std::vector<std::int64_t>;

/// What a step does to the store.
enum class StorePrices { KEPT, OF_119, SHOT_OF_12, OF_TODAY };

/// One step up from the versions below `version`. Each writes its version and the profile keys it names, then
/// its prices.
struct UpgradeStep {
    double version;
    StorePrices prices = StorePrices::KEPT;
    bool isAdsOn = false;
    bool isLanguageReset = false;
    bool isUnsynced = false;  ///< The boxes leave the device's backups.
};

// The order must stay ascending, since each step overwrites `gameVersion` and the last one run
// leaves its own number. A profile at 1.2 skips two steps and runs from 1.21 to 1.41.
constexpr std::array<UpgradeStep, 10> TBL_UPGRADE_STEPS{{
    {.version = 1.19, .prices = StorePrices::OF_119},
    {.version = 1.2, .prices = StorePrices::SHOT_OF_12},
    {.version = 1.21, .prices = StorePrices::OF_TODAY, .isAdsOn = true},
    {.version = 1.22},
    {.version = 1.23},
    {.version = 1.24, .isLanguageReset = true},
    {.version = 1.25},
    {.version = 1.27},
    {.version = 1.28, .isUnsynced = true},
    {.version = 1.41},
}};

/// The prices of the upgrades in 1.19, which 1.21 raised again.
const std::array<Prices, LAST_UPGRADE>& pricesOf119() {
    static const std::array<Prices, LAST_UPGRADE> TBL_PRICES_119{{
        {40, 80, 250, 1000, 5000},
        {100, 200, 400, 1000, 2000, 4000, 8000, 16000, 30000, 60000},
        {80, 160, 320, 800, 1700, 3500, 7000, 14500, 28000, 55000},
        {65, 130, 300, 600, 1500, 3000, 6000, 12000, 24000, 50000},
    }};
    return TBL_PRICES_119;
}

constexpr std::int64_t SHOT_PRICE_OF_12 = 80;
/// The goods whose prices 1.21 set to today's.
constexpr std::array<int, 8> TBL_REPRICED_121{STORE_SHIELD,  STORE_HEALTH, STORE_HOLE,   STORE_SLOW,
                                              STORE_ZANDREL, STORE_SHOT,   STORE_PLANET, STORE_DOUBLE_POWERUP};

}  // namespace

void Persistence::updateDatabase() {
    bool isClamped = false;
    // Starts at 5 because `maxStore` has no entry for upgrades; id 4 would give index -1.
    for (int id = LAST_UPGRADE + 1; id <= NUM_STORE_ITEMS; ++id) {
        StoreItem& item = getStore(std::to_string(id));
        if (item.t > maxStore(id)) {
            item.t = maxStore(id);
            isClamped = true;
        }
        if (item.v > maxStore(id)) {
            item.v = maxStore(id);
            isClamped = true;
        }
    }
    if (isClamped) store.save();

    const auto& stored = profile.get("gameVersion");
    // A missing or non-numeric version counts as 0, so the whole table runs.
    const double version = stored.is_number() ? stored.get<double>() : 0;
    for (const UpgradeStep& step : TBL_UPGRADE_STEPS) {
        if (version >= step.version) continue;
        // The profile box is not in this list because the save that follows the version change
        // writes it.
        if (step.isUnsynced) {
            for (DataBox* box : {&store, &achievement, &definitionStats, &statsProfile, &stats}) {
                box->setSync(false);
                box->save();
            }
            profile.setSync(false);
        }
        profile.set("gameVersion", step.version);
        if (step.isAdsOn) profile.set("ads", true);
        if (step.isLanguageReset) profile.set("language", deviceLanguage_);
        profile.save();

        auto setPrices = [&](int id, Prices prices) { getStore(std::to_string(id)).p = std::move(prices); };
        switch (step.prices) {
        // This continues the loop over the steps, so a step without prices also skips the store's
        // save.
        case StorePrices::KEPT: continue;
        case StorePrices::OF_119:
            for (int id = 1; id <= LAST_UPGRADE; ++id) setPrices(id, pricesOf119()[id - 1]);
            break;
        case StorePrices::SHOT_OF_12: setPrices(STORE_SHOT, {SHOT_PRICE_OF_12}); break;
        case StorePrices::OF_TODAY: {
            const std::vector<StoreItem> today = defaultStore();
            // Item ids start at 1 and the list at 0, hence `id - 1`.
            for (int id : TBL_REPRICED_121) setPrices(id, today[id - 1].p);
            break;
        }
        }
        store.save();
    }
}

}  // namespace vorlan
