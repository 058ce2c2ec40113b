#pragma once

#include <cstdint>

namespace vorlan {

/// The mission the player skips, and what the skip costs.
struct AchievementJumpParams {
    int id = 0;
    std::int64_t numPriceBuy = 0;
};

/// A skip costs 100 coins for every 40 coins of the mission's reward, rounded: 100 x floor((id + 25) / 20).
constexpr std::int64_t skipPrice(int id) {
    return 100 * ((id + 25) / 20);
}

}  // namespace vorlan
