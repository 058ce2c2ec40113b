#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vorlan/persistence/RankingForm.h"

namespace vorlan {

/// A shorter name is replaced by one of the game's making.
inline constexpr std::size_t MIN_NAME_BYTES = 3;

/// Each byte that is one of the marks a name may not hold becomes a blank, and the white space at both ends goes.
/// Letters of any script pass unchanged.
std::string cleanName(std::string_view text);
/// The name a confirm saves: cleaned and cut, and "vrn" with the clock's seconds when it is too short or is the
/// field's placeholder.
std::string confirmedName(std::string_view text, std::string_view placeholder, std::int64_t clockSeconds);

}  // namespace vorlan
