#pragma once

#include "kit/Studio.h"

namespace vorlan::bake {

/// What a stone or an ice block leaves when it bursts: a flash until a little before half-time, a broken shock
/// ring, two relief-lit balls of billows (smoke behind fire, or frost behind ice) that swell as 1 − (1 − t)³ and
/// cool through their ramp, thirty sparks and twelve thrown pieces. The two kinds of each are two different
/// bursts; a ship burns in its hostile light and throws pieces of hull. One frame of `count`, from 0, fills the
/// studio's box.
enum class Burst { STONE, ICE, SHIP };
Image paintExplosion(const Studio& studio, Burst burst, int kind, int frame, int count);

/// A thin blade of ice, one of the pieces an ice burst throws.
Image paintSplinter(const Studio& studio, int seed);

/// The cairo path of `count` sparks flying out between `near` and `far` points, `width` wide at their heads.
std::string sparkPath(int count, float near, float far, float width, int seed);

}  // namespace vorlan::bake
