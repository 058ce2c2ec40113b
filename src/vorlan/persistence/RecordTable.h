#pragma once

#include "engine/data/BoxView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vorlan {

/// Found by argument-dependent lookup beside each record type, which a call from inside the table's own `toJson`
/// would not reach.
template <class Record>
nlohmann::json recordToJson(const Record& record) {
    return toJson(record);
}

/// A box's records as structs, kept with the box so every `Persistence` and every holder of a record share them.
/// A record keeps its identity while it stays in the table, and one taken out lives on with its last holder.
template <class Record>
class RecordTable final : public BoxView {
public:
    std::map<std::string, std::shared_ptr<Record>> records;
    /// How a stored record is read; nothing when it is damaged.
    std::function<std::optional<Record>(const nlohmann::json&)> reader;

    Record* find(const std::string& key) const {
        const auto found = records.find(key);
        return found == records.end() ? nullptr : found->second.get();
    }

    /// Writes `record` into the one under `key`, which its holders then see, or adds it.
    Record& put(const std::string& key, const Record& record) {
        auto& slot = records[key];
        if (slot) {
            *slot = record;
        } else {
            slot = std::make_shared<Record>(record);
        }
        return *slot;
    }

    bool read(const std::string& key, const nlohmann::json& value) override {
        const std::optional<Record> record = reader ? reader(value) : std::nullopt;
        if (!record) return false;
        put(key, *record);
        return true;
    }

    nlohmann::json toJson() const override {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, record] : records) json[key] = recordToJson(*record);
        return json;
    }
};

}  // namespace vorlan
