#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorlan {

/// What the screens show of one mission, in the language loaded. Made afresh on each request.
struct MissionDescription {
    int id = 0;
    bool isLocked = false;  ///< Still pending.
    std::string strLabel;
    int numType = 0;
    std::int64_t numReward = 0;
    std::string strResume;       ///< The task with its target filled in.
    std::string strDescription;  ///< The task and, for a pending running total, how much is left.
    std::optional<std::int64_t> numToGo;
    std::int64_t numTotal = 0;
};

/// What the store shows of the missions a locked good waits for.
struct StoreMissionDescription {
    std::string strDescription;
    std::int64_t numToGo = 0;
};

/// How far the player is through the missions.
struct AchievementsProgress {
    int numProgress = 0;  ///< Percent done, rounded.
    int numQttUnlocked = 0;
    int numQttT = 0;
};

}  // namespace vorlan
