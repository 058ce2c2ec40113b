/*
 * Keeps up to three missions in play with the statistics they are measured by, and builds the
 * mission texts for the screens and the store. When a mission is written through the setters, it
 * is saved, the profile's count of done missions is renewed, and then finished missions leave the
 * current list and pending ones take their places. The list sits in the profile and the statistics
 * in their own box, so the two have to change together. The describing methods only read.
 */
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

constexpr std::size_t CURRENT_MISSIONS = 3;

// Each search resumes behind the number just written: "xx of xx" with 40 becomes "40 of 40". A
// text without xx comes back unchanged.
std::string fillIn(std::string text, std::int64_t number) {
    const std::string value = std::to_string(number);
    for (auto at = text.find("xx"); at != std::string::npos; at = text.find("xx", at + value.size())) {
        text.replace(at, 2, value);
    }
    return text;
}

}  // namespace

Mission& Persistence::getAchievement(const std::string& id) const {
    Mission* mission = missionTable().find(id);
    if (!mission) throw std::out_of_range("there is no mission " + id);
    return *mission;
}

std::vector<int> Persistence::currentMissions() const {
    std::vector<int> ids;
    const auto& list = profile.get("tblMissionsCurrent");
    if (!list.is_array()) return ids;
    for (const auto& id : list) {
        if (id.is_number()) ids.push_back(id.get<int>());
    }
    return ids;
}

void Persistence::setAchievement(const std::string& id, const Mission& mission) {
    missionTable().put(id, mission);
    achievement.save();
    recount();
    refreshMissions();
}

// Stores the whole batch before the current list is refilled, so a mission done in this batch is
// not picked as a replacement.
void Persistence::setAchievements(const std::vector<Mission>& missions) {
    for (const Mission& mission : missions) missionTable().put(std::to_string(mission.i), mission);
    achievement.save();
    recount();
    refreshMissions();
}

// Refuses a mission whose family of statistics already has a record, since the two would share
// counts and dropping one would erase the other's.
bool Persistence::trackMission(const Mission& mission) {
    const std::string family(statFamily(mission.u));
    auto& records = statTable().records;
    if (std::any_of(records.begin(), records.end(),
                    [&](const auto& entry) { return statFamily(entry.first) == family; })) {
        return false;
    }
    // The base record is made even for a mission that watches only the best or the total, so such
    // a mission gets two records.
    std::vector<std::string> names{family};
    if (mission.u != family) names.push_back(mission.u);
    for (const std::string& name : names) {
        const StatRecord* model = templateTable().find(name);
        StatRecord fresh = model ? *model : StatRecord{};
        fresh.v = 0;
        fresh.b = false;
        statTable().put(name, fresh);
    }
    stats.save();
    return true;
}

void Persistence::dropStatistics(const Mission& mission) {
    const std::string family(statFamily(mission.u));
    for (const std::string& name : {family, family + "H", family + "Z"}) statTable().records.erase(name);
    stats.save();
}

void Persistence::recount() {
    const auto& records = missionTable().records;
    const auto done =
        std::count_if(records.begin(), records.end(), [](const auto& entry) { return !entry.second->isPending(); });
    if (profile.get("countUnlocks") != done) setProfile("countUnlocks", done);
}

void Persistence::refreshMissions() {
    std::vector<int> current = currentMissions();
    bool isChanged = false;
    // Goes backwards so that an erase shifts only positions already visited. The test precedes the
    // decrement, so an empty list ends at once.
    for (auto position = current.size(); position-- > 0;) {
        const Mission* mission = missionTable().find(std::to_string(current[position]));
        if (mission && mission->isPending()) continue;
        // The records go before replacements are tried, as `trackMission` would otherwise refuse a
        // mission of the same family.
        if (mission) dropStatistics(*mission);
        current.erase(current.begin() + static_cast<std::ptrdiff_t>(position));
        isChanged = true;
    }
    if (current.size() < CURRENT_MISSIONS) {
        isChanged = true;
        // Lowest pending ids come first. With 1, 2, 3 current and 2 done, 4 is tried next, then 5
        // if the family of 4 is in use. The list stays short when too few fit.
        for (int id = 1; id <= NUM_MISSIONS && current.size() < CURRENT_MISSIONS; ++id) {
            const Mission* mission = missionTable().find(std::to_string(id));
            if (!mission || !mission->isPending() || std::find(current.begin(), current.end(), id) != current.end())
                continue;
            if (trackMission(*mission)) current.push_back(id);
        }
    }
    if (isChanged) {
        profile.set("tblMissionsCurrent", current);
        profile.save();
    }
}

std::string Persistence::toGoText(std::int64_t number) const {
    return fillIn(getString_(number > 1 ? "toGoN" : "toGo1"), number);
}

MissionDescription Persistence::getDescribeMission(int id) const {
    const Mission& mission = getAchievement(std::to_string(id));
    MissionDescription description{
        .id = id,
        .isLocked = mission.isPending(),
        .strLabel = getString_("achievementLabel" + std::to_string(mission.t)),
        .numType = mission.t,
        .numReward = mission.reward(),
        .strResume = fillIn(getString_("achievementDescription" + std::to_string(mission.t)), mission.v),
        .numTotal = mission.v,
    };
    description.strDescription = description.strResume;
    const StatRecord* record = getStat(mission.u);
    // Otherwise `numToGo` stays empty. A target of 500 with a running total of 180 leaves 320.
    if (mission.isPending() && record && record->t == STAT_TOTAL) {
        const std::int64_t toGo = std::max<std::int64_t>(0, mission.v - record->v);
        description.numToGo = toGo;
        description.strDescription += toGoText(toGo);
    }
    return description;
}

std::vector<MissionDescription> Persistence::getDescribeMissions() const {
    std::vector<MissionDescription> descriptions;
    for (int id : currentMissions()) descriptions.push_back(getDescribeMission(id));
    return descriptions;
}

StoreMissionDescription Persistence::getStoreDescribeMission(int storeId) const {
    const int threshold = unlocksStore(storeId);
    const auto& done = profile.get("countUnlocks");
    const std::int64_t toGo = std::max<std::int64_t>(0, threshold - (done.is_number() ? done.get<std::int64_t>() : 0));
    return {.strDescription = fillIn(getString_("achievementDescription99"), threshold) + toGoText(toGo),
            .numToGo = toGo};
}

AchievementsProgress Persistence::getAchievementsProgress() const {
    int done = 0;
    for (int id = 1; id <= NUM_MISSIONS; ++id) {
        const Mission* mission = missionTable().find(std::to_string(id));
        if (mission && !mission->isPending()) ++done;
    }
    // Rounds to the nearest percent, so 249 done give 99.6 and show as 100 with one mission
    // pending; `numQttUnlocked` against `numQttT` tells whether all are done.
    return {.numProgress = static_cast<int>(std::floor(done * 100.0 / NUM_MISSIONS + 0.5)),
            .numQttUnlocked = done,
            .numQttT = NUM_MISSIONS};
}

}  // namespace vorlan
