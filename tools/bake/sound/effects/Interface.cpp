// The sounds of menus, buttons and messages: light, tuned to the music's key, over before the next touch.

#include <utility>

#include "effects/Recipes.h"
#include "kit/Layers.h"
#include "kit/Pitch.h"

namespace vorlan::bake {

Track button() {
    Track out;
    // A round wooden knock that lands on the tonic, with a glint above it; short enough to be pressed ten
    // times a second, and driven so that its body, not its click, carries it over the music.
    add(out, Hiss{.seed = 11, .pass = Pass::band, .cutoff = 2600.0, .q = 2.0, .loud = hit(0.0006, 0.02, 0.6)});
    add(out, Tone{.wave = Wave::triangle, .pitch = glide(note("A5"), note("D5"), 0.015), .loud = hit(0.001, 0.075)});
    add(out, Bell{.pitch = note("D6"), .ratio = 2.0, .index = hit(0.0005, 0.03, 0.5), .loud = hit(0.001, 0.05, 0.25)});
    saturate(out, 2.5);
    return out;
}

Track coins() {
    Track out;
    // Two bright metal partials, struck softly, so that a stream of them every 60 ms glitters and does not
    // rattle; the upper one comes a hair later, like a coin landing on a coin.
    add(out, Bell{.pitch = note("A6"), .ratio = 1.41, .index = hit(0.0005, 0.05, 1.2), .loud = hit(0.001, 0.07)});
    add(out, Bell{.pitch = note("D7"),
                  .ratio = 2.0,
                  .index = hit(0.0005, 0.03, 0.6),
                  .loud = hit(0.001, 0.05, 0.45),
                  .at = 0.011});
    saturate(out, 1.5);
    return out;
}

Track ok() {
    Track out;
    // A soft round pop that rises a fourth into the tonic, and a faint bell above it.
    add(out, Tone{.wave = Wave::triangle, .pitch = glide(note("A4"), note("D5"), 0.025), .loud = hit(0.002, 0.16)});
    add(out, Bell{.pitch = note("D6"),
                  .ratio = 3.0,
                  .index = hit(0.001, 0.08, 0.7),
                  .loud = hit(0.002, 0.2, 0.3),
                  .at = 0.02});
    return out;
}

Track yes() {
    Track out;
    // Two notes up a fifth, the second held: a clear "go".
    add(out, Tone{.wave = Wave::triangle, .pitch = note("D5"), .loud = hit(0.002, 0.12)});
    add(out, Bell{.pitch = note("D5"), .ratio = 2.0, .index = hit(0.001, 0.1, 1.0), .loud = hit(0.002, 0.12, 0.4)});
    add(out, Tone{.wave = Wave::triangle, .pitch = note("A5"), .loud = hit(0.003, 0.32), .at = 0.09});
    add(out, Bell{.pitch = note("A5"),
                  .ratio = 2.0,
                  .index = hit(0.001, 0.2, 1.2),
                  .loud = hit(0.003, 0.3, 0.4),
                  .at = 0.09});
    room(out, {.size = 0.3, .decay = 0.4, .damp = 0.5}, 0.25, 0.3);
    return out;
}

Track negation() {
    Track out;
    // Two low buzzes a semitone apart, the second lower: a shake of the head. The filter closes on each so
    // that it scolds without hurting.
    for (auto [at, pitch] : {std::pair{0.0, "Bb2"}, {0.13, "A2"}}) {
        add(out, Tone{.wave = Wave::square,
                      .pitch = note(pitch),
                      .loud = swell(0.003, 0.06, 0.05),
                      .at = at,
                      .cutoff = glide(1800, 500, 0.11),
                      .q = 1.2});
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch) * 1.5,
                      .loud = swell(0.003, 0.05, 0.05, 0.3),
                      .at = at,
                      .cutoff = 900.0});
    }
    return out;
}

