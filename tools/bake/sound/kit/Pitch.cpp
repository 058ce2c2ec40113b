/*
 * Turns note names into numbers and these into hertz, with A4 as 69 and 440 Hz.
 */
#include "kit/Pitch.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vorlan::bake {

std::optional<int> noteNumber(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, above C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = steps[name[0] - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == 'b' || name[i] == '#'); ++i) semitone += name[i] == '#' ? 1 : -1;
    int octave = 0;
    auto [end, fault] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // The octave must be present and end the name; a minus sign is accepted, so C-1 is 0.
    if (fault != std::errc() || end != name.data() + name.size() || i == name.size()) return std::nullopt;
    // Accidentals move the semitone and not the octave: Bb3 is 12 * 4 + 10 = 58, and Cb4 is 59,
    // just below C4.
    return 12 * (octave + 1) + semitone;
}

double frequency(double number) {
    return 440.0 * std::pow(2.0, (number - 69.0) / 12.0);
}

double note(std::string_view name) {
    auto number = noteNumber(name);
    if (!number) throw std::invalid_argument("not a note: " + std::string(name));
    return frequency(*number);
}

}  // namespace vorlan::bake
