#pragma once

#include "kit/Studio.h"

namespace vorlan::bake {

/// The pictures of the star that the player defends, radius 20 points. The core disc is never tinted and
/// carries the white and the golden limb; everything else is painted pale, so that the nebula's tint colours it
/// and the fading with health shows. Loops are animated by walking the noise round a circle, so their last frame
/// runs on into their first. A frame of `count` is given as `frame` from 0. Each fills the studio's box.
namespace star {

/// The wide soft glow and the long spikes, drawn at double size.
Image glow(const Studio& studio);
/// One of the halo's loop of flames round the disc.
Image halo(const Studio& studio, int frame, int count);
/// The bright disc with its golden limb and the first breath of corona.
Image core(const Studio& studio);
/// One frame of the body's loop: the seething face and bright limb over the core.
Image body(const Studio& studio, int frame, int count);
/// One frame of the flame burst that rises off the star and dies away.
Image flame(const Studio& studio, int frame, int count);
/// One frame of the star's end: a white flash that swells into a torn ring (the game also grows it).
Image blast(const Studio& studio, int frame, int count);

}  // namespace star
}  // namespace vorlan::bake
