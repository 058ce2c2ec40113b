#include "vorlan/persistence/Persistence.h"

#include <array>

namespace vorlan {
namespace {

using Prices = std::vector<std::int64_t>;

/// The prices of 1.19, which 1.21 raised again.
const std::array<Prices, LAST_UPGRADE>& pricesOf119() {
    static const std::array<Prices, LAST_UPGRADE> TBL_PRICES_119{{
        {40, 80, 250, 1000, 5000},
        {100, 200, 400, 1000, 2000, 4000, 8000, 16000, 30000, 60000},
        {80, 160, 320, 800, 1700, 3500, 7000, 14500, 28000, 55000},
        {65, 130, 300, 600, 1500, 3000, 6000, 12000, 24000, 50000},
    }};
    return TBL_PRICES_119;
}

/// The versions whose upgrade steps run, in order, on data of any version below each.
constexpr std::array<double, 10> TBL_UPGRADE_VERSIONS{1.19, 1.2, 1.21, 1.22, 1.23, 1.24, 1.25, 1.27, 1.28, 1.41};

}  // namespace

void Persistence::updateDatabase() {
    bool isClamped = false;
    for (int id = LAST_UPGRADE + 1; id <= NUM_STORE_ITEMS; ++id) {
        StoreItem* item = storeTable().find(std::to_string(id));
        if (!item) continue;
        if (item->t > maxStore(id)) {
            item->t = maxStore(id);
            isClamped = true;
        }
        if (item->v > maxStore(id)) {
            item->v = maxStore(id);
            isClamped = true;
        }
    }
    if (isClamped) store.save();

    const auto& stored = profile.get("gameVersion");
    const double version = stored.is_number() ? stored.get<double>() : 0;
    for (double step : TBL_UPGRADE_VERSIONS) {
        if (version >= step) continue;
        if (step == 1.28) {
            for (DataBox* box : {&store, &achievement, &definitionStats, &statsProfile, &stats}) {
                box->setSync(false);
                box->save();
            }
            profile.setSync(false);
        }
        profile.set("gameVersion", step);
        if (step == 1.21) profile.set("ads", true);
        if (step == 1.24) profile.set("language", deviceLanguage_);
        profile.save();

        auto setPrices = [&](int id, Prices prices) { getStore(std::to_string(id)).p = std::move(prices); };
        if (step == 1.19) {
            for (int id = 1; id <= LAST_UPGRADE; ++id) setPrices(id, pricesOf119()[id - 1]);
        } else if (step == 1.2) {
            setPrices(STORE_SHOT, {80});
        } else if (step == 1.21) {
            const std::vector<StoreItem> today = defaultStore();
            for (int id : {1, 2, 3, 4, 5, 6, 7, 9}) setPrices(id, today[id - 1].p);
        } else {
            continue;
        }
        store.save();
    }
}

}  // namespace vorlan
