/*
 * Checks how the score is written, kept from going negative and shown as a record. The record
 * tests step frame by frame or wait, because the change of style and the slide onto the screen
 * take place over time.
 */
#include "vorlan/controller/cameras/Hud.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Hud, WritesTheScoreWithThousandsApartAndReadsItBack) {
    struct Case {
        std::int64_t score;
        const char* text;
    };
    // The leading space belongs to the text, and reading has to skip it along with the commas.
    for (const auto [score, text] :
         {Case{0, " 0"}, {999, " 999"}, {1000, " 1,000"}, {123456, " 123,456"}, {1234567, " 1,234,567"}}) {
        EXPECT_EQ(Hud::formatScore(score), text);
        EXPECT_EQ(Hud::readScore(text), score);
    }
}

TEST(Hud, AScoreNeverFallsBelowNothing) {
    ViewField field;
    field.view->addScore(40);
    field.view->addScore(-100);
    EXPECT_EQ(field.view->score(), 0);
    EXPECT_EQ(field.view->txtScore().text(), " 0");
}

TEST(Hud, TheRecordPlaysOncePerRunAndNeverInALesson) {
    // Lesson 6 gives a run and lesson 2 a tutorial. With fresh saved data the first 10 points
    // already beat the record, so the second 10 must not sound again.
    for (const int lesson : {6, 2}) {
        ViewField field(lesson);
        field.view->addScore(10);
        field.run(2000);
        field.view->addScore(10);
        field.run(2000);
        EXPECT_EQ(field.heard(SoundId::RECORD), lesson == 6 ? 1 : 0) << lesson;
        EXPECT_EQ(field.view->txtScore().text(), " 20");
        EXPECT_EQ(field.view->txtScore().style().size, lesson == 6 ? 32 : 26);
    }
}

TEST(Hud, TheRecordScoreComesInFromJustLeftOfTheScreenOnEveryShape) {
    // The shapes are 4:3, 3:2 and 20:9, whose visible areas begin at different left edges.
    for (const auto& screen : {std::pair{1024, 768}, std::pair{960, 640}, std::pair{1600, 720}}) {
        ViewField field(6, {}, false, screen);
        field.view->addScore(10);
        while (field.view->txtScore().style().size != 32) field.frame();
        // The loop above stops at the first frame with the larger size, so the text is caught at
        // its starting point, its right edge on the visible left edge.
        const Text& record = field.view->txtScore();
        const Bounds visible = field.engine.stage().visibleArea();
        EXPECT_DOUBLE_EQ(record.x + record.width(), visible.xMin) << screen.first << "x" << screen.second;
        EXPECT_DOUBLE_EQ(record.y, field.game.constants.BOTTOM);
        field.run(1100);
        EXPECT_DOUBLE_EQ(record.x, field.game.constants.LEFT);
    }
}

}  // namespace
}  // namespace vorlan::test
