/*
 * Tests how updateDatabase brings saves of older versions up to the current one. The helpers write
 * such a save, partly by editing the stored JSON, and reopen the game so that the data is read as
 * at a real start. The tests then check that prices and settings are renewed, that owned levels
 * and goods survive, that steps already taken are not repeated, and that values above their limits
 * are lowered.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::SavedGame;

/// The store and profile of an older version: the prices it had, and levels and goods the player bought.
void writeOldVersion(SavedGame& game, double version, const std::vector<std::int64_t>& shieldPrices,
                     std::int64_t shotPrice) {
    Persistence data = game.cleared();
    data.setProfile("gameVersion", version);
    data.setProfile("ads", false);
    data.setProfile("language", "de");
    StoreItem& shield = data.getStore("1");
    shield.p = shieldPrices;
    shield.v = 4;
    data.getStore("6").p = {shotPrice};
    data.getStore("6").v = 250;
    // A price no case varies, there to show that item 9 also gets the current one.
    data.getStore("9").p = {700};
    // Versions before 1.28 kept their boxes in the device's backups.
    for (DataBox* box :
         {&data.profile, &data.store, &data.achievement, &data.definitionStats, &data.stats, &data.statsProfile}) {
        // The mark must be set before the save to be stored with the box. The tests below look at
        // whether the upgrade takes it away.
        box->setSync(true);
        box->save();
    }
    game.endFrame();
    game.close();
    game.open();
}

/// Takes out of the saved data the keys that later versions brought, and writes a level as older versions did.
void stripLaterKeys(SavedGame& game) {
    // Closed first, because the rows are then edited behind the game's back and are read only at
    // the next open. Both rows must exist, so writeOldVersion has to run before this.
    game.close();
    auto profile = nlohmann::json::parse(*game.row("profile"));
    for (const char* key : {"ads", "language", "isSeenHelpStore"}) profile.erase(key);
    game.putRow("profile", profile.dump());
    auto goods = nlohmann::json::parse(*game.row("store"));
    // The same level as a floating-point number, which has to be read as 150 and not be taken for
    // damage.
    goods["3"]["v"] = 150.0;
    game.putRow("store", goods.dump());
    game.open();
}

TEST(Upgrades, BringOlderDataUpWithTheLevelsOwned) {
    struct Case {
        double version;
        std::vector<std::int64_t> shieldPrices;
        std::int64_t shotPrice;
    };
    for (const auto& [version, shieldPrices, shotPrice] : {Case{1.1, {30, 60, 200, 800, 4000}, 60},
                                                           {1.19, {40, 80, 250, 1000, 5000}, 80},
                                                           {1.2, {40, 80, 250, 1000, 5000}, 80}}) {
        SavedGame game;
        writeOldVersion(game, version, shieldPrices, shotPrice);
        stripLaterKeys(game);
        Persistence data = game.data();
        data.updateDatabase();
        // Storing and reopening before the checks proves that the upgraded data was saved, not
        // just changed in memory.
        game.endFrame();
        game.close();
        game.open();
        Persistence upgraded = game.data();
        const std::vector<StoreItem> today = defaultStore();
        EXPECT_EQ(upgraded.getProfile("gameVersion"), 1.41) << version;
        EXPECT_EQ(upgraded.getProfile("ads"), true);
        EXPECT_EQ(upgraded.getProfile("language"), "pt");
        // The default goods are ordered by id starting at 1, so item id is at index id - 1.
        for (int id : {1, 2, 3, 4, 6, 9}) EXPECT_EQ(upgraded.getStore(std::to_string(id)).p, today[id - 1].p) << id;
        EXPECT_EQ(upgraded.getStore("1").v, 4) << "the shield level owned";
        EXPECT_EQ(upgraded.getStore("3").v, 150);
        EXPECT_EQ(upgraded.getStore("6").v, 250);
        EXPECT_EQ(upgraded.getStore("1").s, today[0].s);
        EXPECT_FALSE(upgraded.store.isSynced());
        EXPECT_FALSE(upgraded.profile.isSynced());
        EXPECT_EQ(upgraded.getProfile("isSeenHelpStore"), false);
        EXPECT_TRUE(game.lines.empty()) << "older data is not damaged data";
    }
}

TEST(Upgrades, RunOnlyTheStepsAboveTheVersionRead) {
    // A step runs only if its version is above the one read. From 1.2 both steps run, giving true
    // and "pt". From 1.21 the ads stay off but the language changes, and from 1.24 the "de" of the
    // old save stays as well.
    struct Case {
        double version;
        bool ads;
        const char* language;
    };
    // The step to 1.21 turns the ads on and the one to 1.24 takes the device's language.
    for (auto [version, ads, language] :
         {Case{1.2, true, "pt"}, {1.21, false, "pt"}, {1.23, false, "pt"}, {1.24, false, "de"}, {1.28, false, "de"}}) {
        SavedGame game;
        writeOldVersion(game, version, {40, 80, 250, 1000, 5000}, 80);
        Persistence data = game.data();
        data.updateDatabase();
        EXPECT_EQ(data.getProfile("ads"), ads) << version;
        EXPECT_EQ(data.getProfile("language"), language) << version;
        EXPECT_EQ(data.getProfile("gameVersion"), 1.41);
        // Saves below 1.28 lose the mark that writeOldVersion set, while one of 1.28 keeps it.
        EXPECT_EQ(data.stats.isSynced(), version >= 1.28) << version;
        EXPECT_EQ(data.profile.isSynced(), version >= 1.28) << version;
    }
}

// The data already has the current version, so the limits are applied apart from the version
// steps. Item 6 drops from 12000 to 9999, its own limit t from 10000 to 9999 and item 8 from 5 to
// 3, while the 99 of item 12 is left alone.
TEST(Upgrades, LowerWhatIsAboveTheMostAnyVersionAllows) {
    SavedGame game;
    Persistence data = game.cleared();
    data.getStore("6").v = 12000;
    data.getStore("6").t = 10000;
    data.getStore("8").v = 5;
    data.getStore("12").v = 99;
    data.updateDatabase();
    EXPECT_EQ(data.getStore("6").v, 9999);
    EXPECT_EQ(data.getStore("6").t, 9999);
    EXPECT_EQ(data.getStore("8").v, 3);
    EXPECT_EQ(data.getStore("12").v, 99);
    // The assignments above do not ask for a save themselves, so the pending one comes from
    // updateDatabase.
    EXPECT_TRUE(game.boxes->hasPending());
}

// Calling the update at every start must cost no write when there is nothing to change.
TEST(Upgrades, ChangeNothingOnCurrentData) {
    SavedGame game;
    Persistence data = game.cleared();
    data.updateDatabase();
    EXPECT_FALSE(game.boxes->hasPending());
}

}  // namespace
}  // namespace vorlan
