#pragma once

#include "engine/display/Geometry.h"

#include <array>
#include <cstddef>

namespace vorlan {

/// The five kinds of power-up, each the id of the store item that gives its strength.
enum PowerupKind : int {
    POWERUP_SHIELD = 1,
    POWERUP_HEALTH = 2,
    POWERUP_HOLE = 3,
    POWERUP_SLOW = 4,
    POWERUP_ZANDREL = 5,
};
inline constexpr int NUM_POWERUP_KINDS = 5;

/// The tint of each kind, for the power-ups themselves and for every icon of their store items.
inline constexpr std::array<Color, NUM_POWERUP_KINDS> TBL_POWERUP_COLORS{{
    {1, 1, 0.2},
    {0.9, 0, 0},
    {0.2, 0.2, 0.2},
    {1, 1, 1},
    {1, 0.4, 0},
}};

constexpr const Color& powerupColor(int kind) {
    return TBL_POWERUP_COLORS[std::size_t(kind - 1)];
}

}  // namespace vorlan
