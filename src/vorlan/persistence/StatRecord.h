#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlan {

/// How a statistic's value comes about.
enum StatKind {
    STAT_PLAIN = 1,  ///< The value of one run.
    STAT_BEST = 2,   ///< The best of the runs, named after its base with "H".
    STAT_TOTAL = 3,  ///< The sum of the runs, named after its base with "Z".
};

/// One counted statistic. The record is its box's own: the gameplay view counts into it during a run, and the
/// next save of the box writes it. The field names are those of the saved data.
struct StatRecord {
    std::int64_t v = 0;
    int t = STAT_PLAIN;  ///< Its `StatKind`.
    std::string p;       ///< A best's or a total's base statistic.
    bool b = false;      ///< The last merge raised the best or changed the total.

    bool operator==(const StatRecord&) const = default;
};

/// A run's statistics by name; the records are shared with their box.
using RunStats = std::map<std::string, std::shared_ptr<StatRecord>>;

/// The statistics the game counts, each also kept as a best and as a total.
constexpr std::array<std::string_view, 17> TBL_BASE_STATS{
    "nScore",          "nQttPlayed",   "nTime",      "nCombos",        "nCombosSimple",          "nCombosDouble",
    "nCombosTriple",   "nCombosQuad",  "nIdNebula",  "nIcesDestroyed", "nAsteroidsDestroyed",    "nSpaceshipsDestroyed",
    "nPerfectDefense", "nGetPowerups", "nBlackHole", "nDoZandrel",     "nDaysPlayedConsecutive",
};

/// Named records, in the order the first run writes them.
using StatTable = std::vector<std::pair<std::string, StatRecord>>;

/// The templates of every statistic, all zero: the base names, then each one's best and total.
StatTable statTemplates();

/// The profile's statistics of a first run, with `lastPlayed` as the last day counted.
StatTable profileStatDefaults(std::int64_t lastPlayed);

/// The name without a final "H" or "Z": the statistic a best or a total is made from.
std::string_view statFamily(std::string_view name);

nlohmann::json toJson(const StatRecord& record);
/// Nothing when a field is missing or of the wrong type, or a best or a total names no base.
std::optional<StatRecord> readStatRecord(const nlohmann::json& record);

}  // namespace vorlan
