#pragma once

#include <cstdint>
#include <random>

namespace vorlan {

/// The game's one random generator. The same seed gives the same game on every machine, so draws are made here and
/// not by the standard library's distributions, whose results differ between implementations. Lives as long as the
/// game; modules that draw numbers reseed it from the clock as they start.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

    /// The first six digits of the clock's seconds written backwards: how every module seeds it.
    static std::uint32_t seedFromClock(std::int64_t seconds);
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    void seedFromClockAt(std::int64_t seconds) { seed(seedFromClock(seconds)); }

    /// A whole number from `low` to `high`, both included; fractional bounds are cut toward zero.
    std::int64_t draw(double low, double high);
    /// A whole number from 1 to `high`.
    std::int64_t draw(double high) { return draw(1, high); }
    /// A number from 0 up to, not including, 1.
    double fraction();

private:
    std::mt19937 engine_;
};

}  // namespace vorlan
