#pragma once

#include "kit/Studio.h"

namespace vorlan::bake::pickups {

/// The things the star owns and collects. All are white or grey, because the game's tint only darkens.

/// One frame of the power-up's loop: a white four-pointed jewel in a bubble of smoked glass, three motes in orbit.
Image powerUp(const Studio& studio, int frame, int count);
/// The health ring at a position of its run: position 0 full, the last empty but for its starting cap.
Image ring(const Studio& studio, int position, int count);
/// A shield ring: a honeycomb film laid on a sphere round the star, with a bright rim and three arcs.
Image shield(const Studio& studio);
/// The star's own shot: a pale spark with a short tail and no dark halo.
Image shot(const Studio& studio);

}  // namespace vorlan::bake::pickups
