#include "OverlayField.h"
#include "vorlan/business/Obstacle.h"
#include "vorlan/entities/EntitySpawner.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// A lesson in the stand-in view, with the game's own entities.
struct Lesson : OverlayField {
    // Spawner, lesson number and status are all in place before startHowToPlay, the call that sets
    // the lesson going.
    explicit Lesson(int id) {
        game.controller.setSpawner(&spawner);
        game.controller.getData().setProfile("nCurrentHowToPlayID", id);
        game.controller.status = STATUS_MENU;
        game.controller.startHowToPlay(camera);
    }
    std::vector<Obstacle*> obstacles() {
        std::vector<Obstacle*> found;
        for (int number : {5, 6}) {
            Group& layer = camera.layer(number);
            for (std::size_t i = 0; i < layer.numChildren(); ++i) {
                // An exploding obstacle may still hang in its layer, but no longer counts as part
                // of the field.
                if (auto* obstacle = dynamic_cast<Obstacle*>(&layer.child(i)); obstacle && !obstacle->isExploding) {
                    found.push_back(obstacle);
                }
            }
        }
        return found;
    }
    void clearField() {
        // Works on a copied list, so destroying an obstacle cannot upset the walk through the
        // layers.
        for (Obstacle* obstacle : obstacles()) obstacle->destroy();
        run(2000);
    }
    int lessonSaved() { return game.controller.getData().getProfile("nCurrentHowToPlayID").get<int>(); }
    EntitySpawner spawner;
};

TEST(HowToPlay, TheFirstLessonFreezesItsBlocksUntilTheyAreSwipedAndThenLeadsToTheSecond) {
    Lesson field(1);
    EXPECT_EQ(field.game.controller.status, STATUS_HOW_TO_PLAY);
    field.run(1000);
    const auto blocks = field.obstacles();
    ASSERT_EQ(blocks.size(), 4U);
    const double x = blocks[0]->body().x;
    // The blocks stay put and deaf to touch at 2400 ms and accept it by 2600 ms.
    field.run(1400);
    EXPECT_EQ(blocks[0]->body().x, x);
    EXPECT_FALSE(blocks[0]->isTouchable);
    field.run(200);
    EXPECT_TRUE(blocks[0]->isTouchable);
    field.clearField();
    field.run(3000);
    EXPECT_EQ(field.lessonSaved(), 2);
    EXPECT_EQ(field.camera.lessonReloads, 1);
}

TEST(HowToPlay, NinetySecondsWithoutAClearFieldExplodeTheStar) {
    Lesson field(1);
    field.run(2000);
    // The limit follows the calendar, which is moved by hand: 60 seconds are too few, and 60 + 31
    // = 91 pass the ninety.
    field.calendar.seconds += 60;
    field.run(100);
    EXPECT_TRUE(field.camera.gameOvers.empty());
    field.calendar.seconds += 31;
    field.run(100);
    EXPECT_EQ(field.camera.gameOvers, std::vector<bool>{false});
    EXPECT_EQ(field.lessonSaved(), 1);
}

TEST(HowToPlay, TheLastLessonLeavesFiveChargesAndTwoHundredFiftyShotsAndOpensTheMenu) {
    Lesson field(5);
    field.store(STORE_ZANDREL).v = 1;
    field.store(STORE_SHOT).v = 3;
    field.run(3000);
    EXPECT_FALSE(field.obstacles().empty());
    // Clearing the first wave brings a second; only clearing that one too finishes the lesson.
    field.clearField();
    EXPECT_FALSE(field.obstacles().empty());
    field.clearField();
    field.run(6000);
    EXPECT_EQ(field.lessonSaved(), 6);
    EXPECT_EQ(field.store(STORE_ZANDREL).v, 5);
    EXPECT_EQ(field.store(STORE_SHOT).v, 250);
    EXPECT_EQ(field.game.controller.status, STATUS_MENU);
    // The last lesson leads to the menu, so no further lesson is loaded.
    EXPECT_EQ(field.camera.lessonReloads, 0);
}

}  // namespace
}  // namespace vorlan::test
