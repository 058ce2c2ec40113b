/*
 * Opens the results overlay for made-up runs and follows the tally of bonuses into the coin
 * balance, the sharing of a picture and the way out past an ad. bookedRun pays the coins before
 * the overlay exists, so the final balance on screen can be compared with the stored cash. Most
 * checks search the overlay's display tree for the exact text a player would read, using the
 * helpers shows and holderOf. Time passes only through the fixture's frames, so the order and
 * length of the runs decide which stage of the tally is seen.
 */
#include "MenuGame.h"
#include "OverlayField.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "lib/I18N.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/Util.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace vorlan::test {
namespace {

/// The results of a run with these bonuses, booked as the accounting books them: the coins are already paid.
GamePlayResultsParams bookedRun(MenuGame& field, std::array<std::int64_t, 3> bonuses, int assist = 0) {
    // The score is recorded but earns no coins; only the three bonuses do.
    RunStats stats;
    const auto put = [&](const char* name, std::int64_t value) {
        stats[name] = std::make_shared<StatRecord>(StatRecord{.v = value});
    };
    put("nScore", 4321);
    put("nScoreBonus", bonuses[0]);
    put("nTimeBonus", bonuses[1]);
    put("nCombosBonus", bonuses[2]);
    // Assist 11 doubles the payment: bonuses of 10, 0 and 5 pay 15 coins without it and 30 with
    // it.
    const std::int64_t coins = (bonuses[0] + bonuses[1] + bonuses[2]) * (assist == 11 ? 2 : 1);
    field.data().addCash(coins);
    return {stats, assist};
}

/// Whether a text that reads `text` is drawn in the overlay.
bool shows(const DisplayObject& object, const std::string& text) {
    // A hidden or fully transparent group ends the search of its whole branch, so a text counts
    // only if each group between it and the starting object is showing too.
    if (!object.isVisible || object.alpha <= 0) return false;
    if (const auto* shown = dynamic_cast<const Text*>(&object)) return shown->text() == text;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t k = 0; k < group->numChildren(); ++k) {
            if (shows(group->child(k), text)) return true;
        }
    }
    return false;
}

/// The group that holds a text reading `text`, or null.
Group* holderOf(Group& group, const std::string& text) {
    // Searches depth first and returns the direct parent of the first match. Unlike shows, it
    // ignores visibility, which lets a test get hold of a row before it has faded in.
    for (std::size_t k = 0; k < group.numChildren(); ++k) {
        DisplayObject& child = group.child(k);
        if (const auto* shown = dynamic_cast<const Text*>(&child); shown && shown->text() == text) return &group;
        if (auto* inner = dynamic_cast<Group*>(&child)) {
            if (Group* found = holderOf(*inner, text)) return found;
        }
    }
    return nullptr;
}

TEST(GamePlayResults, TalliesTheBonusesIntoTheBalanceAndEndsOnTheBest) {
    struct Case {
        std::array<std::int64_t, 3> bonuses;
        int assist;
        int collected;
    };
    // The expected count is that of the bonuses above zero, as a zero bonus makes no sound: 25, 12
    // and 2 give three, 10, 0 and 5 give two.
    for (const auto& [bonuses, assist, collected] :
         {Case{{25, 12, 2}, 0, 3}, Case{{0, 0, 0}, 0, 0}, Case{{10, 0, 5}, 11, 2}}) {
        MenuGame field;
        field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, bonuses, assist));
        // Long enough for the tally to run to its end without a touch.
        field.run(16000);
        Group& layer = field.engine.overlayLayer();
        EXPECT_TRUE(shows(layer, " " + formatNumber(field.data().getCash()))) << bonuses[0];
        EXPECT_TRUE(shows(
            layer, field.game.i18n.getString("bestFrontend") + " :" + formatNumber(field.data().getDecryptedScore())))
            << bonuses[0];
        EXPECT_EQ(field.count(SoundId::BONUS_COLLECTED), collected) << bonuses[0];
        EXPECT_EQ(field.count(SoundId::GAMEOVER), 1) << bonuses[0];
        EXPECT_EQ(field.game.controller.getStatus(), STATUS_RESULTS);
    }
}

