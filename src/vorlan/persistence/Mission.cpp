/*
 * Builds the full mission list from a small table and converts single missions to and from their
 * saved JSON form. The generator goes through the table in passes, raising each row's target as it
 * emits, until `NUM_MISSIONS` exist. `readMission` accepts only records that fit the id, type and
 * state ranges used here.
 */
#include "vorlan/persistence/Mission.h"

#include "vorlan/persistence/JsonFields.h"

#include <array>

namespace vorlan {
namespace {

/// One row of the mission generator: from its first pass on, it emits a mission in every pass, each with a target
/// one step above the last.
struct MissionTemplate {
    MissionType type;
    const char* statistic;
    // The value before the first step, not a target itself: 10 with a step of 200 gives 210, then
    // 410.
    std::int64_t start;
    std::int64_t step;
    int firstPass;
};

// Row order and first passes decide the ids. Eleven rows start in pass 1 and take ids 1 to 11,
// then take 12 to 22 in pass 2, and "nDoZandrel" follows as 23. Inserting or moving a row
// therefore renumbers the missions after it.
constexpr std::array<MissionTemplate, 28> TBL_MISSION_TEMPLATES{{
    {MISSION_SECONDS, "nTimeZ", 0, 180, 1},
    {MISSION_GAMES, "nQttPlayedZ", 0, 4, 1},
    {MISSION_ZANDREL, "nDoZandrelZ", 0, 2, 1},
    {MISSION_SCORE, "nScoreZ", 0, 20000, 1},
    {MISSION_ICES, "nIcesDestroyedZ", 10, 200, 1},
    {MISSION_ASTEROIDS, "nAsteroidsDestroyedZ", 0, 100, 1},
    {MISSION_SPACESHIPS, "nSpaceshipsDestroyedZ", 0, 20, 1},
    {MISSION_SECONDS, "nTime", 0, 50, 1},
    {MISSION_SCORE, "nScore", 0, 8000, 1},
    {MISSION_DAYS, "nDaysPlayedConsecutiveZ", 0, 1, 1},
    {MISSION_NEBULA, "nIdNebulaH", 1, 1, 1},
    {MISSION_ZANDREL, "nDoZandrel", 0, 1, 2},
    {MISSION_POWERUPS, "nGetPowerupsZ", 0, 30, 2},
    {MISSION_BLACK_HOLES, "nBlackHoleZ", 0, 2, 3},
    {MISSION_COMBOS_SIMPLE, "nCombosSimpleZ", 0, 20, 3},
    {MISSION_COMBOS_DOUBLE, "nCombosDoubleZ", 0, 15, 3},
    {MISSION_COMBOS_TRIPLE, "nCombosTripleZ", 0, 10, 3},
    {MISSION_COMBOS_QUAD, "nCombosQuadZ", 0, 7, 3},
    {MISSION_ICES, "nIcesDestroyed", 10, 100, 3},
    {MISSION_ASTEROIDS, "nAsteroidsDestroyed", 0, 50, 3},
    {MISSION_SPACESHIPS, "nSpaceshipsDestroyed", 0, 10, 3},
    {MISSION_POWERUPS, "nGetPowerups", 0, 4, 3},
    {MISSION_COMBOS_SIMPLE, "nCombosSimple", 0, 5, 3},
    {MISSION_COMBOS_DOUBLE, "nCombosDouble", 0, 3, 3},
    {MISSION_COMBOS_TRIPLE, "nCombosTriple", 0, 2, 3},
    {MISSION_COMBOS_QUAD, "nCombosQuad", 0, 1, 3},
    {MISSION_BLACK_HOLES, "nBlackHole", 0, 1, 4},
    {MISSION_PERFECT_DEFENSE, "nPerfectDefenseZ", 0, 1, 4},
}};

}  // namespace

std::vector<Mission> generateMissions() {
    // A working copy, because the loop advances each row's `start` and `firstPass`.
    std::array<MissionTemplate, TBL_MISSION_TEMPLATES.size()> rows = TBL_MISSION_TEMPLATES;
    std::vector<Mission> missions;
    missions.reserve(NUM_MISSIONS);
    for (int pass = 1;; ++pass) {
        for (MissionTemplate& row : rows) {
            if (row.firstPass != pass) continue;
            row.start += row.step;
            // Keeps the row due in the next pass, so the equality test above holds once per pass
            // from its first one on.
            ++row.firstPass;
            // The id is the list position plus one, and `k` is 1 until `verifyIsCompletedMissions`
            // sets it to 0.
            missions.push_back({.i = static_cast<int>(missions.size()) + 1,
                                .t = row.type,
                                .k = 1,
                                .u = row.statistic,
                                .v = row.start});
            // Checked after each mission, so the list may end in the middle of a pass.
            if (missions.size() == NUM_MISSIONS) return missions;
        }
    }
}

// The keys must stay the same as those `readMission` asks for.
nlohmann::json toJson(const Mission& mission) {
    return {{"i", mission.i}, {"t", mission.t}, {"k", mission.k}, {"u", mission.u}, {"v", mission.v}};
}

std::optional<Mission> readMission(const nlohmann::json& record) {
    JsonFields fields(record);
    Mission mission{.i = fields.integer("i"),
                    .t = fields.integer("t"),
                    .k = fields.integer("k"),
                    .u = fields.text("u"),
                    .v = fields.number("v")};
    // Runs after all five reads, since `isWhole` speaks only for fields already read. The type
    // test relies on `MISSION_SECONDS` and `MISSION_NEBULA` being the lowest and highest types, so
    // a new type outside them would be rejected on loading.
    if (!fields.isWhole() || mission.i < 1 || mission.i > NUM_MISSIONS || mission.t < MISSION_SECONDS ||
        mission.t > MISSION_NEBULA || (mission.k != 0 && mission.k != 1) || mission.u.empty()) {
        return std::nullopt;
    }
    return mission;
}

}  // namespace vorlan
