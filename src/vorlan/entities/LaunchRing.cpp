/*
 * Turns a station and an index into an angle, and the angle into a point on the ring rounded to
 * whole units.
 */
#include "vorlan/entities/LaunchRing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vorlan {
namespace {

/// Where each station's walk begins: the point across the play area from the star's side.
constexpr std::array<double, 5> TBL_RING_STARTS{180, 0, 270, 90, 0};
constexpr int HALF_WALK = 13;
constexpr int CENTRE_STATION = 5;

}  // namespace

// Station 1 starts at 180: index 13 is 12 steps on, at 0, and index 14 turns back with 25 - 14 =
// 11 steps, at 15. Index 24 is one step, at 165.
double LaunchRing::angle(int station, int index) {
    const double start = TBL_RING_STARTS[std::size_t(station - 1)];
    const int steps = station == CENTRE_STATION || index <= HALF_WALK ? index - 1 : POINTS + 1 - index;
    const double a = std::fmod(start - STEP_DEGREES * steps, 360.0);
    // `fmod` keeps the sign of its dividend, so -15 has to be lifted to 345.
    return a < 0 ? a + 360 : a;
}

Point LaunchRing::point(int station, int index) {
    const double radians = angle(station, index) * std::numbers::pi / 180;
    return {std::floor(CENTRE.x + RADIUS * std::cos(radians) + 0.5),
            std::floor(CENTRE.y + RADIUS * std::sin(radians) + 0.5)};
}

int LaunchRing::wrap(int index) {
    if (index > POINTS) return index - POINTS;
    if (index <= 0) return index + POINTS;
    return index;
}

}  // namespace vorlan
