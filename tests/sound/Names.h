#pragma once

#include "vorlan/business/Jukebox.h"

#include <array>
#include <string_view>

namespace vorlan::test {

/// The effects that the game plays, by the names it asks for them.
inline constexpr const auto& TBL_EFFECT_NAMES = TBL_SOUND_NAMES;

/// The music files, each once.
constexpr std::array<std::string_view, 5> TBL_MUSIC_NAMES{"musicMenu", "musicGameplay", "musicResults",
                                                          "musicChallenge", "musicBonus"};

}  // namespace vorlan::test
