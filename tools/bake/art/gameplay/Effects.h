#pragma once

#include "kit/Color.h"
#include "kit/Studio.h"

namespace vorlan::bake::effects {

/// The small lights of the play field. Hostile shots wear a dark halo so they read on any sky; ours wear none.

/// A shot's glowing head in its colour, with a white heart.
Image bolt(const Studio& studio, Color colour, bool hostile);
/// A white trail with its head at the left edge, thinning and breaking into grit to the right: the tail of a ship's
/// shot, and, filled black, a meteor's smoke.
Image streak(const Studio& studio);
/// The upright flare of a ship that blows up.
Image flare(const Studio& studio, Color colour);
/// A grey billow of smoke, lit from the key; pure enough in tone to take the game's fading.
Image smoke(const Studio& studio, int seed);
/// The black burst that swallows the screen when a challenge is won: ink rays round a dark heart.
Image inkBurst(const Studio& studio);
/// A speed line of the bonus wave: a thin white dash, bright in the middle.
Image speedStreak(const Studio& studio);
/// The meteor's warning: a double chevron in white over hostile light.
Image warning(const Studio& studio);

}  // namespace vorlan::bake::effects
