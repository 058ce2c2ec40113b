/*
 * Boots the game from its loading scene twice, once with a lesson pending and once past the
 * lessons, and watches frame by frame which scenes it passes on the way to play.
 */
#include "MenuGame.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Boot, TheWayToALessonHidesTheStageThroughTheTrampolineAndTheWayToTheMenuGoesStraight) {
    // While the tutorial is pending the boot goes through the trampoline into a lesson; once it is done, straight
    // to the menu.
    for (const auto& [lesson, isThroughTrampoline] : {std::pair{1, true}, {6, false}}) {
        MenuGame field;
        field.data().setProfile("userName", "Ada");
        field.data().setProfile("nCurrentHowToPlayID", lesson);
        field.engine.scenes().gotoScene(std::string(scene::LOADING_GAME_IN));
        bool isTrampolined = false;
        // Starts true and can only be lost, so a boot that skips the trampoline passes this check;
        // isTrampolined is what proves that such frames were seen.
        bool isHiddenOnTheWay = true;
        for (int frame = 0; frame < 600 && field.scene() != scene::GAME_PLAY; ++frame) {
            field.frame();
            if (field.scene() != scene::LOADING_SCENE) continue;
            isTrampolined = true;
            isHiddenOnTheWay =
                isHiddenOnTheWay && field.engine.sceneLayer().alpha == 0 && field.engine.overlayLayer().alpha == 0;
        }
        ASSERT_EQ(field.scene(), scene::GAME_PLAY) << "lesson " << lesson;
        EXPECT_EQ(isTrampolined, isThroughTrampoline) << "lesson " << lesson;
        EXPECT_TRUE(isHiddenOnTheWay) << "lesson " << lesson;
        // Whichever way it came, the stage must be fully opaque again on arrival.
        EXPECT_EQ(field.engine.sceneLayer().alpha, 1) << "lesson " << lesson;
    }
}

}  // namespace
}  // namespace vorlan::test
