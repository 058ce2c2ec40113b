// The results overlay's rewards. Each of the bonus rows and the new best score rings one step higher
// than the last, on the notes of the tonic chord: score bonus, time bonus, combo bonus, then the record.

#include <utility>

#include "effects/Recipes.h"
#include "kit/Layers.h"
#include "kit/Pitch.h"

namespace vorlan::bake {

namespace {

/// A reward: a pickup from the note below, then the held top note on bells and a soft synth; `shine`
/// adds sparkle and room for the bigger rewards.
Track reward(const char* from, const char* top, double shine) {
    Track out;
    add(out, Tone{.wave = Wave::triangle, .pitch = note(from), .loud = hit(0.002, 0.1, 0.6)});
    add(out,
        Tone{.wave = Wave::triangle, .pitch = note(top), .loud = swell(0.004, 0.12, 0.4), .at = 0.08, .vibrato = 6});
    add(out, Bell{.pitch = note(top),
                  .ratio = 2.0,
                  .index = hit(0.001, 0.25, 1.2),
                  .loud = hit(0.002, 0.5, 0.6),
                  .at = 0.08});
    add(out, Bell{.pitch = note(top) * 2,
                  .ratio = 3.0,
                  .index = hit(0.001, 0.15, 1.0),
                  .loud = hit(0.002, 0.3, 0.25 * shine),
                  .at = 0.1});
    add(out, Crackle{.seed = 601,
                     .rate = 90.0 * shine,
                     .grain = 0.0015,
                     .cutoff = 8000.0,
                     .q = 5.0,
                     .loud = hit(0.02, 0.4, 0.3 * shine),
                     .at = 0.08});
    room(out, {.size = 0.4 + 0.2 * shine, .decay = 0.5}, 0.2 + 0.1 * shine, 0.5);
    return out;
}

}  // namespace

Track record() {
    return reward("A4", "D5", 0.5);
}

Track recordScoreBonus() {
    return reward("D5", "F5", 0.6);
}

Track recordTimeBonus() {
    return reward("F5", "A5", 0.8);
}

Track recordComboBonus() {
    return reward("A5", "D6", 1.0);
}

Track recordScore() {
    Track out = reward("D6", "F6", 1.5);
    // The new best: the reward with a chord of brass under it, held a little longer.
    for (auto pitch : {"D4", "F4", "A4", "D5"})
        add(out, Tone{.wave = Wave::saw,
                      .pitch = note(pitch),
                      .loud = swell(0.01, 0.3, 0.5, 0.25),
                      .at = 0.08,
                      .voices = 2,
                      .detune = 8,
                      .cutoff = glide(800, 3000, 0.1)});
    return out;
}

}  // namespace vorlan::bake