TEST(GamePlayResults, ATouchEndsTheTallyAtItsFinalState) {
    MenuGame field;
    field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {40, 30, 20}));
    field.run(1500);
    field.tap({240, 160});
    field.run(400);
    Group& layer = field.engine.overlayLayer();
    EXPECT_TRUE(shows(layer, " " + formatNumber(field.data().getCash())));
    // Noted after the touch has taken effect; a tally still running would raise the count during
    // the next ten seconds.
    const int collected = field.count(SoundId::BONUS_COLLECTED);
    field.run(10000);
    EXPECT_EQ(field.count(SoundId::BONUS_COLLECTED), collected) << "the tally went on after the touch";
}

TEST(GamePlayResults, SharesAPictureOfTheResultFromTheCachesFolder) {
    MenuGame field;
    field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {4, 0, 0}));
    field.run(2000);
    ASSERT_TRUE(field.press("share"));
    field.run(700);
    ASSERT_TRUE(field.press("twitter"));
    // The caches folder is the one MenuGame hands to the game as its cacheDir.
    const auto picture = field.folder / "caches" / "zandrel.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    ASSERT_FALSE(field.outside.opened.empty());
    EXPECT_EQ(field.outside.opened.back(), picture.string());
    ASSERT_FALSE(field.toasts.empty());
    EXPECT_NE(field.toasts.back().find("zandrel.png"), std::string::npos);
    EXPECT_TRUE(shows(field.engine.overlayLayer(), " " + formatNumber(field.data().getCash())))
        << "the share ends the tally";
}

TEST(GamePlayResults, TheCoinsRowWaitsForTheScoreToZoomInFirst) {
    MenuGame field;
    // Opened by hand because openOverlay would already run 1000 ms, and the times below count from
    // the moment the overlay appears.
    field.engine.scenes().gotoScene("Ground");
    field.engine.scenes().showOverlay(std::string(scene::GAME_PLAY_RESULTS), true, SceneEffect::NONE, 0ms,
                                      bookedRun(field, {40, 30, 20}));
    Group* coinsRow = holderOf(field.engine.overlayLayer(), field.game.i18n.getString("coins"));
    ASSERT_NE(coinsRow, nullptr);
    // The score zooms for 400 ms, the row waits 1000 ms and then fades in over 300 ms.
    field.run(1350);
    EXPECT_EQ(coinsRow->alpha, 0);
    field.run(200);
    EXPECT_GT(coinsRow->alpha, 0);
    EXPECT_LT(coinsRow->alpha, 1);
    field.run(200);
    EXPECT_EQ(coinsRow->alpha, 1);
}

TEST(GamePlayResults, TheFlyingCoinsPassBehindTheCoinBox) {
    MenuGame field;
    // Brings the balance to exactly 1000 whatever the player started with, so that the box can be
    // found by its text.
    field.data().addCash(1000 - field.data().getCash());
    field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {40, 30, 20}));
    Group& view = field.engine.scenes().overlay()->view();
    // Children are drawn in order, so a lower index lies behind a higher one.
    const auto indexOf = [&view](const Group* group) {
        for (std::size_t k = 0; k < view.numChildren(); ++k) {
            if (&view.child(k) == group) return k;
        }
        return view.numChildren();
    };
    // The flying coins are told from other groups by having exactly four children and a coin among
    // them.
    const auto* coins = findIn<Group>(view, [](const Group& group) {
        return group.numChildren() == 4 && findIn<Sprite>(group, [](const Sprite& coin) {
                                               return coin.frame() == infoUtilUi::COIN.number;
                                           }) != nullptr;
    });
    // The run has already paid its 90 coins, making 1090, but the box still shows the old balance
    // until the tally reaches it.
    const Group* box = holderOf(view, " 1,000");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_LT(indexOf(coins), indexOf(box));
}

