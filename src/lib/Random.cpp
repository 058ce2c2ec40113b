/*
 * Turns raw 32-bit generator output into seeds, whole numbers in a range and fractions.
 */
#include "lib/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vorlan {

std::uint32_t Random::seedFromClock(std::int64_t seconds) {
    std::string digits = std::to_string(seconds < 0 ? -seconds : seconds);
    // Reversing puts the fastest-changing digits first: 1234567890 becomes "0987654321", and its
    // first six digits give 98765.
    std::reverse(digits.begin(), digits.end());
    return static_cast<std::uint32_t>(std::stoul(digits.substr(0, 6)));
}

std::int64_t Random::draw(double low, double high) {
    auto a = static_cast<std::int64_t>(std::trunc(low));
    auto b = static_cast<std::int64_t>(std::trunc(high));
    if (b < a) std::swap(a, b);
    const auto span = static_cast<std::uint64_t>(b - a) + 1;
    // Rejection keeps every number equally likely.
    const std::uint64_t range = std::uint64_t(std::mt19937::max()) + 1;
    if (span >= range) return a + static_cast<std::int64_t>(engine_());
    // The limit is the largest multiple of span within 2^32. For a span of 6 it is 4294967292, so
    // the top four values are drawn again.
    const std::uint64_t limit = range - range % span;
    std::uint64_t value = 0;
    do {
        value = engine_();
    } while (value >= limit);
    return a + static_cast<std::int64_t>(value % span);
}

double Random::fraction() {
    // Dividing by 2^32 keeps even the largest output below 1.
    return engine_() / (double(std::mt19937::max()) + 1);
}

}  // namespace vorlan
