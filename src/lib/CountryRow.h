#pragma once

#include <string_view>

namespace vorlan {

/// One row of the country table: an ISO 3166-1 alpha-2 code with the country's English short name and its name
/// in its own language and script. The rows are constants that live as long as the program.
struct CountryRow {
    std::string_view code;
    std::string_view name;
    std::string_view nameOriginal;
};

}  // namespace vorlan
