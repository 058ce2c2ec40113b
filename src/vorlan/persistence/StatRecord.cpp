/*
 * Builds the default statistic records and converts records to and from JSON. A best or a total is
 * tied to its base only by the name in `p`, which the merge after a run looks up.
 */
#include "vorlan/persistence/StatRecord.h"

#include "vorlan/persistence/JsonFields.h"

namespace vorlan {

StatTable statTemplates() {
    StatTable templates;
    for (std::string_view base : TBL_BASE_STATS) templates.emplace_back(std::string(base), StatRecord{});
    for (std::string_view base : TBL_BASE_STATS) {
        templates.emplace_back(std::string(base) + "H", StatRecord{.t = STAT_BEST, .p = std::string(base)});
        templates.emplace_back(std::string(base) + "Z", StatRecord{.t = STAT_TOTAL, .p = std::string(base)});
    }
    return templates;
}

StatTable profileStatDefaults(std::int64_t lastPlayed) {
    static constexpr std::array<const char*, 6> TBL_PROFILE_STATS{"nScore",     "nScoreBonus", "nTime",
                                                                  "nTimeBonus", "nCombos",     "nCombosBonus"};
    StatTable records;
    for (const char* name : TBL_PROFILE_STATS) {
        records.emplace_back(name, StatRecord{});
        // "nScoreH", for example, names "nScore" as its base.
        records.emplace_back(std::string(name) + "H", StatRecord{.t = STAT_BEST, .p = name});
    }
    // A best of itself, which no merge changes.
    records.emplace_back("dLastPlayedH", StatRecord{.v = lastPlayed, .t = STAT_BEST, .p = "dLastPlayedH"});
    return records;
}

std::string_view statFamily(std::string_view name) {
    // Only one final letter is dropped, so "nTimeZ" gives "nTime". The result points into the
    // caller's text and must not outlive it.
    if (name.ends_with('H') || name.ends_with('Z')) name.remove_suffix(1);
    return name;
}

nlohmann::json toJson(const StatRecord& record) {
    nlohmann::json json{{"v", record.v}, {"t", record.t}};
    // The base is written only for bests and totals, and `readStatRecord` asks for it under the
    // same condition.
    if (record.t != STAT_PLAIN) json["p"] = record.p;
    if (record.b) json["b"] = 1;
    return json;
}

std::optional<StatRecord> readStatRecord(const nlohmann::json& json) {
    JsonFields fields(json);
    StatRecord record{.v = fields.number("v"), .t = fields.integer("t")};
    if (record.t != STAT_PLAIN) record.p = fields.text("p");
    record.b = fields.flag("b");
    // Asked after the last field is read, so that it covers them all; a kind outside 1 to 3 is
    // refused too.
    if (!fields.isWhole() || record.t < STAT_PLAIN || record.t > STAT_TOTAL) return std::nullopt;
    if (record.t != STAT_PLAIN && record.p.empty()) return std::nullopt;
    return record;
}

}  // namespace vorlan
