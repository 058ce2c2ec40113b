#pragma once

#include "kit/Studio.h"

namespace vorlan::bake::untouchable {

/// The one thing never to touch, told by the only wide tilted ring in the game: a small living world with noise
/// continents, shadowed clouds, night lights and air, inside a ring that passes behind and in front of it.
/// Painted as tight as its box allows, since its box is where a finger loses.
Image planet(const Studio& studio);
/// One of the four pieces of a hit world (0 to 3), with a glowing broken edge, centred in its box.
Image shard(const Studio& studio, int piece);
/// The HUD's mark for one untouchable strike: a small ringed ball, or the spent one, grey and crossed out.
Image strikeMark(const Studio& studio, bool spent);

}  // namespace vorlan::bake::untouchable
