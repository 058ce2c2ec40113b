/*
 * Plays the yes, no and back answers of the quit and reset questions through MenuGame and checks
 * what becomes of the overlay, the scene and the player's data. Each test opens its question with
 * openOverlay, answers it, and then reads the state back through the fixture.
 */
#include "MenuGame.h"
#include "vorlan/business/Status.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Quit, YesSavesWhatWaitsAndClosesTheGame) {
    MenuGame field;
    bool closed = false;
    bool wasSaved = false;
    field.engine.onSystem(field.lifetime, [&](SystemInput event) {
        if (event == SystemInput::CLOSE) {
            closed = true;
            // Read inside the CLOSE handler because press goes on running frames after the tap, so
            // a later check could not tell a save made before the close from one made after it.
            wasSaved = !field.boxes.hasPending();
        }
    });
    field.openOverlay(scene::QUIT);
    field.game.globals_bntBackRelease();
    field.run(100);
    EXPECT_EQ(field.overlay(), scene::QUIT) << "the back key does nothing while the question is up";
    // Changed just before the answer, so that there is something new to save.
    field.data().addCash(7);
    ASSERT_TRUE(field.press("yes"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(wasSaved);
}

TEST(Quit, NoClosesTheQuestion) {
    MenuGame field;
    field.openOverlay(scene::QUIT);
    ASSERT_TRUE(field.press("no"));
    field.run(300);
    EXPECT_EQ(field.overlay(), "");
}

TEST(Reset, NoAndBackReturnToTheOptionsWithNothingChanged) {
    for (bool byKey : {false, true}) {
        MenuGame field;
        field.data().addCash(500);
        // Read back instead of assuming 500, since the player may start with coins.
        const auto cash = field.data().getCash();
        field.openOverlay(scene::RESET);
        if (byKey) {
            field.game.globals_bntBackRelease();
            field.run(100);
        } else {
            ASSERT_TRUE(field.press("no"));
        }
        EXPECT_EQ(field.overlay(), scene::OPTIONS) << byKey;
        EXPECT_EQ(field.data().getCash(), cash) << byKey;
    }
}

TEST(Reset, YesWipesTheSavedDataAndLeavesForTheBootScene) {
    MenuGame field;
    field.data().addCash(500);
    field.data().setProfile("userName", "Ada");
    // Taken before the wipe, as the ID has to outlive it.
    const auto userId = field.data().getProfile("userID");
    field.openOverlay(scene::RESET);
    ASSERT_TRUE(field.press("yes"));
    EXPECT_EQ(field.data().getProfile("userName"), "");
    EXPECT_EQ(field.data().getProfile("userID"), userId);
    EXPECT_EQ(field.scene(), scene::LOADING_GAME_IN);
}

}  // namespace
}  // namespace vorlan::test