Track countdown() {
    Track out;
    // A clock's tick with a pitch: a knock and a pure A that rings through most of its second.
    add(out, Hiss{.seed = 21, .pass = Pass::band, .cutoff = 1800.0, .q = 3.0, .loud = hit(0.0005, 0.03, 0.8)});
    add(out, Bell{.pitch = note("A5"), .ratio = 1.0, .index = hit(0.001, 0.15, 1.5), .loud = hit(0.001, 0.45)});
    add(out, Tone{.pitch = note("A4"), .loud = hit(0.002, 0.3, 0.5)});
    return out;
}

Track alert() {
    Track out;
    // Low health: a falling two-tone pulse, urgent but round, that fits inside the shortest repeat (1 s).
    for (auto [at, pitch] : {std::pair{0.0, "D5"}, {0.16, "A4"}}) {
        add(out, Tone{.wave = Wave::square,
                      .pitch = note(pitch),
                      .loud = swell(0.004, 0.1, 0.04),
                      .at = at,
                      .cutoff = 2200.0,
                      .vibrato = 20,
                      .vibratoHz = 14});
        add(out, Tone{.pitch = note(pitch) / 2, .loud = swell(0.004, 0.1, 0.04, 0.6), .at = at});
    }
    room(out, {.size = 0.2, .decay = 0.3, .damp = 0.6}, 0.2, 0.2);
    return out;
}

Track combo() {
    Track out;
    // A quick upward zip that lands on A, sparkling: the chain goes on.
    add(out, Tone{.wave = Wave::saw,
                  .pitch = glide(note("D5"), note("A5"), 0.07),
                  .loud = hit(0.002, 0.22),
                  .voices = 2,
                  .detune = 12,
                  .cutoff = glide(1200, 5000, 0.07)});
    add(out, Bell{.pitch = note("A6"),
                  .ratio = 2.0,
                  .index = hit(0.001, 0.15, 1.0),
                  .loud = hit(0.002, 0.25, 0.5),
                  .at = 0.06});
    room(out, {.size = 0.3, .decay = 0.4}, 0.2, 0.25);
    return out;
}

Track achievement() {
    Track out;
    // A toast pops up: a glint of breath, then the tonic chord rung upwards on little bells.
    add(out,
        Hiss{.seed = 31, .pass = Pass::high, .cutoff = glide(3000, 7000, 0.1), .loud = swell(0.03, 0.0, 0.1, 0.15)});
    double at = 0;
    for (auto pitch : {"D6", "F6", "A6", "D7"}) {
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 3.0,
                      .index = hit(0.001, 0.2, 1.4),
                      .loud = hit(0.002, 0.45, 0.55),
                      .at = at});
        at += 0.045;
    }
    add(out, Tone{.wave = Wave::triangle, .pitch = note("D5"), .loud = hit(0.004, 0.5, 0.5)});
    room(out, {.size = 0.5, .decay = 0.6}, 0.35, 0.6);
    return out;
}

Track unlocked() {
    Track out;
    // Something new in the store: a brassy rise through the tonic chord opening onto a held, ringing top.
    double at = 0;
    for (auto pitch : {"D5", "F5", "A5"}) {
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch),
                      .loud = hit(0.004, 0.2, 0.6),
                      .at = at,
                      .voices = 2,
                      .detune = 8,
                      .cutoff = glide(800, 3500, 0.05)});
        at += 0.08;
    }
    add(out, Tone{.wave = Wave::saw,
                  .pitch = note("D6"),
                  .loud = swell(0.01, 0.15, 0.45, 0.7),
                  .at = at,
                  .voices = 3,
                  .detune = 10,
                  .cutoff = glide(1500, 4500, 0.1),
                  .vibrato = 8});
    add(out,
        Bell{.pitch = note("D7"), .ratio = 3.0, .index = hit(0.001, 0.3, 1.2), .loud = hit(0.002, 0.7, 0.4), .at = at});
    room(out, {.size = 0.6, .decay = 0.6}, 0.3, 0.8);
    return out;
}

}  // namespace vorlan::bake
