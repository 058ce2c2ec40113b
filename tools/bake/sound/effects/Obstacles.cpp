// What the player breaks and what shoots back: stone crunches low, ice rings like glass, ships clank.

#include <utility>

#include "effects/Recipes.h"
#include "kit/Layers.h"
#include "kit/Pitch.h"

namespace vorlan::bake {

Track stone() {
    Track out;
    // Attack: the crack of the rock giving way.
    add(out, Hiss{.seed = 101, .pass = Pass::band, .cutoff = 1700.0, .q = 1.2, .loud = hit(0.0005, 0.025)});
    // Body: a dull knock and a handful of gravel; it is over in a fifth of a second, so a swipe through a
    // row of stones stays a crunch and never becomes a roar.
    add(out, Tone{.pitch = glide(150, 60, 0.06), .loud = hit(0.001, 0.09, 0.35)});
    add(out, Crackle{.seed = 102,
                     .rate = 700.0,
                     .grain = 0.004,
                     .cutoff = 650.0,
                     .q = 1.2,
                     .loud = Curve({{0.0, 0.0}, {0.001, 1.6}, {0.06, 0.9}, {0.17, 0.0}}, false)});
    // Driven hard, the crunch grows dense: loud for its peak, so that many at once stay clean.
    saturate(out, 2.2);
    return out;
}

Track stoneBig() {
    Track out;
    add(out, Hiss{.seed = 111, .pass = Pass::band, .cutoff = 1600.0, .q = 1.0, .loud = hit(0.0005, 0.04)});
    // Body: the same crunch as a small stone, an octave lower and three times as long, over a boulder's
    // thump.
    add(out, Tone{.pitch = glide(110, 38, 0.16), .loud = hit(0.001, 0.26)});
    add(out, Crackle{.seed = 112,
                     .rate = glide(520, 90, 0.4),
                     .grain = 0.007,
                     .cutoff = 380.0,
                     .q = 1.3,
                     .loud = hit(0.001, 0.42, 1.8)});
    // Tail: rubble settling.
    add(out, Hiss{.seed = 113, .cutoff = glide(900, 120, 0.5), .loud = hit(0.01, 0.5, 0.5)});
    saturate(out, 3.0);
    room(out, {.size = 0.25, .decay = 0.3, .damp = 0.7}, 0.2, 0.2);
    return out;
}

Track ice() {
    Track out;
    // Attack: a bright snap. Body: two glassy partials a fifth apart in the key, gone in a blink, so that it
    // can answer every press of a button and every ice block of a swipe without tiring the ear.
    add(out, Hiss{.seed = 121, .pass = Pass::high, .cutoff = 5500.0, .loud = hit(0.0004, 0.012, 0.6)});
    add(out, Bell{.pitch = note("A6"), .ratio = 2.76, .index = hit(0.0005, 0.05, 0.6), .loud = hit(0.0008, 0.12)});
    add(out, Bell{.pitch = note("D7"), .ratio = 1.5, .index = hit(0.0005, 0.04, 0.3), .loud = hit(0.0008, 0.08, 0.5)});
    add(out,
        Crackle{.seed = 122, .rate = 250.0, .grain = 0.002, .cutoff = 6000.0, .q = 3.0, .loud = hit(0.001, 0.05, 0.4)});
    // Driven a little, the glass holds its ring for its peak, so that many at once stay clean.
    saturate(out, 2.0);
    return out;
}

Track iceBig() {
    Track out;
    add(out, Hiss{.seed = 131, .pass = Pass::high, .cutoff = 4000.0, .loud = hit(0.0004, 0.02, 0.7)});
    // Body: a whole pane breaking: deeper glass, then its shards tinkling down for half a second.
    add(out, Bell{.pitch = note("D6"), .ratio = 2.76, .index = hit(0.0005, 0.15, 1.4), .loud = hit(0.001, 0.3)});
    add(out, Bell{.pitch = note("A5"), .ratio = 3.9, .index = hit(0.0005, 0.1, 1.0), .loud = hit(0.001, 0.25, 0.6)});
    add(out, Tone{.pitch = glide(220, 90, 0.05), .loud = hit(0.001, 0.06, 0.4)});
    add(out, Crackle{.seed = 132,
                     .rate = glide(500, 40, 0.5),
                     .grain = 0.003,
                     .cutoff = 4500.0,
                     .q = 4.0,
                     .loud = hit(0.002, 0.55, 0.9)});
    double at = 0.06;
    for (auto pitch : {"F7", "A6", "D7", "C7", "A6"}) {
        add(out, Bell{.pitch = note(pitch),
                      .ratio = 2.76,
                      .index = hit(0.0005, 0.04, 0.7),
                      .loud = hit(0.0005, 0.08, 0.25),
                      .at = at});
        at += 0.07;
    }
    saturate(out, 1.6);
    room(out, {.size = 0.4, .decay = 0.5, .damp = 0.2}, 0.25, 0.4);
    return out;
}

Track spaceshipShot() {
    Track out;
    // A ship fires: a falling zap with a spark at its start.
    add(out, Hiss{.seed = 141, .pass = Pass::high, .cutoff = 3000.0, .loud = hit(0.0005, 0.015, 0.5)});
    add(out, Tone{.wave = Wave::square, .pitch = glide(1900, 260, 0.14), .loud = hit(0.001, 0.17), .cutoff = 3500.0});
    add(out, Tone{.wave = Wave::saw, .pitch = glide(1420, 190, 0.14), .loud = hit(0.001, 0.15, 0.4), .cutoff = 2500.0});
    echo(out, 0.045, 0.3, 2);
    return out;
}

Track spaceshipHit() {
    Track out;
    // A shot lands on a hull: one dull metallic clank, short because tapping makes many of them.
    add(out, Hiss{.seed = 151, .pass = Pass::band, .cutoff = 2800.0, .q = 1.5, .loud = hit(0.0004, 0.02)});
    add(out, Bell{.pitch = 410.0, .ratio = 1.73, .index = hit(0.0005, 0.05, 2.5), .loud = hit(0.0008, 0.09)});
    add(out, Tone{.pitch = glide(220, 140, 0.04), .loud = hit(0.001, 0.05, 0.3)});
    saturate(out, 2.5);
    return out;
}

Track spaceshipExplosion() {
    Track out;
    // A blast of a ship's size, with its hull ringing as it tears apart.
    addBlast(out, 0.0, 0.45, 161);
    add(out,
        Bell{
            .pitch = glide(520, 300, 0.3), .ratio = 1.73, .index = hit(0.001, 0.2, 3.0), .loud = hit(0.002, 0.3, 0.3)});
    room(out, {.size = 0.4, .decay = 0.4, .damp = 0.5}, 0.2, 0.3);
    return out;
}

Track reflect() {
    Track out;
    // A shot turned back by the shield: a ricochet ping that bends upwards and skips away.
    add(out, Hiss{.seed = 171, .pass = Pass::high, .cutoff = 4500.0, .loud = hit(0.0004, 0.01, 0.6)});
    add(out,
        Bell{.pitch = glide(2100, 3000, 0.12), .ratio = 1.5, .index = hit(0.001, 0.1, 1.0), .loud = hit(0.001, 0.18)});
    add(out, Tone{.pitch = glide(1200, 2600, 0.1), .loud = hit(0.001, 0.12, 0.4)});
    echo(out, 0.06, 0.35, 2);
    return out;
}

Track meteory() {
    Track out;
    // A meteor on its way: a falling whistle wrapped in air, swelling as it comes, ending in a low rush.
    add(out, Tone{.pitch = glide(2300, 380, 1.1), .loud = swell(0.004, 0.6, 0.5, 0.5), .vibrato = 15, .vibratoHz = 9});
    add(out, Hiss{.seed = 181,
                  .pass = Pass::band,
                  .cutoff = glide(3500, 500, 1.1),
                  .q = 2.5,
                  .loud = swell(0.004, 0.7, 0.45, 0.9)});
    add(out, Hiss{.seed = 182, .cutoff = glide(300, 900, 1.0), .loud = swell(0.6, 0.3, 0.4, 0.7), .at = 0.3});
    return out;
}

Track untouchable() {
    Track out;
    // The player touched what must not be touched: a sharp sour sting, a semitone cluster that falls.
    add(out, Hiss{.seed = 191, .pass = Pass::band, .cutoff = 1500.0, .q = 1.0, .loud = hit(0.0005, 0.05)});
    for (auto pitch : {"A2", "Bb2", "E3"}) {
        add(out, Tone{.wave = Wave::saw,
                      .pitch = glide(note(pitch), note(pitch) * 0.94, 0.5),
                      .loud = hit(0.002, 0.6, 0.6),
                      .voices = 2,
                      .detune = 18,
                      .cutoff = glide(3500, 400, 0.5),
                      .q = 1.5});
    }
    add(out, Bell{.pitch = note("Bb5"), .ratio = 1.41, .index = hit(0.001, 0.3, 2.5), .loud = hit(0.001, 0.5, 0.35)});
    saturate(out, 1.5);
    room(out, {.size = 0.4, .decay = 0.5}, 0.25, 0.4);
    return out;
}

Track bonusObstacle() {
    Track out;
    // A bonus prize appears: a bright upward pop over a shimmer of air.
    add(out, Bell{.pitch = glide(note("A5"), note("D6"), 0.06),
                  .ratio = 2.0,
                  .index = hit(0.001, 0.2, 1.5),
                  .loud = hit(0.002, 0.3)});
    add(out, Hiss{.seed = 201,
                  .pass = Pass::band,
                  .cutoff = glide(3000, 6000, 0.25),
                  .q = 1.5,
                  .loud = swell(0.01, 0.05, 0.25, 0.12)});
    add(out, Tone{.wave = Wave::triangle, .pitch = glide(note("D5"), note("A5"), 0.05), .loud = hit(0.002, 0.2, 0.5)});
    room(out, {.size = 0.4, .decay = 0.5}, 0.25, 0.4);
    return out;
}

}  // namespace vorlan::bake
