/*
 * Plays and closes a game, harms its saved data while the game is closed, then opens it again and
 * checks what was kept, what was rebuilt and what was reported. The harm ranges from single fields
 * and whole rows to the entire file, and one test changes the pass phrases instead. The expected
 * numbers rest on what play leaves behind: 200 coins, goods 6, 5 and 1 at 500, 2 and 3, and
 * missions 1 and 2 done. The tests that repair rows end in expectReportedOnce, which closes and
 * reopens the game, so the checks on loaded data come before it.
 */
#include "Fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

namespace vorlan {
namespace {

using test::SavedGame;
using testing::HasSubstr;

/// A game that was played: coins spent on goods, two missions done, and then closed.
void play(SavedGame& game) {
    Persistence data = game.cleared();
    data.setProfile("userName", "Ana");
    // A cleared game starts with 500 coins, so 200 are left. A test that later reads 500 has seen
    // the coins reset, and one that reads 200 has seen them kept.
    data.addCash(-300);
    data.getStore("6").v = 500;
    data.getStore("5").v = 2;
    data.getStore("1").v = 3;
    // Goods 6 and 5 were changed in place and are not passed here, yet expectTheStoreKept wants
    // them back too: saving one item writes the whole store box.
    data.setStores({data.getStore("1")});
    // These are copies, so clearing k below marks nothing done until setAchievements hands them
    // back.
    std::vector<Mission> done{data.getAchievement("1"), data.getAchievement("2")};
    for (Mission& mission : done) mission.k = 0;
    data.setAchievements(done);
    game.endFrame();
    game.close();
}

/// Changes one saved box behind the game's back.
void edit(SavedGame& game, const std::string& box, const std::function<void(nlohmann::json&)>& change) {
    // The row must exist and hold valid JSON, because the result of row is dereferenced and parsed
    // unchecked. A box can therefore be edited before it is broken, not after.
    nlohmann::json content = nlohmann::json::parse(*game.row(box));
    change(content);
    game.putRow(box, content.dump());
}

void expectTheStoreKept(Persistence& data) {
    EXPECT_EQ(data.getStore("6").v, 500);
    EXPECT_EQ(data.getStore("5").v, 2);
    EXPECT_EQ(data.getStore("1").v, 3);
}

/// One line, one copy, and none of either at the next start.
void expectReportedOnce(SavedGame& game, const std::string& what) {
    // The sizes are asserted because the lines below index the first element. A failed ASSERT
    // leaves this helper but not the test that called it.
    ASSERT_EQ(game.lines.size(), 1u) << testing::PrintToString(game.lines);
    EXPECT_THAT(game.lines[0], HasSubstr(what));
    ASSERT_EQ(game.copies().size(), 1u);
    EXPECT_THAT(game.lines[0], HasSubstr(game.copies()[0].string()));
    // The repair has to be committed before closing. Lines gather over all openings of one
    // SavedGame, so a count that is still 1 after the second start means that start had nothing to
    // report.
    game.endFrame();
    game.close();
    game.open();
    game.data();
    EXPECT_EQ(game.lines.size(), 1u) << "the repair was saved";
}

TEST(Damage, RebuildsALostProfileBesideTheStoreAndTheMissions) {
    // The first text is cut off and does not parse; the second parses but is an array where an
    // object is needed. Both must take the same way back.
    for (const char* profile : {"{\"userName\": ", "[]"}) {
        SavedGame game;
        play(game);
        game.putRow("profile", profile);
        game.open();
        Persistence data = game.data();
        expectTheStoreKept(data);
        EXPECT_EQ(data.getProfile("userName"), "") << "asks for a name instead of clearing everything";
        EXPECT_EQ(data.getProfile("nCurrentHowToPlayID"), 6) << "the tutorial would overwrite the goods";
        // The list comes from the achievement box, which survived: missions 1 and 2 are done
        // there, so the next three are current and the unlock count is 2.
        EXPECT_EQ(data.getProfile("tblMissionsCurrent"), (nlohmann::json{3, 4, 5}));
        EXPECT_EQ(data.getProfile("countUnlocks"), 2);
        // The coins were stored in the lost profile, so the 200 cannot be recovered and the
        // starting amount returns.
        EXPECT_EQ(data.getCash(), 500);
        expectReportedOnce(game, "box profile");
    }
}

TEST(Damage, RebuildsAMissingProfile) {
    SavedGame game;
    play(game);
    // The temporary connection closes at the end of this statement, before the game opens the file
    // again.
    SQLite::Database(game.file().string(), SQLite::OPEN_READWRITE).exec("DELETE FROM boxes WHERE name = 'profile'");
    game.open();
    Persistence data = game.data();
    expectTheStoreKept(data);
    EXPECT_EQ(data.getProfile("tblMissionsCurrent"), (nlohmann::json{3, 4, 5}));
    expectReportedOnce(game, "profile is missing");
}

TEST(Damage, RebuildsAMissingOrUnreadableStoreAndKeepsTheProfile) {
    for (bool isUnreadable : {false, true}) {
        SavedGame game;
        play(game);
        if (isUnreadable) {
            game.putRow("store", "{\"1\": {\"i\": 1, \"l\": \"shield\"");
        } else {
            SQLite::Database(game.file().string(), SQLite::OPEN_READWRITE)
                .exec("DELETE FROM boxes WHERE name = 'store'");
        }
        game.open();
        Persistence data = game.data();
        // Goods are numbered from 1 and the default list from 0, so item 6 sits at index 5. Its
        // 500 is gone, while the 200 coins stay because they live in the profile.
        EXPECT_EQ(data.getStore("6"), defaultStore()[5]);
        EXPECT_EQ(data.getCash(), 200);
        EXPECT_EQ(data.getProfile("userName"), "Ana");
        expectReportedOnce(game, isUnreadable ? "box store is not a JSON object" : "box store is missing");
    }
}

TEST(Damage, ReturnsOnlyDamagedRecordsToTheirDefaults) {
    // One kind of damage: change edits the parsed box while the game is closed, line must be part
    // of the single reported line, and expect checks the data after reopening.
    struct Case {
        const char* box;
        std::function<void(nlohmann::json&)> change;
        const char* line;
        std::function<void(Persistence&)> expect;
    };
    const std::vector<Case> cases{
        {"store", [](auto& store) { store["6"]["v"] = "lots"; }, "store 6 is damaged",
         [](Persistence& data) {
             // A text in place of the number costs this item its 500. Its neighbour in the same
             // box and the coins in another one must not suffer.
             EXPECT_EQ(data.getStore("6").v, 0);
             EXPECT_EQ(data.getStore("5").v, 2);
             EXPECT_EQ(data.getCash(), 200);
         }},
        {"store", [](auto& store) { store["1"].erase("s"); }, "store 1 is damaged",
         [](Persistence& data) {
             // One missing field returns the whole item to its default, so the 3 saved in v is
             // lost along with it.
             EXPECT_EQ(data.getStore("1"), defaultStore()[0]);
             EXPECT_EQ(data.getStore("6").v, 500);
         }},
        {"achievement",
         [](auto& missions) {
             missions["7"] = {{"i", 7}, {"t", "six"}};
         },
         "achievement 7 is damaged",
         [](Persistence& data) {
             // Mission 7 is at index 6 of the generated list. Missions 1 and 2 stay done, so the
             // unlock count remains 2.
             EXPECT_EQ(data.getAchievement("7"), generateMissions()[6]);
             EXPECT_EQ(data.getAchievement("1").k, 0);
             EXPECT_EQ(data.getProfile("countUnlocks"), 2);
         }},
        {"stats", [](auto& stats) { stats.erase("nScoreZ"); }, "current mission 4",
         [](Persistence& data) {
             // With missions 1 and 2 done, mission 4 is current and needs this statistic, so it
             // must be made again. The assertion guards the dereference below.
             ASSERT_NE(data.getStat("nScoreZ"), nullptr);
             EXPECT_EQ(data.getStat("nScoreZ")->t, STAT_TOTAL);
         }},
        {"statsProfile", [](auto& stats) { stats["nScoreH"]["v"] = nullptr; }, "statsProfile nScoreH",
         [](Persistence& data) { EXPECT_EQ(data.getStatProfile("nScoreH")->p, "nScore"); }},
        {"profile", [](auto& profile) { profile["nCash"] = "bm90IGNvaW5z"; }, "profile nCash is damaged",
         [](Persistence& data) {
             EXPECT_EQ(data.getCash(), 500);
             EXPECT_EQ(data.getProfile("userName"), "Ana");
         }},
        {"profile",
         [](auto& profile) {
             profile["isSoundActive"] = "on";
             profile["tblMissionsCurrent"] = 3;
         },
         "isSoundActive, tblMissionsCurrent are damaged",
         [](Persistence& data) {
             EXPECT_EQ(data.getProfile("isSoundActive"), true);
             // The list is worked out again from the missions that are done; a plain default would
             // start at mission 1.
             EXPECT_EQ(data.getProfile("tblMissionsCurrent"), (nlohmann::json{3, 4, 5}));
         }},
    };
    for (const auto& [box, change, line, expect] : cases) {
        SCOPED_TRACE(line);
        SavedGame game;
        play(game);
        const std::string before = *game.row(box);
        edit(game, box, change);
        // Read before opening, since the repair may replace the row. The kept copy is compared
        // with this text further down.
        const std::string damaged = *game.row(box);
        game.open();
        Persistence data = game.data();
        expect(data);
        ASSERT_EQ(game.copies().size(), 1u);
        SQLite::Database copy(game.copies()[0].string());
        SQLite::Statement row(copy, "SELECT content FROM boxes WHERE name = ?");
        row.bind(1, box);
        ASSERT_TRUE(row.executeStep());
        EXPECT_EQ(row.getColumn(0).getString(), damaged) << "the copy holds what was damaged";
        expectReportedOnce(game, line);
    }
}

TEST(Damage, ResetsWhatAChangedPassPhraseCannotRead) {
    SavedGame game;
    play(game);
    // SavedGame keeps a reference to its ciphers, so these must be declared first to outlive it.
    const Ciphers other("another score phrase", "another cash phrase!");
    SavedGame changed(other);
    // The new game's own file has to be closed before the played one is copied over it.
    changed.close();
    std::filesystem::copy_file(game.file(), changed.file(), std::filesystem::copy_options::overwrite_existing);
    changed.open();
    Persistence data = changed.data();
    EXPECT_EQ(data.getCash(), 500);
    // The empty score is itself a text of the ciphers, so the expected value comes from the new
    // ones.
    EXPECT_EQ(data.getProfile("nScore"), other.STR_SCORE_NONE);
    expectTheStoreKept(data);
    expectReportedOnce(changed, "nCash, nScore, nScoreLast, nScoreNotSync are damaged");
}

TEST(Damage, StartsAfreshOnAFileThatIsNoLongerADatabase) {
    // The fixed seed gives the same garbage bytes on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (bool isTruncated : {false, true}) {
        SavedGame game;
        play(game);
        const auto size = std::filesystem::file_size(game.file());
        if (isTruncated) {
            std::filesystem::resize_file(game.file(), size / 3);
        } else {
            // Opening the stream empties the file, and the loop then fills it to its old length,
            // so content alone differs here and length alone in the other case.
            std::ofstream file(game.file(), std::ios::binary);
            for (std::uintmax_t at = 0; at < size; ++at) file.put(static_cast<char>(random()));
        }
        game.open();
        Persistence data = game.data();
        // Null differs from the empty name of a rebuilt profile: here no box survived to rebuild
        // from.
        EXPECT_TRUE(data.getProfile("userName").is_null()) << "the boot then clears the data and asks for a name";
        EXPECT_EQ(game.lines.size(), 1u);
        EXPECT_EQ(game.copies().size(), 1u);
    }
}

}  // namespace
}  // namespace vorlan
