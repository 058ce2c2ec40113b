#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlan {

/// The longest name the ranking takes, in bytes.
inline constexpr std::size_t MAX_NAME_BYTES = 15;
/// A shorter name is replaced by one of the game's making.
inline constexpr std::size_t MIN_NAME_BYTES = 3;

/// Each byte that is one of the marks a name may not hold becomes a blank, and the white space at both ends goes.
/// Letters of any script pass unchanged.
std::string cleanName(std::string_view text);
/// The first 15 bytes of a name, without the part of a letter that the cut would split.
std::string cutName(std::string_view text);
/// The name a confirm saves: cleaned and cut, and "vrn" with the clock's seconds when it is too short or is the
/// field's placeholder.
std::string confirmedName(std::string_view text, std::string_view placeholder, std::int64_t clockSeconds);

}  // namespace vorlan
