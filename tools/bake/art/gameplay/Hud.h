#pragma once

#include "kit/Studio.h"

namespace vorlan::bake::hud {

/// The play field's signs of progress.

/// The banner that slides in at the combo meter under its points: a slanted steel ribbon with a gold edge.
Image comboBanner(const Studio& studio);
/// The combo badge: a gold-rimmed hexagon holding one star a level (none at level 0). A level's five frames pop
/// it in, overshoot and settle, with a flash that dies away.
Image comboBadge(const Studio& studio, int level, int frame);
/// A light ray of the wheels of the bonus wave and the wins, its root at the left edge; `seed` varies it.
Image lightRay(const Studio& studio, int seed);
/// The black hole's vortex: a dark heart drawing in arms of lit dust.
Image vortex(const Studio& studio);

}  // namespace vorlan::bake::hud
