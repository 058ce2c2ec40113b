#pragma once

#include "vorlan/persistence/StatRecord.h"

#include <cstdint>

namespace vorlan {

/// What a finished run hands to the end-of-run accounting: its two statistic tables, taken at its start, and its
/// totals. Made by the play scene's game over; the profile table goes on to the results overlay.
struct RunResults {
    RunStats stats;         ///< Of the current missions.
    RunStats statsProfile;  ///< Of the profile, with their bests.
    std::int64_t numScore = 0;
    int codAssist = 0;  ///< The assist used, 9 to 18, or 0.
    /// Whole seconds of play, overlays excluded. A clock set back may make it negative; it then counts as 0.
    std::int64_t numTime = 0;
};

}  // namespace vorlan
