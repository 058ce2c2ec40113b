#pragma once

#include "kit/Track.h"
#include "music/Score.h"

namespace vorlan::bake {

/// Plays a score through its band and its room into a stereo loop exactly as long as its form: whatever
/// rings on past the end (releases, the room's tail) is folded into the start, so that the loop closes with
/// no seam. The result is levelled to the music's loudness.
Sound perform(const Score& score, std::string_view fileName);

}  // namespace vorlan::bake
