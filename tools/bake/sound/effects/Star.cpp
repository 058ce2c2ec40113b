// The star's own sounds: the hits it takes, which grow with the damage, its moves, its powers and its end.

#include <cmath>

#include <utility>

#include "effects/Recipes.h"
#include "kit/Layers.h"
#include "kit/Pitch.h"

namespace vorlan::bake {

void addBlast(Track& track, double at, double size, std::uint32_t seed) {
    double length = 0.35 + 2.2 * size;
    Track blast;
    // Attack: the crack, brighter for small blasts.
    add(blast,
        Hiss{.seed = seed, .cutoff = glide(9000 - 3000 * size, 1500, 0.06), .loud = hit(0.0006, 0.05 + 0.1 * size)});
    // Body: the thump falls further the bigger it is.
    add(blast, Tone{.pitch = glide(130 - 50 * size, 32, 0.15 + 0.4 * size), .loud = hit(0.001, 0.2 + 0.7 * size, 0.9)});
    add(blast, Hiss{.seed = seed + 1,
                    .cutoff = glide(2500 - 1200 * size, 90, length),
                    .q = 0.9,
                    .loud = hit(0.003, length, 0.9)});
    add(blast, Crackle{.seed = seed + 2,
                       .rate = glide(500, 25, length * 0.8),
                       .grain = 0.003 + 0.006 * size,
                       .cutoff = 1800 - 900 * size,
                       .loud = hit(0.004, length * 0.8, 0.9)});
    saturate(blast, 1.2 + size);
    std::size_t start = toFrames(at);
    for (std::size_t i = 0; i < blast.size(); ++i) addAt(track, start + i, blast[i]);
}

Track starCollision1() {
    Track out;
    // A graze: a knock on the star's skin and a short spray of sparks.
    add(out, Hiss{.seed = 301, .cutoff = glide(6000, 900, 0.05), .loud = hit(0.0005, 0.06)});
    add(out, Tone{.pitch = glide(180, 90, 0.08), .loud = hit(0.001, 0.14, 0.45)});
    add(out, Crackle{.seed = 302, .rate = 300.0, .grain = 0.002, .cutoff = 3500.0, .loud = hit(0.001, 0.15, 0.8)});
    saturate(out, 2.0);
    return out;
}

Track starCollision2() {
    Track out;
    // A real wound: the same knock, heavier, with the star's hum shaken out of tune.
    add(out, Hiss{.seed = 311, .cutoff = glide(5000, 700, 0.08), .loud = hit(0.0005, 0.1)});
    add(out, Tone{.pitch = glide(150, 60, 0.14), .loud = hit(0.001, 0.28)});
    add(out, Tone{.wave = Wave::saw,
                  .pitch = glide(note("D3"), note("C3"), 0.3),
                  .loud = hit(0.005, 0.35, 0.35),
                  .cutoff = glide(2000, 300, 0.3),
                  .vibrato = 40,
                  .vibratoHz = 11});
    add(out,
        Crackle{
            .seed = 312, .rate = glide(450, 60, 0.3), .grain = 0.003, .cutoff = 2500.0, .loud = hit(0.001, 0.3, 0.8)});
    room(out, {.size = 0.3, .decay = 0.4}, 0.2, 0.25);
    return out;
}

Track starCollision3() {
    Track out;
    // A crushing blow: a blast against the star, its hum torn and falling, the room shaking afterwards.
    addBlast(out, 0.0, 0.3, 321);
    add(out, Tone{.pitch = glide(120, 40, 0.25), .loud = hit(0.001, 0.45)});
    add(out, Tone{.wave = Wave::saw,
                  .pitch = glide(note("D3"), note("A2"), 0.6),
                  .loud = hit(0.005, 0.6, 0.45),
                  .voices = 2,
                  .detune = 30,
                  .cutoff = glide(2500, 250, 0.6),
                  .vibrato = 60,
                  .vibratoHz = 13});
    saturate(out, 1.6);
    room(out, {.size = 0.5, .decay = 0.5, .damp = 0.5}, 0.25, 0.5);
    return out;
}

Track starExplosion() {
    Track out;
    // The star dies: its hum rises and chokes for a breath, then the biggest blast of the game and a long
    // dark rumble.
    add(out, Tone{.wave = Wave::saw,
                  .pitch = glide(note("D3"), note("D4"), 0.18),
                  .loud = swell(0.002, 0.12, 0.06, 0.5),
                  .voices = 3,
                  .detune = 25,
                  .cutoff = glide(600, 4000, 0.18)});
    addBlast(out, 0.16, 1.0, 331);
    add(out, Tone{.pitch = glide(70, 28, 1.5), .loud = hit(0.01, 1.8, 0.8), .at = 0.16});
    // The star's light going out: its chord sinks into the rumble.
    for (auto pitch : {"D3", "A3", "F4"})
        add(out, Tone{.wave = Wave::triangle,
                      .pitch = glide(note(pitch), note(pitch) / 4, 2.0),
                      .loud = swell(0.3, 0.4, 1.5, 0.3),
                      .at = 0.3,
                      .cutoff = 1200.0});
    room(out, {.size = 0.9, .decay = 0.7, .damp = 0.7}, 0.3, 1.2);
    return out;
}

Track shield() {
    Track out;
    // A hit caught by a shield ring: an electric wobble of the ring, and the ring's bright chime.
    add(out,
        Hiss{.seed = 341, .pass = Pass::band, .cutoff = glide(600, 3000, 0.08), .q = 4.0, .loud = hit(0.0005, 0.12)});
    add(out, Tone{.wave = Wave::saw,
                  .pitch = note("A3"),
                  .loud = hit(0.002, 0.3, 0.6),
                  .voices = 3,
                  .detune = 20,
                  .cutoff = glide(3000, 500, 0.3),
                  .q = 3.0,
                  .vibrato = 80,
                  .vibratoHz = 18});
    add(out, Bell{.pitch = note("A5"), .ratio = 1.5, .index = hit(0.001, 0.25, 2.0), .loud = hit(0.001, 0.35, 0.6)});
    room(out, {.size = 0.3, .decay = 0.4}, 0.2, 0.25);
    return out;
}

Track jump() {
    Track out;
    // The star leaps to another station: a quick swoop up, the air following it.
    add(out, Tone{.wave = Wave::triangle, .pitch = glide(note("D4"), note("A5"), 0.16), .loud = hit(0.002, 0.22)});
    add(out, Hiss{.seed = 351,
                  .pass = Pass::band,
                  .cutoff = glide(800, 5000, 0.18),
                  .q = 2.0,
                  .loud = swell(0.003, 0.06, 0.15, 0.6)});
    return out;
}

Track flame() {
    Track out;
    // A burst of fire for the flame's second: a roar that flares and dies, with sparks crackling in it.
    add(out, Hiss{.seed = 361,
                  .pass = Pass::band,
                  .cutoff = glide(400, 1400, 0.25),
                  .q = 0.8,
                  .loud = swell(0.004, 0.3, 0.65)});
    add(out, Hiss{.seed = 362, .cutoff = 250.0, .loud = swell(0.01, 0.3, 0.6, 0.8)});
    add(out, Crackle{.seed = 363,
                     .rate = 70.0,
                     .grain = 0.0015,
                     .cutoff = 4000.0,
                     .q = 2.0,
                     .loud = swell(0.004, 0.5, 0.45, 0.8)});
    saturate(out, 1.4);
    return out;
}

Track frozen() {
    Track out;
    // Time freezes: frost spreads with a hiss and crystals ring down the tonic chord, in a glassy hall.
    add(out,
        Hiss{.seed = 371, .pass = Pass::high, .cutoff = glide(9000, 3000, 0.8), .loud = swell(0.005, 0.1, 0.8, 0.35)});
    double at = 0;
    for (auto pitch : {"D7", "A6", "F6", "D6", "A5"}) {
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 2.76,
                      .index = hit(0.001, 0.3, 1.6),
                      .loud = hit(0.001, 0.5, 0.6),
                      .at = at});
        at += 0.09;
    }
    add(out,
        Crackle{.seed = 372, .rate = 180.0, .grain = 0.002, .cutoff = 7000.0, .q = 4.0, .loud = hit(0.002, 0.6, 0.35)});
    room(out, {.size = 0.8, .decay = 0.7, .damp = 0.1}, 0.4, 0.8);
    return out;
}

