#pragma once

#include "kit/Track.h"

namespace vorlan::bake {

/// What the loudness meter hears in a sound, in the units of the broadcast loudness standard.
struct Loudness {
    double integrated = 0;     // LUFS over the whole sound, gated
    double loudestMoment = 0;  // LUFS of its loudest 400 ms: how far an effect stands out
    double loudestFlash = 0;   // LUFS of its loudest 100 ms: how loud a short effect is while it sounds
    double truePeak = 0;       // dBTP, between the samples too
};

/// Measures `sound` as it would play once, with silence before and after it.
Loudness measure(const Sound& sound);

}  // namespace vorlan::bake
