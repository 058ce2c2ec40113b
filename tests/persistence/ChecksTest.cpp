/*
 * Checks what is settled from the saved game's counters: missions that are done get paid and
 * announced, days played in a row are counted, and store goods are unlocked by the number of
 * missions paid. Each test fills a cleared saved game, runs the check and reads the same data
 * back. Running a check a second time must change nothing more, since a repeat would pay or unlock
 * twice.
 */
#include "vorlan/persistence/Checks.h"

#include "Fixture.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::SavedGame;

constexpr std::int64_t DAY = 86400;

/// Makes missions 10 (one day in a row), 11 and 12 the current ones.
Persistence withDaysMission(SavedGame& game) {
    Persistence data = game.cleared();
    std::vector<Mission> done;
    for (int id = 1; id <= 9; ++id) {
        done.push_back(data.getAchievement(std::to_string(id)));
        // A k of 0 marks a mission as done. With 1 to 9 done, the next three in order become
        // current.
        done.back().k = 0;
    }
    data.setAchievements(done);
    EXPECT_EQ(data.currentMissions(), (std::vector<int>{10, 11, 12}));
    return data;
}

TEST(Checks, PayAndAnnounceEveryCurrentMissionDoneInListOrder) {
    SavedGame game;
    Persistence data = game.cleared();
    data.getStat("nDoZandrelZ")->v = 2;
    data.getStat("nTimeZ")->v = 200;
    data.getStat("nQttPlayedZ")->v = 3;
    std::vector<std::string> toasts;
    auto announce = [&](const MissionDescription& mission) {
        toasts.push_back(mission.strResume + " +" + std::to_string(mission.numReward));
    };
    // Two current missions are met: 200 covers the 180 of the first, and 2 the 2 of the other.
    // Both are paid in one call, and missions 4 and 5 take their places beside 2.
    verifyIsCompletedMissions(data, game.calendar, announce);
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"[achievementDescription1 180] +32", "[achievementDescription15 2] +36"}));
    EXPECT_EQ(data.getCash(), 500 + 32 + 36);
    // Each mission paid adds one, and this is the count that unlocks goods in the store.
    EXPECT_EQ(data.getProfile("countUnlocks"), 2);
    EXPECT_EQ(data.currentMissions(), (std::vector<int>{2, 4, 5}));

    verifyIsCompletedMissions(data, game.calendar, announce);
    EXPECT_EQ(toasts.size(), 2u) << "a mission done is not paid again";
    EXPECT_EQ(data.getCash(), 568);
}

TEST(Checks, CountConsecutiveDaysBeforeJudgingTheMission) {
    struct Case {
        std::int64_t lastPlayedAgo;
        std::int64_t daysBefore, daysAfter;
        bool isCounted;
    };
    // One day since the last play adds to the row, three days start it again at 1. Less than a
    // full day, or a last play in the future, leaves both the count and the date alone.
    for (auto [ago, before, after, isCounted] : {Case{DAY, 0, 1, true},
                                                 {DAY, 4, 5, true},
                                                 {3 * DAY, 4, 1, true},
                                                 {0, 4, 4, false},
                                                 {23 * 3600, 4, 4, false},
                                                 {-DAY, 4, 4, false}}) {
        SavedGame game;
        Persistence data = withDaysMission(game);
        const std::int64_t today = game.calendar.localMidnight();
        data.getStatProfile("dLastPlayedH")->v = today - ago;
        data.getStat("nDaysPlayedConsecutiveZ")->v = before;
        // A goal of 100 days keeps the mission open, so the counts here, 5 at most, are read
        // without a completion in between.
        data.getAchievement("10").v = 100;
        verifyIsCompletedMissions(data, game.calendar, {});
        EXPECT_EQ(data.getStat("nDaysPlayedConsecutiveZ")->v, after) << ago;
        EXPECT_EQ(data.getStatProfile("dLastPlayedH")->v, isCounted ? today : today - ago) << ago;
    }
    SavedGame game;
    Persistence data = withDaysMission(game);
    data.getStatProfile("dLastPlayedH")->v -= DAY;
    verifyIsCompletedMissions(data, game.calendar, {});
    // Judging first would leave the mission open until a later check.
    EXPECT_EQ(data.getAchievement("10").k, 0) << "the day counted today completes the mission at once";
}

TEST(Checks, UnlockTheGoodsTheMissionsEarned) {
    SavedGame game;
    Persistence data = game.cleared();
    EXPECT_TRUE(verifyIsUnlockedStore(data).empty());
    // A check that unlocks nothing must not leave a write behind.
    EXPECT_FALSE(game.boxes->hasPending()) << "nothing to save";

    data.getStore("3").k = 0;  // bought with coins before
    data.setProfile("countUnlocks", 20);
    game.endFrame();
    // The numbers returned are not store ids but lie three above them: 4 is for good 1 and 13 for
    // good 10. Good 3 was open already, so its 6 is absent.
    EXPECT_EQ(verifyIsUnlockedStore(data), (std::vector<int>{4, 5, 7, 12, 13}));
    for (int id : {1, 2, 4, 9, 10}) {
        EXPECT_EQ(data.getStore(std::to_string(id)).k, 0) << id;
        EXPECT_EQ(data.getStore(std::to_string(id)).n, 1) << id;
    }
    // One piece comes with a good unlocked by missions, so the good bought before gets none.
    EXPECT_EQ(data.getStore("3").n, 0);
    // Twenty missions are not enough for this one, so it stays locked.
    EXPECT_EQ(data.getStore("11").k, 1);
    EXPECT_TRUE(verifyIsUnlockedStore(data).empty()) << "unlocked once";
}

}  // namespace
}  // namespace vorlan