Track unfrozen() {
    Track out;
    // The ice gives way: cracks, then the same crystals rising, as the freeze melts.
    add(out, Crackle{.seed = 381,
                     .rate = glide(80, 600, 0.2),
                     .grain = 0.002,
                     .cutoff = 5000.0,
                     .q = 3.0,
                     .loud = swell(0.002, 0.2, 0.15, 0.7)});
    double at = 0.12;
    for (auto pitch : {"A5", "D6", "F6", "A6"}) {
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 2.76,
                      .index = hit(0.001, 0.15, 1.2),
                      .loud = hit(0.001, 0.3, 0.5),
                      .at = at});
        at += 0.06;
    }
    add(out, Hiss{.seed = 382,
                  .pass = Pass::band,
                  .cutoff = glide(1500, 6000, 0.4),
                  .q = 1.5,
                  .loud = swell(0.003, 0.1, 0.3, 0.4)});
    room(out, {.size = 0.5, .decay = 0.5, .damp = 0.2}, 0.3, 0.4);
    return out;
}

Track powerup() {
    Track out;
    // A power-up caught: a quick climb through the tonic chord on a bright synth, bells doubling the top.
    double at = 0;
    for (auto pitch : {"D5", "F5", "A5", "D6", "F6"}) {
        add(out, Tone{.wave = Wave::square,
                      .pitch = note(pitch),
                      .loud = hit(0.002, 0.16, 0.6),
                      .at = at,
                      .cutoff = glide(1500, 5000, 0.05)});
        at += 0.05;
    }
    add(out,
        Bell{
            .pitch = note("A6"), .ratio = 2.0, .index = hit(0.001, 0.3, 1.3), .loud = hit(0.002, 0.45, 0.5), .at = at});
    room(out, {.size = 0.4, .decay = 0.5}, 0.3, 0.4);
    return out;
}

