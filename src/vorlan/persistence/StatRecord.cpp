#include "vorlan/persistence/StatRecord.h"

#include "vorlan/persistence/JsonFields.h"

namespace vorlan {

std::string_view statFamily(std::string_view name) {
    if (name.ends_with('H') || name.ends_with('Z')) name.remove_suffix(1);
    return name;
}

nlohmann::json toJson(const StatRecord& record) {
    nlohmann::json json{{"v", record.v}, {"t", record.t}};
    if (record.t != STAT_PLAIN) json["p"] = record.p;
    if (record.b) json["b"] = 1;
    return json;
}

std::optional<StatRecord> readStatRecord(const nlohmann::json& json) {
    JsonFields fields(json);
    StatRecord record{.v = fields.number("v"), .t = fields.integer("t")};
    if (record.t != STAT_PLAIN) record.p = fields.text("p");
    record.b = fields.flag("b");
    if (!fields.isWhole() || record.t < STAT_PLAIN || record.t > STAT_TOTAL) return std::nullopt;
    if (record.t != STAT_PLAIN && record.p.empty()) return std::nullopt;
    return record;
}

}  // namespace vorlan
