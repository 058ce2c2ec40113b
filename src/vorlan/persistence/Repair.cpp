/*
 * Checks the saved boxes, puts defaults in place of what is missing or damaged, and reports what
 * it found. `repair` first attaches a record table to each box of records, then mends the profile,
 * then the statistics of the current missions. The order matters: mending the profile looks up
 * missions and statistics in those tables, and the last step goes by the mission list the profile
 * then holds. The damage texts are collected on the way and handed to the storage as one message.
 */
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <set>

namespace vorlan {
namespace {

/// The tutorial's lesson number once every lesson is done.
constexpr int TUTORIAL_DONE = 6;

/// What a box's repair found: the keys that were damaged, and whether the box was there at all.
struct BoxRepair {
    std::vector<std::string> keys;
    bool isMissing = false;
    // The box held no keys although this is not the first run, so its records are all defaults.
    bool isRebuilt = false;
};

/// Reads each expected record of `box` into a fresh table, putting the default in place of what is missing or
/// damaged, and keeps the table with the box.
template <class Record, class Read>
BoxRepair attach(DataBox& box, const std::vector<std::pair<std::string, Record>>& expected, Read read,
                 bool isFirstRun) {
    BoxRepair repair;
    auto table = std::make_unique<RecordTable<Record>>();
    // The table keeps the reader, as its own `read` refuses every value without one.
    table->reader = read;
    const bool isEmpty = box.keys().empty();
    for (const auto& [key, fallback] : expected) {
        std::optional<Record> record = box.has(key) ? read(box.get(key)) : std::nullopt;
        // The keys of an empty box are not listed one by one; the two flags below stand for the
        // whole box.
        if (!record && !isEmpty) repair.keys.push_back(key);
        // Only expected keys enter the table; other keys of the box are left out.
        table->records[key] = std::make_shared<Record>(record ? *record : fallback);
    }
    repair.isMissing = box.isNew() && !isFirstRun;
    // A box that was there but could not be read has been reported, with its copy, by the storage.
    repair.isRebuilt = isEmpty && !isFirstRun;
    box.setView(std::move(table));
    return repair;
}

// Names at most five keys: seven keys give the first five and " and 2 more".
std::string joined(const std::vector<std::string>& keys) {
    constexpr std::size_t MOST_NAMED = 5;
    std::string text;
    for (std::size_t at = 0; at < std::min(keys.size(), MOST_NAMED); ++at) text += (at ? ", " : "") + keys[at];
    if (keys.size() > MOST_NAMED) text += fmt::format(" and {} more", keys.size() - MOST_NAMED);
    return text;
}

// A missing box is reported as a whole, without its keys. One that is rebuilt but not missing adds
// no text here, though `note` still marks it for saving.
void describe(std::vector<std::string>& damage, const std::string& box, const BoxRepair& repair) {
    if (repair.isMissing) {
        damage.push_back(fmt::format("the box {} is missing", box));
    } else if (!repair.keys.empty()) {
        damage.push_back(fmt::format("in the box {} {} {} damaged", box, joined(repair.keys),
                                     repair.keys.size() == 1 ? "is" : "are"));
    }
}

}  // namespace

void Persistence::repair() {
    const std::array<const DataBox*, 6> all{&profile, &store, &achievement, &definitionStats, &stats, &statsProfile};
    // One box that is not new is enough to end the first run; from then on, a new box counts as
    // missing.
    const bool isFirstRun = std::all_of(all.begin(), all.end(), [](const DataBox* box) { return box->isNew(); });
    std::vector<std::string> damage;
    std::set<DataBox*> repaired;
    auto note = [&](DataBox& box, const BoxRepair& repair) {
        describe(damage, box.name(), repair);
        if (repair.isMissing || repair.isRebuilt || !repair.keys.empty()) repaired.insert(&box);
    };

    // A box that already has its table is passed over, here and below, so a second call leaves the
    // records and their holders alone. The templates come first because the stats box takes its
    // fallbacks from `templateTable()`.
    if (!definitionStats.view<RecordTable<StatRecord>>()) {
        note(definitionStats, attach(definitionStats, statTemplates(), readStatRecord, isFirstRun));
    }
    bool isStoreUsed = true;
    bool isMissionsRepaired = false;
    if (!store.view<RecordTable<StoreItem>>()) {
        std::vector<std::pair<std::string, StoreItem>> items;
        for (const StoreItem& item : defaultStore()) items.emplace_back(std::to_string(item.i), item);
        auto read = [](const nlohmann::json& json) { return readStoreItem(json); };
        const BoxRepair repair = attach(store, items, read, isFirstRun);
        // A store that had to be filled with defaults holds nothing bought, which `repairProfile`
        // needs to know when it sets the tutorial.
        isStoreUsed = !repair.isMissing && !repair.isRebuilt;
        note(store, repair);
        for (auto& [key, item] : storeTable().records) {
            // The key decides: a record whose own number differs takes the key's. `stoi` can't
            // fail here, since the keys were made from numbers.
            if (std::to_string(item->i) != key) item->i = std::stoi(key);
        }
    }
    if (!achievement.view<RecordTable<Mission>>()) {
        std::vector<std::pair<std::string, Mission>> missions;
        for (const Mission& mission : generateMissions()) missions.emplace_back(std::to_string(mission.i), mission);
        const BoxRepair repair = attach(achievement, missions, readMission, isFirstRun);
        isMissionsRepaired = repair.isMissing || repair.isRebuilt || !repair.keys.empty();
        note(achievement, repair);
        for (auto& [key, mission] : missionTable().records) mission->i = std::stoi(key);
    }
    if (!statsProfile.view<RecordTable<StatRecord>>()) {
        note(statsProfile,
             attach(statsProfile, profileStatDefaults(calendar_.localMidnight()), readStatRecord, isFirstRun));
    }
    if (!stats.view<RecordTable<StatRecord>>()) {
        std::vector<std::pair<std::string, StatRecord>> records;
        // This box has no fixed set of records, so the names it holds are the expected ones. A
        // damaged record falls back to the template of its name, or to a blank plain one.
        // Statistics absent altogether are found later by `repairCurrentMissions`.
        for (const std::string& name : stats.keys()) {
            if (name == "id" || name == "path") continue;
            const StatRecord* model = templateTable().find(name);
            records.emplace_back(name, model ? *model : StatRecord{});
        }
        BoxRepair repair = attach(stats, records, readStatRecord, isFirstRun);
        // Of the statistics only those of the current missions are kept, so an empty box is no sign of damage.
        repair.isMissing = repair.isMissing && !profile.isNew();
        repair.isRebuilt = false;
        note(stats, repair);
    }
    if (!isFirstRun) {
        repairProfile(damage, isStoreUsed);
        repairCurrentMissions(damage);
        // Missions back at their defaults count again as pending.
        if (isMissionsRepaired) recount();
    }
    if (!damage.empty()) boxes_.keepDamaged(fmt::format("{}", fmt::join(damage, "; ")));
    // The profile is never in this set; `repairProfile` saves it itself.
    for (DataBox* box : repaired) box->save();
}

void Persistence::repairProfile(std::vector<std::string>& damage, bool isStoreUsed) {
    const nlohmann::json defaults = profileDefaults(ciphers_.STR_SCORE_NONE);
    std::vector<std::string> keys;
    const bool isRebuilt = profile.keys().empty();
    if (isRebuilt) {
        if (profile.isNew()) damage.push_back("the box profile is missing");
        for (auto& [key, value] : defaults.items()) profile.set(key, value);
        // Bought shots and charges would be overwritten by the tutorial's.
        if (isStoreUsed) profile.set("nCurrentHowToPlayID", TUTORIAL_DONE);
    }
    const auto& version = profile.get("gameVersion");
    // A profile of an older version may lack fields added since, so the loop below fills in its
    // null fields without calling them damaged.
    const bool isOlder = version.is_number() && version.get<double>() < CURRENT_VERSION;

    // An encrypted number is whole only if it is a text that decrypts to a number.
    auto decrypts = [](const Cipher& cipher, const nlohmann::json& value) {
        return value.is_string() && cipher.decryptNumber(value.get<std::string>()).has_value();
    };
    for (auto& [key, fallback] : defaults.items()) {
        const nlohmann::json& value = profile.get(key);
        bool isWhole = false;
        if (key == "userID") {
            isWhole = true;  // The server may send any type, and a reply without one leaves none.
        } else if (key == "nScore" || key == "nScoreLast" || key == "nScoreNotSync") {
            isWhole = decrypts(ciphers_.score(), value);
        } else if (key == "nCash") {
            isWhole = decrypts(ciphers_.cash(), value);
        } else if (key == "tblMissionsCurrent") {
            // At most three whole numbers, each from 1 to `NUM_MISSIONS`; an empty list passes.
            isWhole = value.is_array() && value.size() <= 3 && std::all_of(value.begin(), value.end(), [](auto& id) {
                          return id.is_number_integer() && id.template get<int>() >= 1 &&
                                 id.template get<int>() <= NUM_MISSIONS;
                      });
        } else if (fallback.is_boolean() && value.is_number()) {
            // A number where a boolean belongs is converted, 0 to false and others to true, and
            // not counted as damage.
            profile.set(key, value.get<double>() != 0);
            isWhole = true;
        } else {
            // Integers and floats stand in for each other; other types must match the default's
            // exactly.
            isWhole = value.is_number() ? fallback.is_number() : value.type() == fallback.type();
        }
        if (isWhole) continue;
        if (!value.is_null() || !isOlder) keys.push_back(key);
        profile.set(key, fallback);
    }
    const bool isListLost = isRebuilt || std::find(keys.begin(), keys.end(), "tblMissionsCurrent") != keys.end();
    if (isListLost) {
        // The missions being tracked are those whose statistics the stats box still holds.
        std::vector<int> current;
        std::set<std::string, std::less<>> families;
        for (int id = 1; id <= NUM_MISSIONS && current.size() < 3; ++id) {
            const Mission& mission = getAchievement(std::to_string(id));
            // Takes pending missions in the order of their ids, at most one per family: of two
            // that ask for "nScoreH" and "nScoreZ", only the first gets in. The family is claimed
            // last, so a mission that fails an earlier test does not block a later one.
            if (mission.isPending() && getStat(mission.u) && families.emplace(statFamily(mission.u)).second) {
                current.push_back(id);
            }
        }
        profile.set("tblMissionsCurrent", current);
    }
    if (isRebuilt || std::find(keys.begin(), keys.end(), "countUnlocks") != keys.end()) {
        // The count is taken from the missions themselves, as the default would forget those
        // already unlocked.
        profile.set("countUnlocks", getAchievementsProgress().numQttUnlocked);
    }
    if (!keys.empty()) {
        damage.push_back(
            fmt::format("in the box profile {} {} damaged", joined(keys), keys.size() == 1 ? "is" : "are"));
    }
    if (isRebuilt || !keys.empty()) profile.save();
    if (isListLost) refreshMissions();
}

void Persistence::repairCurrentMissions(std::vector<std::string>& damage) {
    std::vector<std::string> ids;
    for (int id : currentMissions()) {
        const Mission& mission = getAchievement(std::to_string(id));
        if (getStat(mission.u)) continue;
        ids.push_back(std::to_string(id));
        // When tracking is refused, the single missing record is put in directly, so the mission
        // still finds its statistic.
        if (!trackMission(mission)) {
            // Its family is tracked without the best or total it asks for.
            const StatRecord* model = templateTable().find(mission.u);
            statTable().put(mission.u, model ? *model : StatRecord{});
        }
    }
    if (!ids.empty()) {
        damage.push_back(fmt::format("the statistics of current mission {} are missing", joined(ids)));
        stats.save();
    }
}

}  // namespace vorlan