Track vortex() {
    Track out;
    // A black hole opens: a tone spiralling down into a sub, the wind drawn in with it, faster and faster.
    add(out, Tone{.pitch = glide(1100, 70, 0.85), .loud = swell(0.003, 0.4, 0.5), .vibrato = 120, .vibratoHz = 7});
    add(out, Hiss{.seed = 391,
                  .pass = Pass::band,
                  .cutoff = glide(5000, 200, 0.85),
                  .q = 3.0,
                  .loud = swell(0.003, 0.5, 0.4, 0.8)});
    add(out, Tone{.pitch = 45.0, .loud = swell(0.3, 0.3, 0.3, 0.6), .at = 0.2});
    room(out, {.size = 0.6, .decay = 0.5}, 0.25, 0.5);
    return out;
}

Track gameover() {
    Track out;
    // The run is over: the theme's first notes, falling, slow and soft, to a low tonic that fades away.
    double at = 0;
    for (auto [pitch, length] : {std::pair{"A4", 0.35}, {"F4", 0.35}, {"E4", 0.35}, {"D4", 1.2}}) {
        add(out, Tone{.wave = Wave::triangle,
                      .pitch = note(pitch),
                      .loud = swell(0.01, length * 0.5, length),
                      .at = at,
                      .vibrato = 8,
                      .vibratoHz = 4.5});
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 1.0,
                      .index = hit(0.002, 0.4, 1.2),
                      .loud = hit(0.003, 0.7, 0.35),
                      .at = at});
        at += 0.32;
    }
    add(out, Tone{.wave = Wave::saw,
                  .pitch = note("D2"),
                  .loud = swell(0.2, 0.4, 1.0, 0.4),
                  .at = at - 0.32,
                  .voices = 2,
                  .detune = 10,
                  .cutoff = 500.0});
    room(out, {.size = 0.8, .decay = 0.6}, 0.35, 1.0);
    return out;
}

Track stage() {
    Track out;
    // A new stage: a rush of air that sweeps up into the tonic chord, held and ringing, under the banner.
    add(out, Hiss{.seed = 401,
                  .pass = Pass::band,
                  .cutoff = glide(500, 6000, 0.45),
                  .q = 1.5,
                  .loud = swell(0.01, 0.3, 0.35, 0.5)});
    for (auto pitch : {"D4", "A4", "D5", "F5", "E5"}) {
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch),
                      .loud = swell(0.06, 0.5, 0.7, 0.3),
                      .at = 0.03,
                      .voices = 3,
                      .detune = 12,
                      .cutoff = glide(600, 3500, 0.4)});
    }
    add(out,
        Bell{
            .pitch = note("A6"), .ratio = 3.0, .index = hit(0.001, 0.3, 1.2), .loud = hit(0.002, 0.8, 0.4), .at = 0.3});
    room(out, {.size = 0.7, .decay = 0.6}, 0.3, 0.7);
    return out;
}

}  // namespace vorlan::bake
