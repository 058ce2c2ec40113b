#include "music/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "kit/Layers.h"

namespace vorlan::bake {

namespace {

/// Held for the stroke and let go after it: rises over `attack`, sinks by `sag` (a fraction) over the hold
/// and dies over `release`.
Curve held(double attack, double seconds, double release, double sag = 0.0) {
    double hold = std::max(seconds, attack + 0.01);
    return Curve({{0.0, 0.0}, {attack, 1.0}, {hold, 1.0 - sag}, {hold + release, 0.0}}, false);
}

Sound mono(Track track) {
    return Sound{{std::move(track)}};
}

// A wide bed of detuned saws, darker than it is bright, each side detuned its own way.
Sound pad(const Stroke& s) {
    Sound out{{Track{}, Track{}}};
    Curve loud = held(0.45, s.seconds, 1.4, 0.15);
    Curve cutoff = Curve({{0.0, 500.0}, {0.6, 1100.0 + s.hertz}, {s.seconds + 1.4, 700.0}}, true);
    for (int side = 0; side < 2; ++side) {
        add(out.channels[side], Tone{.wave = Wave::saw,
                                     .pitch = s.hertz * (side ? 1.0012 : 0.9988),
                                     .loud = loud,
                                     .voices = 3,
                                     .detune = side ? 17.0 : 11.0,
                                     .cutoff = cutoff,
                                     .vibrato = 4,
                                     .vibratoHz = side ? 0.31 : 0.23});
        add(out.channels[side], Tone{.wave = Wave::triangle, .pitch = s.hertz / 2, .loud = loud.scaled(0.3)});
    }
    return out;
}

// A round electric bass: a saw whose filter snaps shut, over a pure sub an octave down.
Sound bass(const Stroke& s) {
    Track out;
    Curve loud = held(0.004, s.seconds * 0.92, 0.07, 0.2);
    add(out, Tone{.wave = Wave::saw,
                  .pitch = s.hertz,
                  .loud = loud.scaled(0.6),
                  .cutoff = glide(std::min(s.hertz * 14, 4000.0), s.hertz * 2.5, 0.16),
                  .q = 1.3});
    add(out, Tone{.pitch = s.hertz, .loud = loud});
    return mono(std::move(out));
}

// A plucked string of a synth: bright at the pick, mellow at once.
Sound pluck(const Stroke& s) {
    Track out;
    Curve loud = hit(0.002, std::max(0.5, s.seconds * 1.6));
    add(out, Tone{.wave = Wave::saw,
                  .pitch = s.hertz,
                  .loud = loud,
                  .voices = 2,
                  .detune = 6,
                  .cutoff = glide(std::min(s.hertz * 10, 6000.0), s.hertz * 1.5, 0.3),
                  .q = 1.1});
    return mono(std::move(out));
}

// The singing line: two saws and a hollow square, vibrato creeping in as the note is held.
Sound lead(const Stroke& s) {
    Track out;
    Curve loud = held(0.012, s.seconds * 0.95, 0.18, 0.1);
    Curve cutoff = Curve({{0.0, 1800.0}, {0.05, 3400.0}, {s.seconds, 2400.0}}, true);
    add(out, Tone{.wave = Wave::saw,
                  .pitch = s.hertz,
                  .loud = loud.scaled(0.7),
                  .voices = 2,
                  .detune = 8,
                  .cutoff = cutoff,
                  .vibrato = s.seconds > 0.3 ? 14.0 : 0.0,
                  .vibratoHz = 5.2});
    add(out, Tone{.wave = Wave::square, .pitch = s.hertz / 2, .loud = loud.scaled(0.25), .cutoff = 1500.0});
    return mono(std::move(out));
}

// Glass bells that ring on after the stroke.
Sound bell(const Stroke& s) {
    Track out;
    // High notes are struck more softly, so that their upper partials stay below the top of the band.
    double brightness = 1.6 * std::min(1.0, 800.0 / s.hertz);
    add(out, Bell{.pitch = s.hertz, .ratio = 3.5, .index = hit(0.001, 1.2, brightness), .loud = hit(0.002, 2.2)});
    add(out, Tone{.pitch = s.hertz * 2, .loud = hit(0.002, 0.8, 0.2)});
    return mono(std::move(out));
}

// Warm keys: a soft electric piano whose tone mellows as it is held.
Sound keys(const Stroke& s) {
    Sound out{{Track{}, Track{}}};
    Curve loud = held(0.004, s.seconds, 0.35, 0.55);
    for (int side = 0; side < 2; ++side) {
        add(out.channels[side], Bell{.pitch = s.hertz * (side ? 1.0015 : 0.9985),
                                     .ratio = 1.0,
                                     .index = hit(0.002, 1.0, 1.4),
                                     .loud = loud});
        add(out.channels[side], Tone{.wave = Wave::triangle, .pitch = s.hertz, .loud = loud.scaled(0.3)});
    }
    return out;
}

// Brass of a synth: the filter swells open on each note, for the menacing stabs.
Sound brass(const Stroke& s) {
    Track out;
    Curve loud = held(0.03, s.seconds, 0.22, 0.1);
    add(out, Tone{.wave = Wave::saw,
                  .pitch = s.hertz,
                  .loud = loud,
                  .voices = 3,
                  .detune = 10,
                  .cutoff = Curve({{0.0, 350.0}, {0.09, 2800.0}, {s.seconds + 0.2, 1200.0}}, true),
                  .q = 1.2,
                  .vibrato = 5});
    return mono(std::move(out));
}

Sound drum(const Stroke& s) {
    Track out;
    const std::string_view d = s.drum;
    if (d == "kick") {
        add(out, Tone{.pitch = glide(160, 46, 0.07), .loud = hit(0.001, 0.38)});
        add(out, Hiss{.seed = 1, .pass = Pass::band, .cutoff = 2500.0, .loud = hit(0.0005, 0.01, 0.3)});
    } else if (d == "snare") {
        add(out, Tone{.wave = Wave::triangle, .pitch = glide(240, 180, 0.03), .loud = hit(0.001, 0.1, 0.6)});
        add(out, Hiss{.seed = 2, .pass = Pass::band, .cutoff = 3800.0, .q = 0.8, .loud = hit(0.001, 0.2, 0.8)});
    } else if (d == "clap") {
        for (double at : {0.0, 0.011, 0.022})
            add(out, Hiss{.seed = 3,
                          .pass = Pass::band,
                          .cutoff = 1400.0,
                          .q = 1.5,
                          .loud = hit(0.0008, 0.03, 0.6),
                          .at = at});
        add(out,
            Hiss{.seed = 4, .pass = Pass::band, .cutoff = 1400.0, .q = 1.2, .loud = hit(0.001, 0.16, 0.5), .at = 0.03});
    } else if (d == "hat") {
        add(out, Hiss{.seed = 5, .pass = Pass::high, .cutoff = 7000.0, .loud = hit(0.0005, 0.045, 0.5)});
    } else if (d == "open") {
        add(out, Hiss{.seed = 6, .pass = Pass::high, .cutoff = 6500.0, .loud = hit(0.001, 0.28, 0.45)});
    } else if (d == "shaker") {
        add(out, Hiss{.seed = 7, .pass = Pass::band, .cutoff = 5500.0, .q = 1.5, .loud = swell(0.012, 0.0, 0.05, 0.4)});
    } else if (d == "tom" || d == "low") {
        double from = d == "tom" ? 200 : 120;
        add(out, Tone{.pitch = glide(from, from * 0.6, 0.2), .loud = hit(0.001, 0.4)});
        add(out, Hiss{.seed = 8, .cutoff = 1500.0, .loud = hit(0.001, 0.05, 0.3)});
    } else if (d == "crash") {
        add(out, Hiss{.seed = 9, .pass = Pass::high, .cutoff = 4500.0, .loud = hit(0.001, 1.8, 0.45)});
        add(out, Bell{.pitch = 520.0, .ratio = 1.41, .index = hit(0.001, 1.0, 4.0), .loud = hit(0.001, 1.2, 0.15)});
    }
    return mono(std::move(out));
}

constexpr std::array<std::pair<std::string_view, Instrument>, 8> TBL_INSTRUMENTS{{
    {"pad", pad},
    {"bass", bass},
    {"pluck", pluck},
    {"lead", lead},
    {"bell", bell},
    {"keys", keys},
    {"brass", brass},
    {"kit", drum},
}};

}  // namespace

Instrument findInstrument(std::string_view name) {
    for (auto [known, instrument] : TBL_INSTRUMENTS)
        if (known == name) return instrument;
    return nullptr;
}

}  // namespace vorlan::bake
