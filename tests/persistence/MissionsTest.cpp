/*
 * Checks the list of missions from its generation to its display: which missions are current, how
 * a done one is replaced, and what the player reads about each. Most tests start from a cleared
 * game, whose current missions are 1, 2 and 3, and mark missions done by setting k to 0. The
 * setters then recount the unlocks, refill the current list and swap the statistics it needs.
 * Texts are compared through keyText, whose output shows the key and, where a number is filled in,
 * that number in place of xx.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::SavedGame;

std::vector<int> current(const Persistence& data) {
    return data.currentMissions();
}

/// Marks missions done in place, as a finished run does before it saves them.
std::vector<Mission> markDone(Persistence& data, std::initializer_list<int> ids) {
    std::vector<Mission> done;
    for (int id : ids) {
        // The reference marks the mission inside data as well, while the returned vector holds
        // copies for the setters.
        Mission& mission = data.getAchievement(std::to_string(id));
        mission.k = 0;
        done.push_back(mission);
    }
    return done;
}

TEST(Missions, AreGeneratedFromTheTemplatesPassByPass) {
    struct Case {
        int id;
        MissionType type;
        const char* statistic;
        std::int64_t target;
    };
    const std::vector<Mission> missions = generateMissions();
    ASSERT_EQ(missions.size(), 250u);
    // The rows pick out points where the pattern can slip. The target for nTimeZ, for example,
    // grows by 180 each time, from 180 at mission 1 to 360 at 12 and 540 at 25.
    for (auto [id, type, statistic, target] : {Case{1, MISSION_SECONDS, "nTimeZ", 180},
                                               {2, MISSION_GAMES, "nQttPlayedZ", 4},
                                               {5, MISSION_ICES, "nIcesDestroyedZ", 210},
                                               {11, MISSION_NEBULA, "nIdNebulaH", 2},
                                               {12, MISSION_SECONDS, "nTimeZ", 360},
                                               {23, MISSION_ZANDREL, "nDoZandrel", 1},
                                               {24, MISSION_POWERUPS, "nGetPowerupsZ", 30},
                                               {25, MISSION_SECONDS, "nTimeZ", 540},
                                               {250, MISSION_SCORE, "nScoreZ", 220000}}) {
        // Ids start at 1 and the list at 0. Comparing whole missions also checks that the fields
        // not named here keep their defaults.
        EXPECT_EQ(missions[id - 1], (Mission{.i = id, .t = type, .k = 1, .u = statistic, .v = target})) << id;
    }
    EXPECT_EQ(std::count_if(missions.begin(), missions.end(), [](auto& m) { return m.u == "nPerfectDefenseZ"; }), 7);
}

TEST(Missions, ReplaceADoneMissionByTheFirstPendingOneWithAFreeStatistic) {
    SavedGame game;
    Persistence data = game.cleared();
    data.getStat("nQttPlayedZ")->v = 4;
    // Missions 4 to 7 are done already, and 8 counts seconds like mission 1.
    data.setAchievements(markDone(data, {2, 4, 5, 6, 7}));
    // Mission 2 leaves the list. Missions 4 to 7 are done and 8 shares its statistic with mission
    // 1, so 9 is the first that fits, and it joins at the end.
    EXPECT_EQ(current(data), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(data.getStat("nQttPlayedZ"), nullptr) << "the done mission's statistics go";
    EXPECT_EQ(data.getStat("nScore")->v, 0) << "the new one's start from zero";
    EXPECT_EQ(data.getProfile("countUnlocks"), 5);

    data.setAchievement("1", markDone(data, {1})[0]);
    // With mission 1 gone nothing else counts seconds, so 8 gets in. It goes behind 9 because new
    // missions are appended and the list is not sorted.
    EXPECT_EQ(current(data), (std::vector<int>{3, 9, 8})) << "a free statistic lets the passed-over mission in";
    EXPECT_EQ(data.getStat("nTimeZ"), nullptr) << "mission 8 counts one run, not the total";
    ASSERT_NE(data.getStat("nTime"), nullptr);
}

TEST(Missions, RecountAndRefreshAlsoForAnEmptyList) {
    SavedGame game;
    Persistence data = game.cleared();
    markDone(data, {1});
    // Mission 1 was already marked in place by markDone, so an empty list must still trigger the
    // count and let mission 4 in.
    data.setAchievements({});
    EXPECT_EQ(data.getProfile("countUnlocks"), 1);
    EXPECT_EQ(current(data), (std::vector<int>{2, 3, 4}));
    // Reopening shows that the refreshed list was saved too, and not just held in memory.
    game.endFrame();
    game.close();
    game.open();
    EXPECT_EQ(current(game.data()), (std::vector<int>{2, 3, 4}));
}

TEST(Missions, LeaveTheListShortWhenFewArePending) {
    SavedGame game;
    Persistence data = game.cleared();
    std::vector<Mission> all = generateMissions();
    // Every mission but 200 is done, so there is one candidate for three places.
    for (Mission& mission : all) mission.k = mission.i == 200 ? 1 : 0;
    data.setAchievements(all);
    EXPECT_EQ(current(data), (std::vector<int>{200}));
    data.setAchievement("200", markDone(data, {200})[0]);
    // Having nothing left to do is a valid state: the lists are empty, and 250 of 250 makes 100
    // percent.
    EXPECT_TRUE(current(data).empty());
    EXPECT_TRUE(data.getDescribeMissions().empty());
    EXPECT_EQ(data.getAchievementsProgress().numProgress, 100);
}

TEST(Missions, DescribeTheirTaskAndWhatIsLeftOfARunningTotal) {
    struct Case {
        std::int64_t value;
        const char* description;
        std::optional<std::int64_t> toGo;
    };
    SavedGame game;
    Persistence data = game.cleared();
    // The target is 180, so a value of 178 leaves 2 and takes the plural key toGoN, and 179 leaves
    // 1 and takes toGo1. At 400 the rest stops at 0 and does not turn negative, and 0 also uses
    // toGo1.
    for (auto [value, description, toGo] : {Case{0, "[achievementDescription1 180][toGoN 180]", 180},
                                            {178, "[achievementDescription1 180][toGoN 2]", 2},
                                            {179, "[achievementDescription1 180][toGo1 1]", 1},
                                            {400, "[achievementDescription1 180][toGo1 0]", 0}}) {
        // Mission 1 is current in a cleared game, so its statistic exists; getStat gives null for
        // one that no current mission needs.
        data.getStat("nTimeZ")->v = value;
        const MissionDescription mission = data.getDescribeMission(1);
        EXPECT_EQ(mission.strDescription, description);
        EXPECT_EQ(mission.numToGo, toGo);
        EXPECT_EQ(mission.strLabel, "[achievementLabel1 xx]");
        EXPECT_EQ(mission.numReward, 32);
    }
    // With a statistic of a single run there is no running total to subtract from, so the part
    // about what is left disappears.
    data.getAchievement("1").u = "nTime";
    EXPECT_EQ(data.getDescribeMission(1).strDescription, "[achievementDescription1 180]") << "one run's value";
    data.getAchievement("1").u = "nTimeZ";
    data.getAchievement("1").k = 0;
    EXPECT_EQ(data.getDescribeMission(1).numToGo, std::nullopt) << "a done mission";
    EXPECT_FALSE(data.getDescribeMission(1).isLocked);
}

TEST(Missions, TellTheStoreHowManyMoreAGoodWaitsFor) {
    SavedGame game;
    Persistence data = game.cleared();
    StoreMissionDescription planet = data.getStoreDescribeMission(STORE_PLANET);
    EXPECT_EQ(planet.strDescription, "[achievementDescription99 25][toGoN 25]");
    EXPECT_EQ(planet.numToGo, 25);
    // The count is set directly and no mission is done, which shows that the description reads the
    // profile. 30 is past the 25 needed, and the rest stays at 0 instead of -5.
    data.setProfile("countUnlocks", 30);
    planet = data.getStoreDescribeMission(STORE_PLANET);
    EXPECT_EQ(planet.strDescription, "[achievementDescription99 25][toGo1 0]");
    EXPECT_EQ(planet.numToGo, 0);
}

TEST(Missions, ReportProgressInWholePercent) {
    SavedGame game;
    Persistence data = game.cleared();
    // 3 of 250 is 1.2 percent, reported as 1. None of the three was current, so unlocks count
    // wherever they happen.
    data.setAchievements(markDone(data, {10, 20, 30}));
    const AchievementsProgress progress = data.getAchievementsProgress();
    EXPECT_EQ(progress.numQttUnlocked, 3);
    EXPECT_EQ(progress.numProgress, 1);
    EXPECT_EQ(progress.numQttT, 250);
}

}  // namespace
}  // namespace vorlan
