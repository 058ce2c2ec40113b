#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan {

/// Reads the fields of one saved record and remembers whether any was missing or of the wrong type, so a damaged
/// record can be told from a whole one in a single pass. Lives for the reading of one record.
class JsonFields {
public:
    explicit JsonFields(const nlohmann::json& record);

    std::int64_t number(const char* key);
    int integer(const char* key) { return static_cast<int>(number(key)); }
    std::string text(const char* key);
    std::vector<std::int64_t> numbers(const char* key);
    /// Absent reads as false; present it must be a number or a boolean.
    bool flag(const char* key);

    /// True when the record is an object and every field read was there with its type.
    bool isWhole() const { return isWhole_; }

private:
    const nlohmann::json* find(const char* key);

    const nlohmann::json& record_;
    bool isWhole_;
};

}  // namespace vorlan
