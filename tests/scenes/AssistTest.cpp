/*
 * Drives the assist picker, the overlay that lets the player take one owned assist into a run.
 * Picker stocks the store, opens the overlay with a test camera and waits for it to settle, and
 * the tests then tap, drag or press back. A choice is only provisional: after play the owned count
 * is one lower and the camera's codAssist names the assist. Leaving by back goes through the
 * loading scene and spends nothing.
 */
#include "OverlayField.h"
#include "engine/display/Sprite.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/RunOverlayParams.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// A picker opened over a run, with `owned` units of each of the given assists.
struct Picker : OverlayField {
    explicit Picker(std::initializer_list<int> items, int owned = 2) {
        // The stock is written before the overlay opens, so the picker has it from the start.
        for (int id : items) {
            store(id).k = 0;
            store(id).v = owned;
        }
        open(STATUS_ASSIST, AssistParams{&camera});
        run(1700);
    }
    /// The small icon of an assist on the shelf.
    Sprite& slotOf(int id) {
        const Frame icon = infoButtons::storeItemIcon(id);
        // The scale of 0.7 tells the shelf icon from the same picture drawn at another size.
        auto* found = findIn<Sprite>(overlay()->view(),
                                     [&](const Sprite& s) { return s.frame() == icon.number && s.xScale == 0.7; });
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    void press(const std::string& id) {
        auto* found = findIn<PushButton>(overlay()->view(), [&](const PushButton& b) { return b.id() == id; });
        ASSERT_NE(found, nullptr) << id;
        tapOn(*found);
        run(150);
    }
};

TEST(Assist, PlaySpendsOneOfTheLastChoiceOnlyAndAnswersOnce) {
    Picker field({STORE_DOUBLE_COINS, STORE_JUMP3});
    EXPECT_EQ(field.game.controller.status, STATUS_ASSIST);
    EXPECT_EQ(field.host().began, std::vector<bool>{true});
    field.tapOn(field.slotOf(STORE_DOUBLE_COINS));
    field.tapOn(field.slotOf(STORE_JUMP3));
    const auto texts = field.texts();
    // The dropped choice is back at 2 and the current one shows 1, as if already spent.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 2"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 1"), 1);
    // A copy, because the global handler may be cleared or replaced once play is pressed.
    const auto back = field.game.globals_bntBackRelease;
    field.press("assistPlay");
    field.run(200);
    field.press("assistPlay");
    back();  // a back key that was already on its way
    field.run(700);
    // Two presses of play and a late back, yet just one unit of the last choice is gone.
    EXPECT_EQ(field.store(STORE_JUMP3).v, 1);
    EXPECT_EQ(field.store(STORE_DOUBLE_COINS).v, 2);
    EXPECT_EQ(field.camera.codAssist, STORE_JUMP3);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    EXPECT_EQ(field.overlay(), nullptr);
    EXPECT_EQ(field.host().ended, std::vector<bool>{false});
    EXPECT_TRUE(field.camera.blinks.empty());
}

TEST(Assist, TakingTheChoiceBackLeavesNothingToSpend) {
    for (bool bySelectionSlot : {false, true}) {
        Picker field({STORE_MULTIPLIER2});
        field.tapOn(field.slotOf(STORE_MULTIPLIER2));
        field.run(1100);
        // With the choice made, a tap at the screen's centre hits the selection slot, and a second
        // tap on the shelf icon must undo the choice as well.
        if (bySelectionSlot) {
            field.tap({240, 160});
        } else {
            field.tapOn(field.slotOf(STORE_MULTIPLIER2));
        }
        field.run(600);
        field.press("assistPlay");
        field.run(700);
        EXPECT_EQ(field.store(STORE_MULTIPLIER2).v, 2) << bySelectionSlot;
        EXPECT_EQ(field.camera.codAssist, 0) << bySelectionSlot;
    }
}

TEST(Assist, BackReturnsToTheMenuWithNothingSpent) {
    Picker field({STORE_HALF_PLANET});
    field.tapOn(field.slotOf(STORE_HALF_PLANET));
    ASSERT_TRUE(field.game.globals_bntBackRelease);
    field.game.globals_bntBackRelease();
    field.run(1000);
    EXPECT_EQ(field.camera.blinks, std::vector<bool>{true});
    EXPECT_EQ(field.store(STORE_HALF_PLANET).v, 2);
    EXPECT_EQ(field.camera.codAssist, 0);
    // The trampoline is the scene before the current one, so the menu was reached through it.
    EXPECT_EQ(field.engine.scenes().previousName(), scene::LOADING_SCENE);
    EXPECT_TRUE(field.host().began.empty());
    EXPECT_FALSE(field.game.globals_bntBackRelease);
}

TEST(Assist, AbandoningMakesTheStageTransparentBeforeTheTrampoline) {
    Picker field({STORE_HALF_PLANET});
    field.press("assistBack");
    // Stops on the first frame that shows the loading scene, since a fixed wait could run past it
    // and miss the alpha it starts with.
    for (int frame = 0; frame < 120 && field.engine.scenes().current()->name() != scene::LOADING_SCENE; ++frame) {
        field.frame();
    }
    ASSERT_EQ(field.engine.scenes().current()->name(), scene::LOADING_SCENE);
    EXPECT_EQ(field.engine.sceneLayer().alpha, 0);
    EXPECT_EQ(field.engine.overlayLayer().alpha, 0);
}

TEST(Assist, SlotsStandARockFaceApartLessEightPoints) {
    Picker field({STORE_DOUBLE_COINS, STORE_HALF_PLANET, STORE_JUMP3});
    const double first = field.slotOf(STORE_DOUBLE_COINS).stageBounds().centre().x;
    const double second = field.slotOf(STORE_HALF_PLANET).stageBounds().centre().x;
    const double third = field.slotOf(STORE_JUMP3).stageBounds().centre().x;
    // The rock face is 56 points wide.
    EXPECT_NEAR(second - first, 48, 1e-6);
    // The second gap must be the same 48, which is 56 less 8, so the step holds along the row.
    EXPECT_NEAR(third - second, 48, 1e-6);
}

TEST(Assist, OnARowThatCannotScrollAFingerThatMovesStillChooses) {
    Picker field({STORE_MULTIPLIER2});
    const Point from = field.slotOf(STORE_MULTIPLIER2).stageBounds().centre();
    // The input is given in device coordinates, which are twice the stage points here.
    field.engine.deliver(PointerInput{0, TouchPhase::BEGAN, {from.x * 2, from.y * 2}});
    field.engine.deliver(PointerInput{0, TouchPhase::MOVED, {(from.x + 15) * 2, from.y * 2}});
    field.engine.deliver(PointerInput{0, TouchPhase::ENDED, {(from.x + 15) * 2, from.y * 2}});
    field.run(600);
    field.press("assistPlay");
    field.run(700);
    EXPECT_EQ(field.camera.codAssist, STORE_MULTIPLIER2);
}

TEST(Assist, AShelfWiderThanTheScreenIsDraggedToItsLastAssist) {
    Picker field({9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 1);
    Sprite& last = field.slotOf(STORE_JUMP5);
    // The drag proves something only if the last assist starts beyond the right edge.
    EXPECT_GT(last.stageBounds().xMax, field.game.constants.RIGHT);
    const Point from = field.slotOf(9).stageBounds().centre();
    field.engine.deliver(PointerInput{0, TouchPhase::BEGAN, {from.x * 2, from.y * 2}});
    for (int step = 1; step <= 20; ++step) {
        // Twenty steps of 10 points move the finger 200 points to the left.
        field.engine.deliver(PointerInput{0, TouchPhase::MOVED, {(from.x - 10 * step) * 2, from.y * 2}});
    }
    field.engine.deliver(PointerInput{0, TouchPhase::ENDED, {(from.x - 200) * 2, from.y * 2}});
    field.frame();
    EXPECT_LE(last.stageBounds().xMax, 480);
    // The drag began on assist 9, and that must not hand it to the run.
    EXPECT_EQ(field.camera.codAssist, 0);
    field.tapOn(last);
    field.press("assistPlay");
    field.run(700);
    EXPECT_EQ(field.camera.codAssist, STORE_JUMP5);
    EXPECT_EQ(field.store(STORE_JUMP5).v, 0);
}

}  // namespace
}  // namespace vorlan::test
