/*
 * Hands out the statistics for a run and books its results afterwards. The clean getters share the
 * records with their boxes, so what a run counts lands in the box itself. `updateResults` writes
 * the run's totals into the plain values, merges them into bests and totals, then pays the coins
 * and updates the scores in the profile. The plain values must be set before each merge, and the
 * test for a new best relies on the flag the merge leaves.
 */
#include "vorlan/persistence/Persistence.h"

#include <algorithm>

namespace vorlan {
namespace {

/// The assist that doubles a run's coins.
constexpr int ASSIST_DOUBLE_COINS = STORE_DOUBLE_COINS;

RunStats cleaned(const RecordTable<StatRecord>& table) {
    RunStats run;
    for (const auto& [name, record] : table.records) {
        if (name == "id" || name == "path") continue;
        // Only plain values restart at zero; bests and totals carry over from earlier runs.
        if (record->t == STAT_PLAIN) record->v = 0;
        run[name] = record;
    }
    return run;
}

void setIfPresent(RunStats& run, const std::string& name, std::int64_t value) {
    // An absent statistic is not added, since a run may track only some of them.
    const auto found = run.find(name);
    if (found != run.end()) found->second->v = value;
}

std::int64_t valueOf(const RunStats& run, const std::string& name) {
    const auto found = run.find(name);
    return found == run.end() ? 0 : found->second->v;
}

/// Merges a run's plain values into its bests and totals. Every best and total is measured against the run's
/// plain value, which the merge itself never changes, so the order of the records does not matter.
void merge(RunStats& run, RecordTable<StatRecord>& box) {
    for (auto& [name, record] : run) {
        StatRecord merged = *record;
        const auto base = run.find(record->p);
        if (record->t != STAT_PLAIN && base != run.end()) {
            const std::int64_t old = record->v;
            // With an old value of 80 and a run of 120, a best becomes 120 and a total 200. A run
            // of 50 leaves the best at 80 and its `b` false.
            const std::int64_t value = record->t == STAT_BEST ? std::max(old, base->second->v) : old + base->second->v;
            merged.v = value;
            merged.b = value != old;
        }
        box.put(name, merged);
        // The run is pointed at the box's record again, so both share one even if the box had
        // dropped or replaced it.
        record = box.records.at(name);
    }
}

}  // namespace

RunStats Persistence::getStatsClean() {
    return cleaned(statTable());
}

RunStats Persistence::getStatsProfileClean() {
    return cleaned(statProfileTable());
}

void Persistence::updateResults(RunResults& results) {
    const std::int64_t multiplier = results.codAssist == ASSIST_DOUBLE_COINS ? 2 : 1;
    const std::int64_t score = results.numScore;
    const std::int64_t time = std::clamp<std::int64_t>(results.numTime, 0, MAX_RUN_SECONDS);

    RunStats& run = results.statsProfile;
    setIfPresent(run, "nScore", score);
    setIfPresent(run, "nScoreBonus", score / 100);
    setIfPresent(run, "nTime", time);
    setIfPresent(run, "nTimeBonus", time / 2);
    setIfPresent(run, "nCombosBonus", valueOf(run, "nCombos") * 5);
    merge(run, statProfileTable());

    // A score of 1250, 75 counted seconds and 4 combos give 12 + 37 + 20 = 69, or 138 with the
    // doubling assist. The divisions drop the remainder.
    addCash((valueOf(run, "nScoreBonus") + valueOf(run, "nTimeBonus") + valueOf(run, "nCombosBonus")) * multiplier);

    setIfPresent(results.stats, "nScore", score);
    setIfPresent(results.stats, "nQttPlayed", 1);
    setIfPresent(results.stats, "nTime", time);
    merge(results.stats, statTable());

    const std::string encrypted = ciphers_.score().encryptNumber(score);
    profile.set("nScoreLast", encrypted);
    const auto best = run.find("nScoreH");
    if (best != run.end() && best->second->b) {
        profile.set("nScore", encrypted);
        profile.set("nScoreAssist", results.codAssist);
    }
    // Compared apart from the best, so a run below the best can still replace this score.
    if (decryptScore("nScoreNotSync") < score) {
        profile.set("nScoreNotSync", encrypted);
        profile.set("nScoreNotSyncAssist", results.codAssist);
    }
    setProfile("isSyncProfile", false);
    stats.saveLater([&box = statsProfile] { box.saveLater(); });
}

}  // namespace vorlan
