#pragma once

#include "engine/data/Boxes.h"
#include "engine/devices/Calendar.h"
#include "vorlan/persistence/Ciphers.h"
#include "vorlan/persistence/Mission.h"
#include "vorlan/persistence/MissionDescription.h"
#include "vorlan/persistence/RecordTable.h"
#include "vorlan/persistence/RunResults.h"
#include "vorlan/persistence/StatRecord.h"
#include "vorlan/persistence/StoreItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

/// A text of the loaded language by its key.
using TextLookup = std::function<std::string(std::string_view key)>;

/// The player's saved state: the profile with its encrypted coins and scores, the goods of the store, the missions
/// and the statistics, in six boxes, with the first-run defaults, the upgrades of data from older versions, the
/// end-of-run accounting and the texts of the missions.
///
/// The Controller makes a new one each time the game loads (at start, after a reset, after a change of language);
/// it holds nothing but its six box handles and what it borrows, so an old one and a new one see the same records.
/// Records it hands out are the boxes' own and live as long as the `Boxes`. Everything it saves reaches the disk at
/// the end of the frame, in one transaction.
class Persistence {
public:
    static constexpr double CURRENT_VERSION = 1.41;
    /// The longest run that counts, in seconds.
    static constexpr std::int64_t MAX_RUN_SECONDS = 1800;
    using Done = std::function<void()>;

    /// Opens the six boxes. Damaged records, and a profile or a box that is missing beside the others, go back to
    /// their defaults once a copy of the saved data is kept; nothing else is written.
    Persistence(Boxes& boxes, const Ciphers& ciphers, const Calendar& calendar, std::string deviceLanguage,
                TextLookup getString);

    DataBox& profile;
    DataBox& store;
    DataBox& achievement;
    DataBox& definitionStats;
    DataBox& stats;
    DataBox& statsProfile;

    // The profile, the coins and the scores.
    const nlohmann::json& getProfile(std::string_view key) const;
    void setProfile(std::string_view key, nlohmann::json value, Done done = {});
    std::int64_t getDecryptedScore() const;
    std::int64_t getDecryptedScoreLast() const;
    std::int64_t getCash() const;
    /// Negative to spend. There is no lower bound: whoever spends compares the price with `getCash` first.
    void addCash(std::int64_t amount);

    // The store; ids are "1" to "18".
    std::vector<StoreItem*> getStoresSorted() const;
    StoreItem& getStore(const std::string& id) const;
    int getStoreQttNew() const;
    void setStore(const std::string& id, const StoreItem& item, Done done = {});
    void setStores(const std::vector<StoreItem>& items);
    bool haveAssist() const;

    // The statistics.
    /// Null unless a current mission tracks the statistic.
    StatRecord* getStat(const std::string& name) const;
    StatRecord* getStatProfile(const std::string& name) const;
    void setStatProfile(const std::string& name, const StatRecord& record, Done done = {});
    /// Of an untracked name only calls `done`, at once.
    void setStatValue(const std::string& name, std::int64_t value, Done done = {});
    void addStatValue(const std::string& name, std::int64_t delta, Done done = {});

    /// The first-run defaults; keeps the user id the server gave.
    void clear();
    /// Brings saved data of an older version up to this one, keeping what the player owns.
    void updateDatabase();

    // The missions; ids are "1" to "250".
    Mission& getAchievement(const std::string& id) const;
    void setAchievement(const std::string& id, const Mission& mission);
    void setAchievements(const std::vector<Mission>& missions);
    /// Of a current mission.
    MissionDescription getDescribeMission(int id) const;
    std::vector<MissionDescription> getDescribeMissions() const;
    StoreMissionDescription getStoreDescribeMission(int storeId) const;
    AchievementsProgress getAchievementsProgress() const;
    std::vector<int> currentMissions() const;

    // A run's statistics and its end.
    /// The records of the current missions, their plain values set to 0.
    RunStats getStatsClean();
    RunStats getStatsProfileClean();
    /// Pays the run's coins, merges its statistics into the bests and totals, and keeps its scores.
    void updateResults(RunResults& results);

private:
    RecordTable<StoreItem>& storeTable() const;
    RecordTable<Mission>& missionTable() const;
    RecordTable<StatRecord>& statTable() const;
    RecordTable<StatRecord>& statProfileTable() const;
    RecordTable<StatRecord>& templateTable() const;

    nlohmann::json profileDefaults(nlohmann::json userId) const;
    std::int64_t decryptScore(std::string_view key) const;
    bool trackMission(const Mission& mission);
    void dropStatistics(const Mission& mission);
    void recount();
    void refreshMissions();
    std::string toGoText(std::int64_t number) const;

    void repair();
    void repairProfile(std::vector<std::string>& damage, bool isStoreUsed);
    void repairCurrentMissions(std::vector<std::string>& damage);

    Boxes& boxes_;
    const Ciphers& ciphers_;
    const Calendar& calendar_;
    std::string deviceLanguage_;
    TextLookup getString_;
};

}  // namespace vorlan
