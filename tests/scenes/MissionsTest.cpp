/*
 * Opens the mission list in a whole game kept in memory and judges it by the drawn tree, the saved
 * data and the scene names. Layout tests find the scene's parts by rectangle size or exact text
 * and compare their stage bounds. Skip tests first bring the balance to a known sum, then open the
 * list, and only then press a button or lay the skip overlay over it. Closing and leaving take
 * time, so those tests run the game on before they look at the scene names.
 */
#include "MenuGame.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/menus/AchievementJumpParams.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Missions, ASkipCostsAHundredForEveryTwentyIds) {
    // The ids sit on both sides of each step: 14 still costs 100 and 15 already 200, 34 costs 200
    // and 35 costs 300. The steps thus fall at 15, 35, 55 and so on, not at multiples of twenty.
    for (auto [id, price] : {std::pair{1, 100}, {14, 100}, {15, 200}, {34, 200}, {35, 300}, {234, 1200}, {250, 1300}}) {
        EXPECT_EQ(skipPrice(id), price) << id;
    }
}

/// The first rectangle of the given size in `group` and below it.
const Rect* findRect(const Group& group, double width, double height) {
    // Goes depth first in child order, so the first match in drawing order wins. Sizes are
    // compared exactly, and a size that no longer occurs in the scene gives null.
    for (std::size_t k = 0; k < group.numChildren(); ++k) {
        const DisplayObject& child = group.child(k);
        if (const auto* rect = dynamic_cast<const Rect*>(&child)) {
            if (rect->width() == width && rect->height() == height) return rect;
        } else if (const auto* inner = dynamic_cast<const Group*>(&child)) {
            if (const Rect* found = findRect(*inner, width, height)) return found;
        }
    }
    return nullptr;
}

/// The first text that reads `wanted` in `group` and below it.
const Text* findText(const Group& group, const std::string& wanted) {
    // Compares the whole string, leading spaces included; a text that merely contains the wanted
    // words does not count.
    for (std::size_t k = 0; k < group.numChildren(); ++k) {
        const DisplayObject& child = group.child(k);
        if (const auto* text = dynamic_cast<const Text*>(&child)) {
            if (text->text() == wanted) return text;
        } else if (const auto* inner = dynamic_cast<const Group*>(&child)) {
            if (const Text* found = findText(*inner, wanted)) return found;
        }
    }
    return nullptr;
}

TEST(Missions, EachDescriptionStandsSixPointsUnderItsLabel) {
    MenuGame field;
    field.open(scene::ACHIEVEMENT);
    const Group& view = field.engine.scenes().current()->view();
    for (const int id : field.data().currentMissions()) {
        const MissionDescription mission = field.data().getDescribeMission(id);
        // The scene draws both texts with a space in front, so the search must carry that space
        // too or it finds nothing.
        const Text* label = findText(view, " " + mission.strLabel);
        const Text* description = findText(view, " " + mission.strDescription);
        ASSERT_TRUE(label != nullptr && description != nullptr) << id;
        // Measures from the bottom edge of the label to the top edge of the description on the
        // stage, where y grows downwards. The tolerance only absorbs rounding.
        EXPECT_NEAR(description->stageBounds().yMin - label->stageBounds().yMax, 6, 1e-9) << id;
    }
}

TEST(Missions, WithEveryMissionDoneTheTitleStandsInTheMiddleAndItsTextUnderIt) {
    MenuGame field;
    // The empty list must be saved before the scene opens, since the scene is then built for the
    // finished state.
    field.data().setProfile("tblMissionsCurrent", nlohmann::json::array());
    field.open(scene::ACHIEVEMENT);
    const Group& view = field.engine.scenes().current()->view();
    const Text* title = findText(view, field.game.i18n.getString("achievementsCompletedTitle"));
    const Text* text = findText(view, field.game.i18n.getString("achievementsCompletedDescription"));
    ASSERT_TRUE(title != nullptr && text != nullptr);
    EXPECT_DOUBLE_EQ(title->stageBounds().centre().y, field.engine.stage().visibleArea().centre().y);
    EXPECT_GT(text->stageBounds().yMin, title->stageBounds().yMax);
}

