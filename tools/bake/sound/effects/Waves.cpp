// The special waves and the special move: the boss's end, the bonus wave's doors and the star's great power.

#include <tuple>

#include "effects/Recipes.h"
#include "kit/Layers.h"
#include "kit/Pitch.h"

namespace vorlan::bake {

Track challengeExploding() {
    Track out;
    // The boss shakes itself apart in 30 jolts, each 2 ms shorter than the last (2.07 s in all): a growl
    // that climbs under them, and a clank of its plates on every jolt, louder and tighter towards the burst.
    constexpr double length = 2.07;
    add(out, Tone{.wave = Wave::saw,
                  .pitch = glide(note("D2"), note("D3"), length),
                  .loud = swell(0.01, length - 0.1, 0.1, 0.5),
                  .voices = 3,
                  .detune = 35,
                  .cutoff = glide(300, 2500, length),
                  .vibrato = 50,
                  .vibratoHz = 15});
    add(out, Hiss{.seed = 502, .cutoff = glide(200, 3000, length), .loud = swell(1.2, 0.8, 0.07, 0.5)});
    double at = 0;
    for (int step = 1; step <= 30; ++step) {
        double grow = double(step) / 30;
        add(out, Bell{.pitch = step % 2 ? 330.0 : 370.0,
                      .ratio = 1.73,
                      .index = hit(0.0005, 0.05, 1.5 + 2 * grow),
                      .loud = hit(0.0008, 0.09, 0.25 + 0.5 * grow),
                      .at = at});
        add(out, Crackle{.seed = 501u + unsigned(step),
                         .rate = 300.0,
                         .grain = 0.003,
                         .cutoff = 1500.0,
                         .loud = hit(0.001, 0.06, 0.3 + 0.6 * grow),
                         .at = at});
        at += (100.0 - 2.0 * step) / 1000.0;
    }
    saturate(out, 1.8);
    return out;
}

Track challengeExploded() {
    Track out;
    // The boss bursts: a blast nearly as big as the star's, but of metal: its plates ring as they fly and
    // shrapnel rattles down bright where the star's end is dark.
    addBlast(out, 0.0, 0.8, 511);
    for (auto [at, hertz] :
         {std::pair{0.02, 620.0}, {0.12, 470.0}, {0.22, 760.0}, {0.35, 540.0}, {0.5, 880.0}, {0.7, 410.0}}) {
        add(out, Bell{.pitch = glide(hertz, hertz * 0.8, 0.6),
                      .ratio = 1.73,
                      .index = hit(0.001, 0.5, 3.0),
                      .loud = hit(0.002, 0.8, 0.45),
                      .at = at});
    }
    add(out, Crackle{.seed = 512,
                     .rate = glide(400, 40, 1.4),
                     .grain = 0.002,
                     .cutoff = 5000.0,
                     .q = 3.0,
                     .loud = hit(0.01, 1.4, 0.5),
                     .at = 0.1});
    room(out, {.size = 0.9, .decay = 0.7, .damp = 0.3}, 0.3, 1.2);
    return out;
}

Track challengeWin() {
    Track out;
    // The wave is won: brass climbing the theme's chords and landing on a bright major tonic.
    struct Chord {
        double at;
        double length;
        const char* notes[3];
    };
    for (const Chord& chord : {Chord{0.0, 0.22, {"D4", "F4", "A4"}}, Chord{0.24, 0.22, {"Bb3", "D4", "F4"}},
                               Chord{0.48, 0.22, {"C4", "E4", "G4"}}, Chord{0.72, 1.1, {"D4", "F#4", "A4"}}}) {
        for (const char* pitch : chord.notes)
            add(out, Tone{.wave = Wave::saw,
                          .pitch = note(pitch),
                          .loud = swell(0.015, chord.length, 0.35, 0.4),
                          .at = chord.at,
                          .voices = 2,
                          .detune = 9,
                          .cutoff = glide(700, 3500, 0.08),
                          .vibrato = 6});
        add(out, Tone{.wave = Wave::triangle,
                      .pitch = note(chord.notes[0]) / 2,
                      .loud = swell(0.01, chord.length, 0.3, 0.5),
                      .at = chord.at});
    }
    add(out, Bell{.pitch = note("D6"),
                  .ratio = 3.0,
                  .index = hit(0.001, 0.4, 1.5),
                  .loud = hit(0.002, 1.2, 0.45),
                  .at = 0.72});
    add(out, Bell{.pitch = note("A6"),
                  .ratio = 3.0,
                  .index = hit(0.001, 0.4, 1.5),
                  .loud = hit(0.002, 1.0, 0.3),
                  .at = 0.78});
    room(out, {.size = 0.8, .decay = 0.6}, 0.35, 0.9);
    return out;
}

Track bonusCollected() {
    Track out;
    // A bonus is paid out: a bright chime on the fifth and the octave, with a sparkle on top.
    add(out, Bell{.pitch = note("A5"), .ratio = 2.0, .index = hit(0.001, 0.2, 1.5), .loud = hit(0.002, 0.45)});
    add(out, Bell{.pitch = note("D6"),
                  .ratio = 3.0,
                  .index = hit(0.001, 0.2, 1.2),
                  .loud = hit(0.002, 0.45, 0.7),
                  .at = 0.05});
    add(out, Crackle{.seed = 521,
                     .rate = 120.0,
                     .grain = 0.0015,
                     .cutoff = 8000.0,
                     .q = 5.0,
                     .loud = hit(0.01, 0.3, 0.3),
                     .at = 0.05});
    room(out, {.size = 0.4, .decay = 0.5}, 0.3, 0.4);
    return out;
}

Track woosh() {
    Track out;
    // A special wave sweeps in: air rushing past, rising then falling, with a tone riding on it.
    add(out, Hiss{.seed = 531,
                  .pass = Pass::band,
                  .cutoff = Curve({{0.0, 400}, {0.3, 4000}, {0.65, 700}}, true),
                  .q = 1.8,
                  .loud = Curve({{0.0, 0.0}, {0.004, 0.3}, {0.3, 1.0}, {0.65, 0.0}}, false)});
    add(out, Tone{.pitch = Curve({{0.0, 300}, {0.3, 900}, {0.6, 500}}, true),
                  .loud = Curve({{0.0, 0.0}, {0.005, 0.1}, {0.3, 0.3}, {0.6, 0.0}}, false)});
    return out;
}

Track shoow() {
    Track out;
    // The bonus wave leaves: the air drawn away downwards, the tone sinking with it.
    add(out, Hiss{.seed = 541,
                  .pass = Pass::band,
                  .cutoff = glide(5000, 250, 0.5),
                  .q = 2.2,
                  .loud = swell(0.004, 0.1, 0.4)});
    add(out, Tone{.wave = Wave::triangle,
                  .pitch = glide(note("A5"), note("D3"), 0.45),
                  .loud = swell(0.004, 0.1, 0.35, 0.35)});
    room(out, {.size = 0.5, .decay = 0.4}, 0.25, 0.3);
    return out;
}

Track vorlan() {
    Track out;
    // The star's great power: a strike, the low tonic in a wide choir of saws, and the theme's opening
    // rung out above it.
    add(out, Hiss{.seed = 551, .cutoff = glide(8000, 1200, 0.1), .loud = hit(0.0005, 0.12, 0.8)});
    add(out, Tone{.pitch = glide(140, 45, 0.2), .loud = hit(0.001, 0.4)});
    for (auto pitch : {"D2", "A2", "D3"})
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch),
                      .loud = swell(0.005, 0.8, 0.6, 0.35),
                      .voices = 3,
                      .detune = 20,
                      .cutoff = glide(300, 2500, 0.6)});
    double at = 0.15;
    for (auto pitch : {"D5", "F5", "A5", "D6"}) {
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 2.0,
                      .index = hit(0.001, 0.3, 1.5),
                      .loud = hit(0.002, 0.8, 0.5),
                      .at = at});
        at += 0.12;
    }
    room(out, {.size = 0.9, .decay = 0.6}, 0.35, 0.9);
    return out;
}

Track vorlanExplosions() {
    Track out;
    // The special move sweeps the screen: a chain of blasts, near and far, bigger towards the end, under the
    // shimmer of the star's power rushing outwards.
    for (auto [at, size, seed] :
         {std::tuple{0.0, 0.35, 561u}, {0.28, 0.25, 571u}, {0.5, 0.45, 581u}, {0.85, 0.3, 591u}, {1.1, 0.6, 601u}}) {
        addBlast(out, at, size, seed);
    }
    add(out, Hiss{.seed = 611,
                  .pass = Pass::band,
                  .cutoff = glide(1500, 7000, 1.2),
                  .q = 2.5,
                  .loud = swell(0.05, 0.9, 0.6, 0.5)});
    for (auto pitch : {"D5", "A5", "D6"})
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch),
                      .loud = swell(0.1, 0.8, 0.7, 0.12),
                      .voices = 3,
                      .detune = 25,
                      .cutoff = glide(1000, 5000, 1.0)});
    room(out, {.size = 0.8, .decay = 0.6, .damp = 0.5}, 0.3, 1.0);
    return out;
}

}  // namespace vorlan::bake
