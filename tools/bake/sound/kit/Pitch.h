#pragma once

#include <optional>
#include <string_view>

namespace vorlan::bake {

/// The key that the music is written in and that every tuned effect keeps to: D minor.
constexpr int KEY_TONIC = 2;                             // D, in semitones above C
constexpr int TBL_KEY_STEPS[] = {0, 2, 3, 5, 7, 8, 10};  // D E F G A Bb C
constexpr int KEY_LEADING_TONE = 1;                      // C#, the raised seventh of the harmonic minor

/// The note number of a name such as "D4", "Bb3" or "F#5", middle C being C4 = 60; none for anything else.
std::optional<int> noteNumber(std::string_view name);
/// The frequency of a note number, A4 = 69 being 440 Hz.
double frequency(double noteNumber);
/// The frequency of a written note; a name that is not a note is a fault of the recipe and throws.
double note(std::string_view name);

}  // namespace vorlan::bake
