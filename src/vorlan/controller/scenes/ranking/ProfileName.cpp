/*
 * Turns typed text into a name fit to save by blanking marks, trimming the ends and falling back
 * to a generated name.
 */
#include "vorlan/controller/scenes/ranking/ProfileName.h"

#include <algorithm>

namespace vorlan {

namespace {

/// The one-byte marks a name may not hold.
constexpr std::string_view NAME_MARKS = "`~!#$%^&*()+={[}]|\\\":;'?/><,";

bool isBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\v' || letter == '\f';
}

}  // namespace

std::string cleanName(std::string_view text) {
    std::string name(text);
    for (char& letter : name) {
        if (NAME_MARKS.find(letter) != std::string_view::npos) letter = ' ';
    }
    const auto first = std::find_if_not(name.begin(), name.end(), isBlank);
    // `base()` turns the reverse hit into the end of the kept text. With nothing but blanks
    // `first` is the end and `last` the beginning, so the result is empty.
    const auto last = std::find_if_not(name.rbegin(), name.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string confirmedName(std::string_view text, std::string_view placeholder, std::int64_t clockSeconds) {
    // The cut comes first, so a blank left at the cut end is trimmed too.
    std::string name = cleanName(cutName(text));
    if (name.size() < MIN_NAME_BYTES || name == placeholder) return "vrn" + std::to_string(clockSeconds);
    return name;
}

}  // namespace vorlan
