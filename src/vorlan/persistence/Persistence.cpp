/*
 * Opens the six boxes, reads and writes their records, and resets them to a first run. The profile
 * is looked up key by key as JSON, with coins and scores encrypted, while the other five boxes are
 * seen as tables. Their records are handed out by pointer or reference, so a change made through
 * one shows to every holder at once but still needs a save of its box. A reset fills the missions
 * and the statistic templates before it tracks the first missions, because tracking draws on both.
 */
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <stdexcept>

namespace vorlan {
namespace {

/// The box's own record under `key`, for an id that the saved data always holds.
template <class Record>
Record& existing(const RecordTable<Record>& table, const std::string& key, const char* what) {
    Record* record = table.find(key);
    if (!record) throw std::out_of_range("there is no " + std::string(what) + " " + key);
    return *record;
}

/// Replaces the records of `table` by `fresh`, keeping the identity of those that stay, so holders of a store item
/// across a reset do not hold a freed record.
template <class Record>
void replaceAll(RecordTable<Record>& table, const std::vector<std::pair<std::string, Record>>& fresh) {
    std::map<std::string, std::shared_ptr<Record>> kept;
    for (const auto& [key, record] : fresh) {
        // Takes the old record out of the table if there is one; the assignment below then
        // overwrites it in place, so pointers to it stay good and show the new values. A key
        // without an old record gets a new one.
        auto slot = table.records.extract(key);
        kept[key] = slot ? std::move(slot.mapped()) : std::make_shared<Record>();
        *kept[key] = record;
    }
    // Records whose keys are not in `fresh` are still in the old map and are let go here.
    table.records = std::move(kept);
}

}  // namespace

Persistence::Persistence(Boxes& boxes, const Ciphers& ciphers, const Calendar& calendar, std::string deviceLanguage,
                         TextLookup getString)
    : profile(boxes.open("profile")),
      store(boxes.open("store")),
      achievement(boxes.open("achievement")),
      definitionStats(boxes.open("definitionStats")),
      stats(boxes.open("stats")),
      statsProfile(boxes.open("statsProfile")),
      boxes_(boxes),
      ciphers_(ciphers),
      calendar_(calendar),
      deviceLanguage_(std::move(deviceLanguage)),
      getString_(std::move(getString)) {
    // Runs last, when the boxes and everything borrowed are bound.
    repair();
}

// The boxes are reference members, so a const method can still hand out a table whose records may
// be changed. The same holds for the four accessors below.
RecordTable<StoreItem>& Persistence::storeTable() const {
    return *store.view<RecordTable<StoreItem>>();
}

RecordTable<Mission>& Persistence::missionTable() const {
    return *achievement.view<RecordTable<Mission>>();
}

RecordTable<StatRecord>& Persistence::statTable() const {
    return *stats.view<RecordTable<StatRecord>>();
}

RecordTable<StatRecord>& Persistence::statProfileTable() const {
    return *statsProfile.view<RecordTable<StatRecord>>();
}

RecordTable<StatRecord>& Persistence::templateTable() const {
    return *definitionStats.view<RecordTable<StatRecord>>();
}

const nlohmann::json& Persistence::getProfile(std::string_view key) const {
    return profile.get(key);
}

void Persistence::setProfile(std::string_view key, nlohmann::json value, Done done) {
    profile.set(key, std::move(value));
    profile.saveLater(std::move(done));
}

// A value that is not text, or that does not decrypt, reads as the initial score, so callers need
// no error path.
std::int64_t Persistence::decryptScore(std::string_view key) const {
    const auto& stored = profile.get(key);
    if (!stored.is_string()) return Ciphers::INITIAL_SCORE;
    return ciphers_.score().decryptNumber(stored.get<std::string>()).value_or(Ciphers::INITIAL_SCORE);
}

std::int64_t Persistence::getDecryptedScore() const {
    return decryptScore("nScore");
}

std::int64_t Persistence::getDecryptedScoreLast() const {
    return decryptScore("nScoreLast");
}

std::int64_t Persistence::getCash() const {
    const auto& stored = profile.get("nCash");
    // The profile's check at opening replaced a balance that does not decrypt, so this cannot lose coins.
    if (!stored.is_string()) return 0;
    return ciphers_.cash().decryptNumber(stored.get<std::string>()).value_or(0);
}

void Persistence::addCash(std::int64_t amount) {
    // The balance is kept only in encrypted form, so it is decrypted, changed and encrypted again:
    // 100 with an amount of -30 is stored as 70.
    profile.set("nCash", ciphers_.cash().encryptNumber(getCash() + amount));
    profile.save();
}

std::vector<StoreItem*> Persistence::getStoresSorted() const {
    std::vector<StoreItem*> items;
    for (const auto& [key, item] : storeTable().records) items.push_back(item.get());
    // The table runs in text order of its keys, with "10" before "2", and the stable sort keeps
    // that order among items whose `o` is equal.
    std::stable_sort(items.begin(), items.end(), [](const StoreItem* a, const StoreItem* b) { return a->o < b->o; });
    return items;
}

StoreItem& Persistence::getStore(const std::string& id) const {
    return existing(storeTable(), id, "store item");
}

int Persistence::getStoreQttNew() const {
    const auto& records = storeTable().records;
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const auto& entry) { return entry.second->n == 1; }));
}

