#pragma once

#include <array>
#include <vector>

namespace vorlan {

class Random;

/// Decides how hard the run is. The group, 1 to 10, rises while the player stays unhurt and never falls; it picks
/// the obstacle set of each wavelet, the star's station at each stage and the number of untouchable rolls. The
/// director holds one for as long as it lives and puts it back with `init` at every run start.
class AI {
public:
    static constexpr int MAX_GROUP = 10;
    static constexpr int MAX_LEVEL = 10;

    explicit AI(Random& random) : random_(random) {}

    void init();
    int getGroup() const { return group_; }
    /// `n` is 0 or 1; the group stays at most 10.
    void addGroup(int n);
    /// The group for the next wavelet; `hit` tells whether the star took damage in the one that has just ended.
    /// A streak of one outcome past the limit steps the group by that outcome: a hurt streak holds it.
    int chooseGroup(bool hit);
    /// A set of the wave table, 1 to 5, for a nebula of kind 1 to 5.
    int chooseNebulaObstacles(int kind);
    /// The star's station for a stage, 1 to 5: the sides early, the centre from group 8.
    int chooseJumpPos();
    /// Untouchable rolls: one for each whole number from 1 up to this value.
    double chooseNumMaxUntouchables() const { return group_ * 0.5; }

    /// The obstacle-set level of the group in a nebula of `kind`.
    static int levelOf(int group, int kind);

private:
    Random& random_;
    int group_ = 1;
    int numLastOutcome_ = -1;
    int numStreak_ = 0;
    int numStreakLimit_ = 0;
};

}  // namespace vorlan