TEST(GamePlayResults, AShareAsTheCoinsRowFadesOutPhotographsTheFinalState) {
    MenuGame field;
    field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {4, 0, 0}));
    Group& layer = field.engine.overlayLayer();
    Group* coinsRow = holderOf(layer, field.game.i18n.getString("coins"));
    ASSERT_NE(coinsRow, nullptr);
    field.run(2000);
    ASSERT_TRUE(field.press("share"));
    field.run(700);
    // The balance has been counted and the skip area is gone; the row is on its way out.
    for (int frame = 0; frame < 1200 && coinsRow->alpha > 0.8; ++frame) field.frame();
    ASSERT_LT(coinsRow->alpha, 0.8);
    RockButton* twitter = field.button("twitter");
    ASSERT_NE(twitter, nullptr);
    // Tapped directly and followed by only 120 ms instead of the 400 ms that press runs, which
    // leaves the fade and whatever follows it less time to finish unaided.
    field.tap(twitter->toStage({0, 0}));
    field.run(120);
    ASSERT_FALSE(field.outside.opened.empty());
    EXPECT_FALSE(shows(layer, field.game.i18n.getString("coins")));
    const std::string bestLine =
        field.game.i18n.getString("bestFrontend") + " :" + formatNumber(field.data().getDecryptedScore());
    const auto* best = findIn<Text>(layer, [&](const Text& text) { return text.text() == bestLine; });
    const auto* score = findIn<Text>(layer, [](const Text& text) { return text.text() == " 4,321"; });
    ASSERT_NE(best, nullptr);
    ASSERT_NE(score, nullptr);
    // Full alpha and a scale of 0.5 are the resting values; a picture taken halfway would catch
    // the best line or the score still on its way to them.
    EXPECT_EQ(best->alpha, 1);
    EXPECT_EQ(score->xScale, 0.5);
}

TEST(GamePlayResults, AServiceThatCannotBeSharedToGetsTheAlertAndNothingIsSaved) {
    MenuGame field;
    field.outside.unshared.insert("facebook");
    field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {4, 0, 0}));
    field.run(2000);
    ASSERT_TRUE(field.press("share"));
    field.run(700);
    ASSERT_TRUE(field.press("facebook"));
    EXPECT_FALSE(std::filesystem::exists(field.folder / "caches" / "zandrel.png"));
    EXPECT_TRUE(field.outside.opened.empty());
    const std::string title = I18N::fill(field.game.i18n.getString("shareErrorTitle"), "xxx", "facebook");
    // The fixture's reporter stores the kind, a space and the text, hence the prefix. The title is
    // the translated pattern with xxx replaced by the service.
    EXPECT_NE(std::ranges::find(field.reports, "alert " + title), field.reports.end());
    // The best line comes last in the tally, so its absence shows that the refusal did not skip to
    // the end.
    EXPECT_FALSE(shows(field.engine.overlayLayer(), field.game.i18n.getString("bestFrontend") + " :" +
                                                        formatNumber(field.data().getDecryptedScore())))
        << "a refused share leaves the tally running";
}

TEST(GamePlayResults, LeavesThroughAnInterstitialOnEveryFifthGameWithAdsOn) {
    struct Case {
        int played;
        bool isAdsOn;
        bool isAdShown;
    };
    // Games 5 and 15 bring the ad, 7 does not, and 5 with ads turned off does not either.
    for (const auto& [played, isAdsOn, isAdShown] :
         {Case{5, true, true}, Case{15, true, true}, Case{5, false, false}, Case{7, true, false}}) {
        MenuGame field;
        field.data().setProfile("nPlayedCount", played);
        field.data().setProfile("ads", isAdsOn);
        // An interstitial stands ready in every case, so a missing one comes from the rule and not
        // from an empty stock.
        field.ads.loaded.insert(AD_INTERSTITIAL);
        field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {0, 0, 0}));
        field.run(16000);
        field.tap({447, 289});  // the store corner
        field.run(1000);
        EXPECT_EQ(field.ads.shown.size(), isAdShown ? 1U : 0U) << played;
        if (isAdShown) {
            EXPECT_EQ(field.overlay(), scene::GAME_PLAY_RESULTS) << "left before the ad was closed";
            // The results stay up until the ad reports that it was hidden; only then does the game
            // go on to the store.
            field.ads.tell("hidden", AD_INTERSTITIAL);
            field.run(1000);
        }
        EXPECT_NE(field.overlay(), scene::GAME_PLAY_RESULTS) << played;
        EXPECT_EQ(field.scene(), scene::STORE) << played;
        // The listener has to be gone after leaving, or a later ad event would still reach this
        // overlay's callback.
        EXPECT_FALSE(field.game.globals_adCallbackListener) << played;
    }
}

}  // namespace
}  // namespace vorlan::test
