#pragma once

#include "kit/Track.h"

/// The last steps every sound goes through before it is written: no offset, clean edges, its level.
namespace vorlan::bake {

/// The ceiling that no baked file passes, in dBTP, kept a little under the promised -1 so that the rounding
/// to 16 bits cannot push a peak over it.
constexpr double PEAK_CEILING = -1.3;

/// Takes out any offset from zero, then ends the sound where it has faded below hearing, with short fades
/// at both edges so that neither clicks; the fade-in is short enough not to soften an attack.
void cleanEdges(Sound& sound);
/// Scales the sound so that its loudest moment reads `loudness` LUFS, or less where `ceiling` (dBTP) stops it.
void levelEffect(Sound& sound, double loudness, double ceiling = PEAK_CEILING);
/// Scales a piece of music to `loudness` LUFS as a whole and holds down the rare peak that would pass
/// `ceiling` (dBFS), without touching the loop seam: the piece is treated as the circle it plays as.
void levelMusic(Sound& sound, double loudness, double ceiling);

}  // namespace vorlan::bake
