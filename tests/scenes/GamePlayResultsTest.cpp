#include "MenuGame.h"
#include "engine/display/Text.h"
#include "lib/I18N.h"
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
    RunStats stats;
    const auto put = [&](const char* name, std::int64_t value) {
        stats[name] = std::make_shared<StatRecord>(StatRecord{.v = value});
    };
    put("nScore", 4321);
    put("nScoreBonus", bonuses[0]);
    put("nTimeBonus", bonuses[1]);
    put("nCombosBonus", bonuses[2]);
    const std::int64_t coins = (bonuses[0] + bonuses[1] + bonuses[2]) * (assist == 11 ? 2 : 1);
    field.data().addCash(coins);
    return {stats, assist};
}

/// Whether a text that reads `text` is drawn in the overlay.
bool shows(const DisplayObject& object, const std::string& text) {
    if (!object.isVisible || object.alpha <= 0) return false;
    if (const auto* shown = dynamic_cast<const Text*>(&object)) return shown->text() == text;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t k = 0; k < group->numChildren(); ++k) {
            if (shows(group->child(k), text)) return true;
        }
    }
    return false;
}

TEST(GamePlayResults, TalliesTheBonusesIntoTheBalanceAndEndsOnTheBest) {
    struct Case {
        std::array<std::int64_t, 3> bonuses;
        int assist;
        int collected;
    };
    for (const auto& [bonuses, assist, collected] :
         {Case{{25, 12, 2}, 0, 3}, Case{{0, 0, 0}, 0, 0}, Case{{10, 0, 5}, 11, 2}}) {
        MenuGame field;
        field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, bonuses, assist));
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
    const auto picture = field.folder / "caches" / "zandrel.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    ASSERT_FALSE(field.outside.opened.empty());
    EXPECT_EQ(field.outside.opened.back(), picture.string());
    ASSERT_FALSE(field.toasts.empty());
    EXPECT_NE(field.toasts.back().find("zandrel.png"), std::string::npos);
    EXPECT_TRUE(shows(field.engine.overlayLayer(), " " + formatNumber(field.data().getCash())))
        << "the share ends the tally";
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
    EXPECT_NE(std::ranges::find(field.reports, "alert " + title), field.reports.end());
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
    for (const auto& [played, isAdsOn, isAdShown] :
         {Case{5, true, true}, Case{15, true, true}, Case{5, false, false}, Case{7, true, false}}) {
        MenuGame field;
        field.data().setProfile("nPlayedCount", played);
        field.data().setProfile("ads", isAdsOn);
        field.ads.loaded.insert(AD_INTERSTITIAL);
        field.openOverlay(scene::GAME_PLAY_RESULTS, bookedRun(field, {0, 0, 0}));
        field.run(16000);
        field.tap({447, 289});  // the store corner
        field.run(1000);
        EXPECT_EQ(field.ads.shown.size(), isAdShown ? 1U : 0U) << played;
        if (isAdShown) {
            EXPECT_EQ(field.overlay(), scene::GAME_PLAY_RESULTS) << "left before the ad was closed";
            field.ads.tell("hidden", AD_INTERSTITIAL);
            field.run(1000);
        }
        EXPECT_NE(field.overlay(), scene::GAME_PLAY_RESULTS) << played;
        EXPECT_EQ(field.scene(), scene::STORE) << played;
        EXPECT_FALSE(field.game.globals_adCallbackListener) << played;
    }
}

}  // namespace
}  // namespace vorlan::test
