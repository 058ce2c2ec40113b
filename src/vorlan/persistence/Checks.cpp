#include "vorlan/persistence/Checks.h"

#include <cmath>

namespace vorlan {
namespace {

constexpr std::int64_t DAY_SECONDS = 86400;
/// A store good's help page is its id plus this.
constexpr int STORE_HELP_PAGE_OFFSET = 3;

/// Counts today once: the day after the last one counted adds a day, a longer gap starts again from 1. A 23-hour
/// day of a change of summer time counts no day, and a clock set back none either.
void countDay(Persistence& data, std::int64_t today) {
    StatRecord* last = data.getStatProfile("dLastPlayedH");
    if (!last) return;
    const auto days = static_cast<std::int64_t>(std::floor(static_cast<double>(today - last->v) / DAY_SECONDS));
    if (days <= 0) return;
    if (days == 1) {
        data.addStatValue("nDaysPlayedConsecutiveZ", 1);
    } else {
        data.setStatValue("nDaysPlayedConsecutiveZ", 1);
    }
    StatRecord counted = *last;
    counted.v = today;
    data.setStatProfile("dLastPlayedH", counted);
}

}  // namespace

void verifyIsCompletedMissions(Persistence& data, const Calendar& calendar, const MissionAnnouncer& announce) {
    std::vector<Mission> completed;
    for (int id : data.currentMissions()) {
        Mission& mission = data.getAchievement(std::to_string(id));
        if (mission.t == MISSION_DAYS) countDay(data, calendar.localMidnight());
        const StatRecord* statistic = data.getStat(mission.u);
        if (!mission.isPending() || !statistic || statistic->v < mission.v) continue;
        mission.k = 0;
        data.addCash(mission.reward());
        completed.push_back(mission);
        if (announce) announce(data.getDescribeMission(id));
    }
    data.setAchievements(completed);
}

std::vector<int> verifyIsUnlockedStore(Persistence& data) {
    std::vector<int> pages;
    std::vector<StoreItem> changed;
    const auto& done = data.getProfile("countUnlocks");
    const int count = done.is_number() ? done.get<int>() : 0;
    for (int missions = 1; missions <= count; ++missions) {
        const int id = storeUnlockedAt(missions);
        if (id == 0) continue;
        StoreItem& item = data.getStore(std::to_string(id));
        if (item.k != 1) continue;
        item.k = 0;
        item.n = 1;
        changed.push_back(item);
        pages.push_back(id + STORE_HELP_PAGE_OFFSET);
    }
    data.setStores(changed);
    return pages;
}

}  // namespace vorlan
