#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

/// What a mission asks for; picks its texts and its icon.
enum MissionType {
    MISSION_SECONDS = 1,
    MISSION_DAYS = 2,
    MISSION_PERFECT_DEFENSE = 3,
    MISSION_GAMES = 4,
    MISSION_SCORE = 5,
    MISSION_ASTEROIDS = 6,
    MISSION_POWERUPS = 7,
    MISSION_COMBOS_SIMPLE = 8,
    MISSION_COMBOS_DOUBLE = 9,
    MISSION_COMBOS_TRIPLE = 10,
    MISSION_COMBOS_QUAD = 11,
    MISSION_BLACK_HOLES = 12,
    MISSION_SPACESHIPS = 13,
    MISSION_ICES = 14,
    MISSION_ZANDREL = 15,
    MISSION_NEBULA = 16,
};

constexpr int NUM_MISSIONS = 250;

/// One of the 250 missions as the player has it. The record is the missions box's own, shared by every holder and
/// written by the next save of the box. The field names are those of the saved data.
struct Mission {
    int i = 0;           ///< Id, 1 to 250; it also sets the reward.
    int t = 0;           ///< Its `MissionType`.
    int k = 1;           ///< 1 pending, 0 done.
    std::string u;       ///< The statistic it watches: a base name, or one with "H" (best) or "Z" (total).
    std::int64_t v = 0;  ///< The target that statistic must reach.

    bool isPending() const { return k == 1; }
    std::int64_t reward() const { return 30 + 2 * i; }
    bool operator==(const Mission&) const = default;
};

/// The 250 missions of a first run, from the generator's templates, in id order.
std::vector<Mission> generateMissions();

nlohmann::json toJson(const Mission& mission);
/// Nothing when a field is missing or of the wrong type.
std::optional<Mission> readMission(const nlohmann::json& record);

}  // namespace vorlan
