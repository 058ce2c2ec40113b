#pragma once

#include <string>
#include <string_view>

namespace vorlan {

/// The device's language and country, such as "pt" and "BR". Either may be empty.
struct Locale {
    std::string language;
    std::string country;

    /// Splits a name such as "pt_BR.UTF-8" or "de_DE@euro". Of a list such as "fr_CA:fr:en" the first counts.
    /// "C" and "POSIX" are English without a country.
    static Locale parse(std::string_view name);
};

}  // namespace vorlan
