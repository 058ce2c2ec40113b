#pragma once

#include <string_view>

#include "kit/Track.h"

namespace vorlan::bake {

/// One note for an instrument to play: how long it is held, its pitch (0 for a drum) and which drum.
struct Stroke {
    double seconds = 0.5;
    double hertz = 0;
    std::string_view drum;
};

/// An instrument of the band turns one stroke into a sound of one channel (placed by the voice's pan) or
/// two (spread on its own), starting at the stroke and running on through its release.
using Instrument = Sound (*)(const Stroke& stroke);

/// The instrument of that name, or null: pad, bass, pluck, lead, bell, keys, brass, kit.
Instrument findInstrument(std::string_view name);

}  // namespace vorlan::bake
