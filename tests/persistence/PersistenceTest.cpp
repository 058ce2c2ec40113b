/*
 * Exercises Persistence on a real saved game: first-run defaults, the reset, records shared
 * between several objects, the balance, statistics and goods. A change to a record is visible at
 * once, but it reaches the disk only through a save and the end of the frame, so tests of stored
 * data close and reopen the game. To count key derivations, the program also puts its own
 * PKCS5_PBKDF2_HMAC in front of the library's and passes every call on.
 */
#include "Fixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <chrono>

namespace {

/// Counts the key derivations of the whole test program: this definition comes before the library's.
std::atomic<long> keyDerivations{0};

}  // namespace

// The C linkage and the exact signature are what make callers bind to this definition. If either
// differed, the calls would go past the counter.
extern "C" int PKCS5_PBKDF2_HMAC(const char* pass, int passLength, const unsigned char* salt, int saltLength,
                                 int rounds, const EVP_MD* digest, int keyLength, unsigned char* out) {
    using Derive = int (*)(const char*, int, const unsigned char*, int, int, const EVP_MD*, int, unsigned char*);
    // RTLD_NEXT searches behind the object that holds this code. A plain lookup by name could find
    // this very function and recurse without end. The static keeps the pointer, so the search is
    // made once.
    static const auto original = reinterpret_cast<Derive>(dlsym(RTLD_NEXT, "PKCS5_PBKDF2_HMAC"));
    ++keyDerivations;
    return original(pass, passLength, salt, saltLength, rounds, digest, keyLength, out);
}

