#pragma once

#include <cmath>
#include <cstdint>

namespace vorlan::bake {

/// The painters' source of chance: a small generator whose draws depend on its seed alone, so that every bake of
/// the art gives the same pixels on every machine. A painter makes one from its subject's seed and drops it when
/// the picture is done.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// From 0 up to, not including, 1.
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    /// A whole number from low to high, both included.
    int integer(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
    /// Heavy-tailed sizes: most are small, a few are large.
    double pareto(double shape) { return std::pow(1.0 - unit(), -1.0 / shape) - 1.0; }

private:
    std::uint64_t state_;
};

}  // namespace vorlan::bake
