/*
 * Cuts a locale name down to its language and country.
 */
#include "engine/devices/Locale.h"

namespace vorlan {

Locale Locale::parse(std::string_view name) {
    // Cuts at the earliest of the three marks: "fr_CA:fr:en" leaves "fr_CA". Without a mark the
    // whole name stays.
    name = name.substr(0, name.find_first_of(":.@"));
    if (name.empty() || name == "C" || name == "POSIX") return {.language = "en"};
    const auto split = name.find_first_of("_-");
    if (split == std::string_view::npos) return {.language = std::string(name)};
    // The split is at the first separator alone, so "zh-Hans-CN" gives "zh" and "Hans-CN".
    return {.language = std::string(name.substr(0, split)), .country = std::string(name.substr(split + 1))};
}

}  // namespace vorlan
