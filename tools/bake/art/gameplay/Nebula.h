#pragma once

#include <array>

#include "kit/Color.h"
#include "kit/Ramp.h"
#include "kit/Studio.h"

namespace vorlan::bake::nebula {

/// The five nebulas of a run, each a cave of coloured cloud round the white star, lit from it. Clouds are one
/// heat value coloured through the palette's ramps, never colours multiplied; four banks of dust stand in front
/// of far gas and thin filaments, each lit where it faces the star. Kinds count from 1.

/// The painted clouds of a kind, without the star, filling the studio's box round its centre, where the star
/// stands: the ground that the game lays over its gradient disc.
Image ground(const Studio& studio, int kind);
/// The full-screen picture of a kind, with its star.
Image intro(const Studio& studio, int kind);
/// The backdrop of the boot scenes (0), and the calmer one behind the store, the ranking and the missions (1).
Image backdrop(const Studio& studio, int which);

/// The drifting pieces. Those the game tints are pure white with their detail in alpha, never above .4, since a
/// tinted grey turns olive.
/// A cloud band of the front layers: thin dark dust and stars, clear in the middle.
Image band(const Studio& studio, int seed);
/// A round glow, soft to its edge.
Image glow(const Studio& studio);
/// A wisp of gas; `form` 0 to 10 gives each its own shape.
Image wisp(const Studio& studio, int form);
/// Kind k's own piece for layer 3, 4 or 5, in its own colours.
Image ownPiece(const Studio& studio, int kind, int layer);

}  // namespace vorlan::bake::nebula
