/*
 * Gets the start of the local day by zeroing the clock fields of the current local date.
 */
#include "engine/devices/Calendar.h"

#include <ctime>

namespace vorlan {

std::int64_t Calendar::localMidnight() const {
    const std::time_t seconds = now();
    std::tm date{};
    localtime_r(&seconds, &date);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    // With -1, mktime works out daylight saving for midnight itself, which can differ from now on
    // the day the clocks change.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

}  // namespace vorlan
