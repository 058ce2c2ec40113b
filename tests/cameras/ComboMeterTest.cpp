#include "vorlan/controller/cameras/ComboMeter.h"

#include "cameras/ViewField.h"
#include "vorlan/controller/cameras/Hud.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// `count` destructions of `points` each, 100 ms apart, and the chain's end.
void chain(ViewField& field, int count, int points = 0) {
    for (int i = 0; i < count; ++i) {
        field.view->updateScore({points, 100, 100});
        field.run(100);
    }
    field.run(300);
}

TEST(ComboMeter, AChainOfSixOrMoreScoresItsStrength) {
    struct Case {
        int chain;
        int strength;
    };
    for (const auto [length, strength] : {Case{5, 0}, {6, 1}, {8, 3}, {10, 5}, {14, 5}}) {
        EXPECT_EQ(ComboMeter::strength(length), strength) << length;
        ViewField field;
        chain(field, length);
        field.run(1000);
        EXPECT_EQ(field.view->score(), strength * 20) << length;
        EXPECT_EQ(field.view->combo().level(), strength > 0 ? 1 : 0) << length;
        EXPECT_EQ(field.view->numMultiplier, strength > 0 ? 2 : 1) << length;
    }
}

TEST(ComboMeter, DestructionsFurtherApartThanTheGapMakeNoChain) {
    ViewField field;
    for (int i = 0; i < 8; ++i) {
        field.view->updateScore({0, 100, 100});
        field.run(250);
    }
    EXPECT_EQ(field.view->combo().level(), 0);
    EXPECT_EQ(field.view->numMultiplier, 1);
}

TEST(ComboMeter, PointsAreMultipliedButTheComboBonusIsNot) {
    ViewField field;
    field.view->numMultiplier = 3;
    chain(field, 6, 10);
    field.run(1000);
    EXPECT_EQ(field.view->score(), 6 * 10 * 3 + 20);
}

TEST(ComboMeter, TheMultiplierStopsAtSix) {
    ViewField field;
    field.game.controller.status = STATUS_CHALLENGE;  // no bonus wave may open
    for (int combo = 0; combo < 7; ++combo) chain(field, 6);
    EXPECT_EQ(field.view->numMultiplier, 6);
    EXPECT_EQ(field.view->hud().multiplierText().text(), " x6");
}

TEST(ComboMeter, TheLevelDrainsASegmentEveryThreeSecondsAndNeverBelowNothing) {
    ViewField field;
    chain(field, 6);
    chain(field, 6);
    ASSERT_EQ(field.view->combo().level(), 2);
    field.run(3100);
    EXPECT_EQ(field.view->combo().level(), 1);
    field.run(3000);
    EXPECT_EQ(field.view->combo().level(), 0);
    field.run(20000);
    EXPECT_EQ(field.view->combo().level(), 0);
    EXPECT_FALSE(field.view->combo().bar().isVisible);
    EXPECT_EQ(field.view->numMultiplier, 3) << "only a hit or a strike takes the multiplier back";
}

TEST(ComboMeter, TheFourthLevelOpensTheBonusWaveOnlyWhenItMayFollow) {
    struct Case {
        int status;
        bool isStageStart;
        bool opens;
    };
    for (const auto [status, isStageStart, opens] :
         {Case{STATUS_GAMEPLAY, false, true}, {STATUS_GAMEPLAY, true, false}, {STATUS_CHALLENGE, false, false}}) {
        ViewField field;
        field.game.controller.status = status;
        for (int combo = 0; combo < 3; ++combo) chain(field, 6);
        for (int i = 0; i < 6; ++i) field.view->updateScore({0, 100, 100});
        field.run(200 + 1000.0 / 60);
        EXPECT_EQ(field.view->combo().level(), 0);
        if (isStageStart) field.view->showCurrentStage(1, 2, 1);
        field.run(400);
        EXPECT_EQ(field.overlay(), opens ? "Bonus" : "") << status << " " << isStageStart;
    }
}

TEST(ComboMeter, TheFourthLevelReachedAfterTheFatalHitOpensNoBonusWave) {
    ViewField field;
    field.store(STORE_CONTINUE).v = 1;
    for (int combo = 0; combo < 3; ++combo) chain(field, 6);
    for (int i = 0; i < 6; ++i) field.view->updateScore({0, 100, 100});
    // The chain ends on the interface's clock, after the star has fallen and play has stopped.
    field.view->doGameOver(false);
    bool opened = false;
    for (int frame = 0; frame < 90; ++frame) {
        field.frame();
        opened = opened || field.overlay() == "Bonus";
    }
    EXPECT_EQ(field.view->combo().level(), 0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(field.overlay(), "Continue");
}

TEST(ComboMeter, ALessonScoresNothingAndMakesNoCombo) {
    ViewField field(2);
    chain(field, 10, 50);
    EXPECT_EQ(field.view->score(), 0);
    EXPECT_EQ(field.view->combo().level(), 0);
}

}  // namespace
}  // namespace vorlan::test
