#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlan::ranking {

// The lists of today and of this week follow the calendar of UTC, so every player's day turns at the same moment.
// Times are whole seconds since 1970.

/// The number of the day, counted from 1 January 1970.
std::int64_t dayOf(std::int64_t time);
/// The number of the week that runs from Monday to Sunday, counted from the week of 1 January 1970.
std::int64_t weekOf(std::int64_t time);
/// The date as a row of a list shows it: "2026-12-30".
std::string dateText(std::int64_t time);
/// A country's code folded into the period of the list by country.
std::int64_t countryKey(std::string_view code);

}  // namespace vorlan::ranking