void Persistence::setStore(const std::string& id, const StoreItem& item, Done done) {
    storeTable().put(id, item);
    store.saveLater(std::move(done));
}

void Persistence::setStores(const std::vector<StoreItem>& items) {
    for (const StoreItem& item : items) storeTable().put(std::to_string(item.i), item);
    // An empty list changes nothing, so it causes no save.
    if (!items.empty()) store.save();
}

bool Persistence::haveAssist() const {
    const auto& records = storeTable().records;
    return std::any_of(records.begin(), records.end(),
                       [](const auto& entry) { return entry.second->i > LAST_NON_ASSIST && entry.second->v > 0; });
}

StatRecord* Persistence::getStat(const std::string& name) const {
    return statTable().find(name);
}

StatRecord* Persistence::getStatProfile(const std::string& name) const {
    return statProfileTable().find(name);
}

void Persistence::setStatProfile(const std::string& name, const StatRecord& record, Done done) {
    statProfileTable().put(name, record);
    statsProfile.saveLater(std::move(done));
}

// Writes straight into the box's record, so no `put` is needed. `done` goes along with the save,
// or runs here when there is no record, so a caller waiting for it can go on either way.
void Persistence::setStatValue(const std::string& name, std::int64_t value, Done done) {
    if (StatRecord* record = getStat(name)) {
        record->v = value;
        stats.saveLater(std::move(done));
    } else if (done) {
        done();
    }
}

void Persistence::addStatValue(const std::string& name, std::int64_t delta, Done done) {
    if (StatRecord* record = getStat(name)) {
        record->v += delta;
        stats.saveLater(std::move(done));
    } else if (done) {
        done();
    }
}

// Each entry is a pair that starts with a string, which makes nlohmann build an object; one entry
// of another shape would turn the whole list into an array. The current missions named here have
// to match the ones `clear` tracks.
nlohmann::json Persistence::profileDefaults(nlohmann::json userId) const {
    return {
        {"gameVersion", CURRENT_VERSION},
        {"userID", std::move(userId)},
        {"userName", ""},
        {"country", ""},
        {"nScoreLast", ciphers_.STR_SCORE_NONE},
        {"nScore", ciphers_.STR_SCORE_NONE},
        {"nScoreAssist", 0},
        {"nScoreNotSync", ciphers_.STR_SCORE_NONE},
        {"nScoreNotSyncAssist", 0},
        {"isSyncProfile", false},
        {"isForceSync", 1},
        {"isSoundActive", true},
        {"isMusicActive", true},
        {"nCurrentHowToPlayID", 1},
        {"isSeenHelpStore", false},
        {"nPlayedCount", 0},
        {"isBeenRated", false},
        {"tblMissionsCurrent", {1, 2, 3}},
        {"countUnlocks", 0},
        {"ads", true},
        {"language", deviceLanguage_},
        {"nCash", ciphers_.STR_CASH_INITIAL},
    };
}

void Persistence::clear() {
    // Copied before the profile is removed further down. Without a stored id it becomes
    // `STR_SCORE_NONE`, which `RankingClient::isRealId` does not take for an id from the server.
    nlohmann::json userId = profile.has("userID") ? profile.get("userID") : nlohmann::json(ciphers_.STR_SCORE_NONE);
    const std::int64_t midnight = calendar_.localMidnight();

    std::vector<std::pair<std::string, StoreItem>> items;
    for (const StoreItem& item : defaultStore()) items.emplace_back(std::to_string(item.i), item);
    replaceAll(storeTable(), items);
    store.setSync(false);
    store.save();

    std::vector<std::pair<std::string, Mission>> missions;
    for (const Mission& mission : generateMissions()) missions.emplace_back(std::to_string(mission.i), mission);
    replaceAll(missionTable(), missions);
    achievement.setSync(false);
    achievement.save();

    replaceAll(templateTable(), statTemplates());
    definitionStats.setSync(false);
    definitionStats.save();

    profile.remove();
    // Held in a variable because `items()` only refers to the object it is called on, which has to
    // outlive the loop.
    const nlohmann::json defaults = profileDefaults(std::move(userId));
    for (auto& [key, value] : defaults.items()) profile.set(key, value);
    profile.setSync(false);
    profile.save();

    replaceAll(statProfileTable(), profileStatDefaults(midnight));
    statsProfile.setSync(false);
    statsProfile.save();

    // Emptied before tracking, because `trackMission` refuses a family that already has a record,
    // and leftovers from the previous game would block the new missions or keep their old counts.
    replaceAll<StatRecord>(statTable(), {});
    for (const char* id : {"1", "2", "3"}) trackMission(getAchievement(id));
    stats.setSync(false);
    stats.save();
}

}  // namespace vorlan
