#pragma once

#include "kit/Studio.h"

namespace vorlan::bake {

/// A stone of the play field: a chiselled, worn lump with craters, lit from the key with a blue bounce and an
/// amber rim, inside the ink line that parts it from any nebula. Stones over 50 points split along glowing seams.
/// The stone fills the studio's square box; each seed gives another look.
Image paintStone(const Studio& studio, int seed);

}  // namespace vorlan::bake
