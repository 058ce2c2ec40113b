#pragma once

#include "kit/Hull.h"

namespace vorlan::bake::ships {

/// The enemy ships. They spin as they hover, so each is a wheel of dark plates and pale blades round one hostile
/// eye: the small one a nimble three-bladed claw, the middle one a five-pointed star, the large one a heavy
/// disc with four scythes and gold trim. The lights are their own picture, drawn over the body and blinking.
Image ship(const Studio& studio, int size, Hull::Part part);

/// Piece 1 to 5 of the challenge boss, each standing on its own over those below it: hull, inner guns, wings, then
/// the engines and the great lower scythes, which the game draws behind. All share one centre.
Image bossPart(const Studio& studio, int part);
/// The boss's blinking top: the armoured dome and its great eye. Alone, it is the boss of the first nebula.
Image bossTop(const Studio& studio);
/// One frame of a challenge bot's spinning flight.
Image bot(const Studio& studio, int frame, int count);
/// A twisted piece of hull thrown out when the boss dies.
Image debris(const Studio& studio, int piece);

}  // namespace vorlan::bake::ships
