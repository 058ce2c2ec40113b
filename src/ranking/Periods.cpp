/*
 * Turns seconds since 1970 into the day and week numbers and the date text of the lists, and a
 * country code into a number used the same way.
 */
#include "ranking/Periods.h"

#include <chrono>

#include <fmt/format.h>

namespace vorlan::ranking {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86'400;
constexpr std::int64_t DAYS_PER_WEEK = 7;
constexpr std::int64_t MONDAY_BEFORE_EPOCH = -3;  // 1 January 1970 was a Thursday

// Plain division rounds towards zero, which would put second -1 into day 0; this gives day -1.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

std::int64_t dayOf(std::int64_t time) {
    return floorDivide(time, SECONDS_PER_DAY);
}

std::int64_t weekOf(std::int64_t time) {
    // Day 0 gives 3 / 7 = week 0, and day 4, a Monday, gives 7 / 7 = week 1.
    return floorDivide(dayOf(time) - MONDAY_BEFORE_EPOCH, DAYS_PER_WEEK);
}

std::string dateText(std::int64_t time) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayOf(time)}}};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::int64_t countryKey(std::string_view code) {
    std::int64_t key = 0;
    // "BR" becomes 66 * 256 + 82 = 16978.
    for (const char letter : code) key = key * 256 + static_cast<unsigned char>(letter);
    return key;
}

}  // namespace vorlan::ranking