namespace vorlan {
namespace {

using test::SavedGame;

TEST(Persistence, ClearsToTheFirstRunDefaults) {
    SavedGame game;
    Persistence data = game.cleared();
    EXPECT_EQ(data.getCash(), 500);
    EXPECT_EQ(data.getDecryptedScore(), 0);
    EXPECT_EQ(data.getDecryptedScoreLast(), 0);
    EXPECT_EQ(data.getProfile("userID"), game.ciphers.STR_SCORE_NONE);
    EXPECT_EQ(data.getProfile("userName"), "");
    EXPECT_EQ(data.getProfile("language"), "pt");
    EXPECT_EQ(data.getProfile("gameVersion"), 1.41);
    EXPECT_EQ(data.getProfile("tblMissionsCurrent"), (nlohmann::json{1, 2, 3}));

    const auto items = data.getStoresSorted();
    ASSERT_EQ(items.size(), 18u);
    EXPECT_EQ(
        *items[0],
        (StoreItem{
            .i = 1, .o = 1, .l = "shield", .k = 1, .v = 1, .s = {1, 2, 3, 4, 5}, .p = {50, 500, 1000, 5000, 10000}}));
    EXPECT_EQ(*items[5], (StoreItem{.i = 6, .o = 6, .l = "shot", .k = 0, .v = 0, .p = {100}, .m = 10, .t = 9999}));
    EXPECT_EQ(items[17]->l, "jump5");

    EXPECT_EQ(data.definitionStats.keys().size(), 51u);
    EXPECT_EQ(*data.getStatProfile("nTimeBonusH"), (StatRecord{.t = STAT_BEST, .p = "nTimeBonus"}));
    EXPECT_EQ(data.getStatProfile("dLastPlayedH")->v, game.calendar.localMidnight());
    auto tracked = data.stats.keys();
    std::sort(tracked.begin(), tracked.end());
    EXPECT_EQ(tracked,
              (std::vector<std::string>{"nDoZandrel", "nDoZandrelZ", "nQttPlayed", "nQttPlayedZ", "nTime", "nTimeZ"}));
    // No box is marked as synced after a clear, unlike the older saves in the upgrade tests, which
    // set that mark on purpose.
    for (DataBox* box : {&data.profile, &data.store, &data.stats}) EXPECT_FALSE(box->isSynced()) << box->name();
}

// The balance falls to 300 and item 6 rises to 30 before the reset, so the 500 and the 0 at the
// end prove that the defaults came back while the id stayed.
TEST(Persistence, KeepTheServersUserIdThroughAReset) {
    SavedGame game;
    Persistence data = game.cleared();
    data.setProfile("userID", 4711);
    data.addCash(-200);
    data.getStore("6").v = 30;
    data.clear();
    game.endFrame();
    EXPECT_EQ(data.getProfile("userID"), 4711);
    EXPECT_EQ(data.getCash(), 500);
    EXPECT_EQ(data.getStore("6").v, 0);
}

TEST(Persistence, ShareEveryRecordBetweenOldAndNewObjects) {
    SavedGame game;
    Persistence old = game.cleared();
    // This reference is held while a second Persistence is made and changes the item. It works
    // only as long as the boxes keep one record for each item and do not move it.
    StoreItem& shots = old.getStore("6");
    Persistence current = game.data();
    current.getStore("6").v = 40;
    EXPECT_EQ(shots.v, 40) << "a holder sees the change at once";
    old.setProfile("isSoundActive", false);
    // Assigning to v marks nothing for saving, so the store box is saved explicitly. Closing and
    // reopening afterwards makes the next object read from the disk.
    current.store.save();
    game.endFrame();
    game.close();
    game.open();
    Persistence next = game.data();
    EXPECT_EQ(next.getStore("6").v, 40) << "written by the next save of its box, whoever made it";
    EXPECT_EQ(next.getProfile("isSoundActive"), false);
}

TEST(Persistence, LetAddCashGoBelowZero) {
    SavedGame game;
    Persistence data = game.cleared();
    data.addCash(-800);
    EXPECT_EQ(data.getCash(), -300);
    data.addCash(1300);
    EXPECT_EQ(data.getCash(), 1000);
}

TEST(Persistence, CountNothingForAStatisticNoMissionTracks) {
    SavedGame game;
    Persistence data = game.cleared();
    int calls = 0;
    // With no record to change, there is no save to wait for. The callback still has to run, or a
    // caller relying on it would hang.
    data.setStatValue("nBlackHole", 5, [&] { ++calls; });
    data.addStatValue("nBlackHoleZ", 5, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "the callback runs at once";
    EXPECT_EQ(data.getStat("nBlackHole"), nullptr);
    EXPECT_FALSE(game.boxes->hasPending());

    // The two additions give 30 + 12 = 42. Only the first brings a callback, which takes calls
    // from 2 to 3 once the frame ends.
    data.addStatValue("nTimeZ", 30, [&] { ++calls; });
    data.addStatValue("nTimeZ", 12);
    EXPECT_EQ(calls, 2) << "a tracked statistic's callback waits for the save";
    game.endFrame();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(data.getStat("nTimeZ")->v, 42);
}

TEST(Persistence, CountNewGoodsAndAssists) {
    SavedGame game;
    Persistence data = game.cleared();
    for (int id = 1; id <= 8; ++id) data.getStore(std::to_string(id)).v = 5;
    EXPECT_FALSE(data.haveAssist()) << "upgrades and consumables are no assists";
    data.setStores({});
    EXPECT_FALSE(game.boxes->hasPending()) << "an empty list saves nothing";
    // This is a copy, not a reference, so the box learns of the new values only through setStores.
    StoreItem jump = data.getStore("18");
    jump.v = 1;
    jump.n = 1;
    data.setStores({jump});
    EXPECT_TRUE(data.haveAssist());
    EXPECT_EQ(data.getStoreQttNew(), 1);
    EXPECT_EQ(storeUnlockedAt(0), 6) << "of the two free goods the later one";
    EXPECT_EQ(storeUnlockedAt(20), 10);
    EXPECT_EQ(storeUnlockedAt(3), 0);
}

TEST(Persistence, ReadTheBalanceWithoutDerivingAKey) {
    SavedGame game;
    Persistence data = game.cleared();
    // Read after the game is set up, so that the derivations made while its ciphers were built are
    // left out.
    const long before = keyDerivations.load();
    std::int64_t sum = 0;
    for (int read = 0; read < 1000; ++read) sum += data.getCash() + data.getDecryptedScore();
    // Each of the 1000 reads adds a balance of 500 and a score of 0.
    EXPECT_EQ(sum, 500'000);
    EXPECT_EQ(keyDerivations.load(), before);
    // Two pass phrases cost two derivations. Without this check the test would also pass if the
    // counter were never reached.
    const Ciphers another("another score pass", "another cash pass");
    EXPECT_EQ(keyDerivations.load(), before + 2) << "the count sees a derivation";
}

}  // namespace
}  // namespace vorlan