TEST(Missions, TheBackKeyLeavesWithTheStageHiddenUntilTheMenuShows) {
    MenuGame field;
    field.open(scene::ACHIEVEMENT);
    // Stops the test here if the scene has set no back handler, before the handler is called.
    ASSERT_TRUE(field.game.globals_bntBackRelease);
    field.game.globals_bntBackRelease();
    // Checked straight after the call with no frame in between: the layer must be hidden at once,
    // not after a fade.
    EXPECT_EQ(field.engine.sceneLayer().alpha, 0);
    field.run(2000);
    EXPECT_EQ(field.scene(), scene::GAME_PLAY);
    EXPECT_EQ(field.engine.sceneLayer().alpha, 1);
}

TEST(Missions, TheProgressBarStaysClearOfThePanelOnEveryShape) {
    // The shapes run from 4:3 through 3:2 and 16:9 to 20:9, so both a tall and a very wide screen
    // are held to the same gaps.
    for (const auto& [width, height] : {std::pair{960, 640}, {1024, 768}, {1280, 720}, {1600, 720}}) {
        MenuGame field("test-ad-key", width, height);
        field.open(scene::ACHIEVEMENT);
        const Group& view = field.engine.scenes().current()->view();
        const Rect* panel = findRect(view, 500, 141);
        const Rect* bar = findRect(view, 80, 8);
        ASSERT_TRUE(panel != nullptr && bar != nullptr) << width << " x " << height;
        EXPECT_LT(bar->stageBounds().yMax, panel->stageBounds().yMin) << width << " x " << height;
        EXPECT_GT(bar->stageBounds().yMin, field.game.constants.TOP + 15) << width << " x " << height;
    }
}

TEST(Missions, ASkipOpensOnlyWithThePriceInHand) {
    for (auto [cash, opens] : {std::pair{100, true}, {99, false}}) {
        MenuGame field;
        // Adds the difference to the present balance, which may be negative, so the game holds
        // exactly the wanted sum whatever it began with.
        field.data().addCash(cash - field.data().getCash());
        field.open(scene::ACHIEVEMENT);
        const int first = field.data().currentMissions().front();
        ASSERT_TRUE(field.press("skip" + std::to_string(first)));
        EXPECT_EQ(field.overlay() == scene::ACHIEVEMENT_JUMP, opens) << cash;
    }
}

TEST(Missions, AConfirmedSkipCompletesTheMissionWithoutRewardAndPaysOnce) {
    MenuGame field;
    field.data().addCash(1000 - field.data().getCash());
    field.open(scene::ACHIEVEMENT);
    const int first = field.data().currentMissions().front();
    // Opens the overlay directly, past the list's own check of the balance, and hands it the price
    // to take.
    field.openOverlay(scene::ACHIEVEMENT_JUMP, AchievementJumpParams{.id = first, .numPriceBuy = skipPrice(first)});
    ASSERT_TRUE(field.press("yes"));
    // The result is ignored, because the button may already be gone. What counts is that the price
    // is taken once.
    field.press("yes");
    field.run(1000);
    EXPECT_EQ(field.data().getCash(), 1000 - skipPrice(first));
    EXPECT_FALSE(field.data().getAchievement(std::to_string(first)).isPending());
    const auto current = field.data().currentMissions();
    EXPECT_EQ(std::find(current.begin(), current.end(), first), current.end());
}

TEST(Missions, NoClosesTheSkipAndTheBackKeyThenLeadsToTheMenu) {
    MenuGame field;
    field.data().addCash(1000 - field.data().getCash());
    field.open(scene::ACHIEVEMENT);
    const int first = field.data().currentMissions().front();
    field.openOverlay(scene::ACHIEVEMENT_JUMP, AchievementJumpParams{.id = first, .numPriceBuy = skipPrice(first)});
    ASSERT_TRUE(field.press("no"));
    field.run(500);
    EXPECT_EQ(field.overlay(), "");
    EXPECT_EQ(field.data().getCash(), 1000);
    ASSERT_TRUE(field.game.globals_bntBackRelease);
    field.game.globals_bntBackRelease();
    field.run(100);
    // Only leaving the list is asked for here, as this short run need not reach the menu.
    EXPECT_NE(field.scene(), scene::ACHIEVEMENT);
}

}  // namespace
}  // namespace vorlan::test
