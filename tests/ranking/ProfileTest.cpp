/*
 * Opens the profile overlay over the ranking screen, with an HTTP object that records posts, and
 * checks what confirming does. A changed name or country is saved, clears isSyncProfile and enters
 * the ranking again, whose latest post must carry the new value; an unchanged profile just closes
 * the overlay. ProfileOverRanking brings the game to the open overlay, and the tests go on with
 * taps at stage coordinates, so the runs between taps must be long enough for the screen to take
 * them.
 */
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "ranking/RankingGame.h"
#include "support/FakeDevices.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan::test {
namespace {

/// Middle of the screen, where the name field stands, and the country block under it.
constexpr Point NAME_FIELD{240, 160};
constexpr Point COUNTRY_BLOCK{240, 225};
// Distance from one row of the open country list to the next. A tap at 160 + 28 = 188 picks the
// row after the player's PT, which is PR.
constexpr double COUNTRY_ROW = 28;

/// The ranking screen of a synchronised player, with the profile overlay open over it.
struct ProfileOverRanking {
    ProfileOverRanking() {
        // Set before the screen opens, so a false flag found later can come only from the change
        // under test.
        game.data().setProfile("isSyncProfile", true);
        game.openRanking(2);
        game.run(1500);
        EXPECT_TRUE(game.press("profile"));
        // Its confirm button answers once it has slid into its corner.
        game.run(1000);
        EXPECT_EQ(game.overlay(), "Profile");
    }

    // Members are initialised in this order, and game is built from http, so http has to come
    // first.
    SilentHttp http;
    RankingGame game{http, "https://ranking.test"};
};

TEST(ProfileOverRanking, AChangeReentersTheRankingAndTheNextQueryPostsIt) {
    struct Case {
        const char* what;
        std::function<void(RankingGame&)> change;
        const char* key;
        nlohmann::json saved;
        // Ends with an ampersand so that a value with anything after it doesn't match.
        std::string posted;
    };
    for (const auto& [what, change, key, saved, posted] : {
             Case{"a longer name",
                  [](RankingGame& game) {
                      game.tap(NAME_FIELD);
                      // The exclamation mark is not taken into the name: the saved text ends in
                      // Zed, and the post writes its spaces as plus signs.
                      game.engine.deliver(TextInput{" Zed!"});
                  },
                  "userName", "Ada Lima Zed", "n=Ada+Lima+Zed&"},
             Case{"the next country",
                  [](RankingGame& game) {
                      game.tap(COUNTRY_BLOCK);
                      game.run(100);
                      game.tap({NAME_FIELD.x, NAME_FIELD.y + COUNTRY_ROW});
                      game.run(600);
                  },
                  "country", "PR", "c=PR&"},
         }) {
        ProfileOverRanking open;
        RankingGame& game = open.game;
        change(game);
        ASSERT_TRUE(game.press("confirm")) << what;
        EXPECT_EQ(game.profile(key), saved) << what;
        EXPECT_EQ(game.profile("isSyncProfile"), false) << what;
        game.run(3000);
        EXPECT_EQ(game.scene(), "Ranking") << what;
        EXPECT_EQ(game.overlay(), "") << what;
        ASSERT_FALSE(open.http.posted.empty()) << what;
        EXPECT_NE(open.http.posted.back().body.find(posted), std::string::npos)
            << what << ": " << open.http.posted.back().body;
    }
}

TEST(ProfileOverRanking, TheCountryListsScrollBarStandsFivePointsInsideTheRightSafeLine) {
    ProfileOverRanking open;
    RankingGame& game = open.game;
    game.tap(COUNTRY_BLOCK);
    game.run(2000);
    const Rect* bar = game.scrollBar();
    ASSERT_NE(bar, nullptr);
    const Bounds at = bar->stageBounds();
    const Bounds visible = game.engine.stage().visibleArea();
    EXPECT_EQ(bar->alpha, 1);
    EXPECT_GT(at.height(), 0);
    EXPECT_DOUBLE_EQ(at.xMax, game.game.constants.RIGHT - 5);
    EXPECT_GE(at.yMin, visible.yMin);
    EXPECT_LE(at.yMax, visible.yMax);
}

TEST(ProfileOverRanking, AnUnchangedConfirmOnlyClosesAndTheBackKeyThenLeadsToTheMenu) {
    struct Case {
        const char* what;
        std::function<void(RankingGame&)> before;
    };
    for (const auto& [what, before] : {
             Case{"nothing touched", [](RankingGame&) {}},
             Case{"a country tapped just before",
                  [](RankingGame& game) {
                      game.tap(COUNTRY_BLOCK);
                      game.run(100);
                      game.tap({NAME_FIELD.x, NAME_FIELD.y + COUNTRY_ROW});
                      // Too short for the tapped country to be taken. The test of changes waits
                      // 600 after the same tap and gets PR; here the profile must still say PT.
                      game.run(200);
                  }},
         }) {
        ProfileOverRanking open;
        RankingGame& game = open.game;
        // Opening the ranking may already have posted, so the later check compares with this count
        // and not with zero.
        const std::size_t posts = open.http.posted.size();
        before(game);
        game.game.globals_bntBackRelease();  // the back key confirms
        game.run(1000);
        EXPECT_EQ(game.overlay(), "") << what;
        EXPECT_EQ(game.scene(), "Ranking") << what;
        EXPECT_EQ(game.profile("country"), "PT") << what;
        EXPECT_EQ(game.profile("isSyncProfile"), true) << what;
        EXPECT_EQ(open.http.posted.size(), posts) << what << ": the list is not asked for again";
        // The overlay and the screen under it use the same slot for the back key. Once the overlay
        // has closed, the slot must be filled again, or the call below would have nothing to run.
        ASSERT_TRUE(game.game.globals_bntBackRelease) << what;
        game.game.globals_bntBackRelease();
        game.run(1500);
        EXPECT_EQ(game.scene(), "GamePlay") << what;
        EXPECT_EQ(game.game.controller.getStatus(), STATUS_MENU) << what;
    }
}

}  // namespace
}  // namespace vorlan::test
