/*
 * Turns the fields of one JSON record into typed values without stopping at a bad one. A reader
 * that meets a missing or mistyped field returns zero or an empty value and clears `isWhole_`,
 * which nothing sets again, so callers read every field first and check once at the end.
 */
#include "vorlan/persistence/JsonFields.h"

#include <cmath>

namespace vorlan {
namespace {

/// Older versions wrote some whole numbers as fractions, such as 80.0.
std::int64_t whole(const nlohmann::json& value) {
    // Rounds rather than truncates, so 79.9999 reads as 80.
    return value.is_number_float() ? static_cast<std::int64_t>(std::llround(value.get<double>()))
                                   : value.get<std::int64_t>();
}

}  // namespace

// Only a reference is kept, so the record must outlive the reader.
JsonFields::JsonFields(const nlohmann::json& record) : record_(record), isWhole_(record.is_object()) {}

const nlohmann::json* JsonFields::find(const char* key) {
    if (!record_.is_object()) return nullptr;
    const auto found = record_.find(key);
    return found == record_.end() ? nullptr : &*found;
}

std::int64_t JsonFields::number(const char* key) {
    const nlohmann::json* value = find(key);
    if (!value || !value->is_number()) {
        isWhole_ = false;
        return 0;
    }
    return whole(*value);
}

std::string JsonFields::text(const char* key) {
    const nlohmann::json* value = find(key);
    if (!value || !value->is_string()) {
        isWhole_ = false;
        return {};
    }
    return value->get<std::string>();
}

std::vector<std::int64_t> JsonFields::numbers(const char* key) {
    const nlohmann::json* value = find(key);
    std::vector<std::int64_t> list;
    if (!value || !value->is_array()) {
        isWhole_ = false;
        return list;
    }
    for (const auto& element : *value) {
        if (!element.is_number()) {
            isWhole_ = false;
            // One bad element discards the numbers already read, so no partial list gets out.
            return {};
        }
        list.push_back(whole(element));
    }
    return list;
}

bool JsonFields::flag(const char* key) {
    const nlohmann::json* value = find(key);
    // Absence is no damage here, but a key present with null or text is.
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return whole(*value) != 0;
    isWhole_ = false;
    return false;
}

}  // namespace vorlan
