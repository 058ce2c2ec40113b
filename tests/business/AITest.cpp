/*
 * Tests how the difficulty group rises and what is drawn from it. The group moves with each
 * wavelet, depending on whether the player was hit, and the later choices of obstacles, star
 * positions and untouchables read it. Random choices are checked by drawing thousands of times and
 * comparing the counts with their expected shares.
 */
#include "vorlan/business/AI.h"

#include "lib/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vorlan {
namespace {

TEST(AI, StepsUpOnStreaksAndHoldsOnHurtOnes) {
    struct Case {
        std::vector<bool> hits;
        std::vector<int> groups;
    };
    // Without hits the group rises at each second wavelet. After the two hits in the second case,
    // it rises at the third unhurt one.
    const Case cases[]{
        {{false, false, false, false, false, false, false}, {1, 2, 2, 3, 3, 4, 4}},
        {{false, false, false, true, true, false, false, false}, {1, 2, 2, 2, 2, 2, 2, 3}},
        {{true, true, true, true, true, true}, {1, 1, 1, 1, 1, 1}},
        {{true, false}, {1, 1}},
    };
    Random random;
    AI ai(random);
    for (const auto& [hits, groups] : cases) {
        // One `AI` serves all the cases, so its group and streaks must start anew.
        ai.init();
        std::vector<int> got;
        for (const bool hit : hits) got.push_back(ai.chooseGroup(hit));
        EXPECT_EQ(got, groups);
    }
}

TEST(AI, ReachesTenAtTheEighteenthUnhurtWaveletAndStays) {
    Random random;
    AI ai(random);
    int group = 0;
    // One step for every two wavelets gives 1 + 18 / 2 = 10, and the lines below show that neither
    // `addGroup` nor another wavelet goes beyond it.
    for (int wavelet = 1; wavelet <= 18; ++wavelet) group = ai.chooseGroup(false);
    EXPECT_EQ(group, 10);
    ai.addGroup(1);
    EXPECT_EQ(ai.chooseGroup(false), 10);
    ai.init();
    EXPECT_EQ(ai.getGroup(), 1);
}

TEST(AI, DrawsSetsFromTheLevelOfGroupAndNebula) {
    EXPECT_EQ(AI::levelOf(5, 5), 10);
    EXPECT_EQ(AI::levelOf(2, 1), 3);
    EXPECT_EQ(AI::levelOf(6, 0), 5);
    Random random(3);
    AI ai(random);
    ai.chooseGroup(false);
    ai.chooseGroup(false);  // group 2, level 3 in a nebula of kind 1
    std::map<int, int> drawn;
    for (int i = 0; i < 7000; ++i) ++drawn[ai.chooseNebulaObstacles(1)];
    EXPECT_EQ(drawn.size(), 2U);
    // Set 2 is expected once in seven draws, 1000 of 7000.
    EXPECT_NEAR(drawn[2], 1000, 150);
}

TEST(AI, PutsTheStarAtTheSidesEarlyAndMostlyAtTheCentreFromGroupEight) {
    struct Case {
        int group;
        std::map<int, double> shares;
    };
    const Case cases[]{
        {1, {{1, 0.4}, {2, 0.4}, {3, 0.1}, {4, 0.1}}},
        {6, {{1, 0.1}, {2, 0.1}, {3, 0.4}, {4, 0.4}}},
        {8, {{1, 1.0 / 24}, {2, 1.0 / 24}, {3, 1.0 / 24}, {4, 1.0 / 24}, {5, 5.0 / 6}}},
    };
    constexpr int DRAWS = 12000;
    for (const auto& [group, shares] : cases) {
        Random random(5);
        AI ai(random);
        ai.addGroup(group - 1);
        std::map<int, int> drawn;
        for (int i = 0; i < DRAWS; ++i) ++drawn[ai.chooseJumpPos()];
        // Must come before the lookups below, as `drawn[station]` adds an entry for a station that
        // was not drawn.
        EXPECT_EQ(drawn.size(), shares.size()) << "group " << group;
        for (const auto& [station, share] : shares) {
            EXPECT_NEAR(drawn[station], share * DRAWS, 0.02 * DRAWS) << "group " << group << ", station " << station;
        }
    }
}

TEST(AI, RollsUntouchablesOnlyForWholeHalvesOfTheGroup) {
    Random random;
    AI ai(random);
    EXPECT_EQ(ai.chooseNumMaxUntouchables(), 0.5);
    ai.addGroup(9);
    // The group is now 1 + 9 = 10, and its half is whole; at group 1 the half was 0.5.
    EXPECT_EQ(ai.chooseNumMaxUntouchables(), 5);
}

}  // namespace
}  // namespace vorlan
