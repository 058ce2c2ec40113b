/*
 * Turns the outcome of each wavelet into a difficulty group, then uses that group to weight random
 * draws. chooseGroup moves the group, while the obstacle and station choices only read it, so a
 * wavelet's outcome must be reported before its successor is drawn.
 */
#include "vorlan/business/AI.h"

#include "lib/Random.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

/// For each obstacle-set level 1 to 10, the sets drawn from, each entry as likely as the others.
const std::array<std::vector<int>, AI::MAX_LEVEL> TBL_SETS_BY_LEVEL{{
    {1},
    {1, 1, 1, 1, 1, 1, 1, 1, 2},
    {1, 1, 1, 1, 1, 1, 2},
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3},
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3},
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4},
    {1, 1, 1, 1, 1, 2, 2, 2, 3, 4},
    {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 5},
    {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5},
    {1, 1, 1, 1, 2, 2, 2, 3, 4, 5},
}};

enum Station : int { STATION_UP = 1, STATION_DOWN, STATION_RIGHT, STATION_LEFT, STATION_CENTRE };

}  // namespace

void AI::init() {
    group_ = 1;
    // Matches neither outcome, 0 or 1, so the first wavelet of a run never counts as a repeat.
    numLastOutcome_ = -1;
    numStreak_ = 0;
    numStreakLimit_ = 0;
}

void AI::addGroup(int n) {
    group_ = std::min(group_ + n, MAX_GROUP);
}

int AI::chooseGroup(bool hit) {
    // The outcome doubles as the step: a hurt streak adds 0 but still empties the counter.
    const int outcome = hit ? 0 : 1;
    if (outcome == numLastOutcome_) ++numStreak_;
    // With unhurt wavelets only, the group rises at the second, then at the fourth and sixth,
    // because the limit grows from 0 to 1 after the first step.
    if (numStreak_ > numStreakLimit_) {
        addGroup(outcome);
        numStreak_ = 0;
        numStreakLimit_ = 1;
    }
    numLastOutcome_ = outcome;
    return group_;
}

int AI::levelOf(int group, int kind) {
    // Group 10 in kind 5 gives 9 + 5 = 14, held to 10.
    return std::min(static_cast<int>(std::floor(group * 0.9 + 0.5)) + kind, MAX_LEVEL);
}

int AI::chooseNebulaObstacles(int kind) {
    const auto& sets = TBL_SETS_BY_LEVEL[std::size_t(std::clamp(levelOf(group_, kind), 1, MAX_LEVEL) - 1)];
    return sets[std::size_t(random_.draw(static_cast<double>(sets.size())) - 1)];
}

int AI::chooseJumpPos() {
    if (group_ >= 8) {
        return random_.draw(6) == 1 ? static_cast<int>(random_.draw(4)) : STATION_CENTRE;
    }
    const bool isRare = random_.draw(5) == 1;
    const bool isFirst = random_.draw(2) == 1;
    // Up or down comes four times in five below group 5, but once in five from group 5 to 7.
    const bool sides = group_ < 5 ? !isRare : isRare;
    if (sides) return isFirst ? STATION_UP : STATION_DOWN;
    return isFirst ? STATION_RIGHT : STATION_LEFT;
}

}  // namespace vorlan
