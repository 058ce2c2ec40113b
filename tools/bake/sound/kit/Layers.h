#pragma once

#include <cstdint>

#include "kit/Curve.h"
#include "kit/Filter.h"
#include "kit/Oscillator.h"
#include "kit/Reverb.h"
#include "kit/Track.h"

/// The layers an effect is built from: each call adds one layer into a track, starting `at` seconds in and
/// lasting as long as its loudness curve. A recipe is a short list of such calls, read top to bottom as
/// attack, body and tail.
namespace vorlan::bake {

/// A pitched voice: one waveform, or several spread by `detune` cents, through an optional low-pass.
struct Tone {
    Wave wave = Wave::sine;
    Curve pitch = 440.0;
    Curve loud = hit(0.003, 0.3);
    double at = 0;
    int voices = 1;
    double detune = 0;
    Curve cutoff = 0.0;  // 0: no filter
    double q = 0.707;
    double vibrato = 0;  // depth in cents
    double vibratoHz = 5.5;
};
void add(Track& track, const Tone& tone);

/// A bell or a glass: a sine carrier whose phase a second sine shakes. `ratio` sets the partials (whole
/// numbers are warm, odd fractions ring like glass) and `index` their brightness, which usually falls.
struct Bell {
    Curve pitch = 880.0;
    double ratio = 3.5;
    Curve index = hit(0.001, 0.4, 2.0);
    Curve loud = hit(0.002, 0.6);
    double at = 0;
};
void add(Track& track, const Bell& bell);

/// Filtered noise: a hiss, a rush of air, a rumble.
struct Hiss {
    std::uint32_t seed = 1;
    Pass pass = Pass::low;
    Curve cutoff = 4000.0;
    double q = 0.707;
    Curve loud = hit(0.002, 0.2);
    double at = 0;
};
void add(Track& track, const Hiss& hiss);

/// Debris: a rain of short grains of filtered noise, `rate` per second, each with its own small pitch.
/// Low cutoffs crunch like stone, high ones tinkle like ice.
struct Crackle {
    std::uint32_t seed = 1;
    Curve rate = 120.0;
    double grain = 0.006;  // the length of one grain, in seconds
    Curve cutoff = 2000.0;
    double q = 1.5;
    Pass pass = Pass::band;
    Curve loud = hit(0.001, 0.2);
    double at = 0;
};
void add(Track& track, const Crackle& crackle);

/// Bends the whole track through a soft curve: `drive` 1 is gentle warmth, 4 is grit.
void saturate(Track& track, double drive);
/// Adds the tail of a room, `mix` being how loud the room is beside the dry sound.
void room(Track& track, const Room& room, double mix, double tailSeconds);
/// Repeats the track `count` times, each `delay` seconds later and `feedback` times as loud as the last.
void echo(Track& track, double delay, double feedback, int count);

}  // namespace vorlan::bake
