/*
 * Feeds destructions to the view's score and steps time to see what the combo meter makes of them.
 * Destructions close together form a chain, which is judged only once a gap without any has
 * passed, so the tests let time run after the last one. A long enough chain adds a bonus and
 * raises both the level and the multiplier; the level then drains with time, while a fourth level
 * empties the meter and may open the bonus wave.
 */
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
    // With the 100 ms after the last destruction this leaves 400 ms of quiet, enough to end the
    // chain, so that the next call starts a new one.
    field.run(300);
}

TEST(ComboMeter, AChainOfSixOrMoreScoresItsStrength) {
    struct Case {
        int chain;
        int strength;
    };
    // Strength is the length less five, held between 0 and 5: 8 gives 3, and 14 gives 5 rather
    // than 9.
    for (const auto [length, strength] : {Case{5, 0}, {6, 1}, {8, 3}, {10, 5}, {14, 5}}) {
        EXPECT_EQ(ComboMeter::strength(length), strength) << length;
        ViewField field;
        chain(field, length);
        field.run(1000);
        // The destructions themselves are worth 0 points here, so the score is the bonus alone: a
        // chain of 8 gives 3 * 20 = 60.
        EXPECT_EQ(field.view->score(), strength * 20) << length;
        EXPECT_EQ(field.view->combo().level(), strength > 0 ? 1 : 0) << length;
        // Level and multiplier rise by one per combo however strong it was; only the bonus grows
        // with the strength.
        EXPECT_EQ(field.view->numMultiplier, strength > 0 ? 2 : 1) << length;
    }
}

TEST(ComboMeter, DestructionsFurtherApartThanTheGapMakeNoChain) {
    ViewField field;
    for (int i = 0; i < 8; ++i) {
        field.view->updateScore({0, 100, 100});
        // 250 ms is longer than the gap a chain allows, so these are eight chains of one, not one
        // chain of eight.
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
    // Six times 10 points tripled make 180, and a chain of six adds a plain 20: 200 in all. A
    // multiplied bonus would give 240.
    EXPECT_EQ(field.view->score(), 6 * 10 * 3 + 20);
}

TEST(ComboMeter, TheMultiplierStopsAtSix) {
    ViewField field;
    field.game.controller.status = STATUS_CHALLENGE;  // no bonus wave may open
    // Starting from 1, seven combos would bring the multiplier to 8 if nothing held it at 6.
    for (int combo = 0; combo < 7; ++combo) chain(field, 6);
    EXPECT_EQ(field.view->numMultiplier, 6);
    EXPECT_EQ(field.view->hud().multiplierText().text(), " x6");
}

TEST(ComboMeter, TheLevelDrainsASegmentEveryThreeSecondsAndNeverBelowNothing) {
    ViewField field;
    chain(field, 6);
    chain(field, 6);
    ASSERT_EQ(field.view->combo().level(), 2);
    // The extra 100 ms puts this reading and the next clearly past the moment a segment drains.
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
        // Three combos have brought the level to 3. The fourth chain needs no time between its
        // destructions, so all six fall in one frame and its end can be timed exactly.
        for (int i = 0; i < 6; ++i) field.view->updateScore({0, 100, 100});
        // Just long enough for the chain to end: the full meter is already emptied, but the bonus
        // wave has not opened yet. A stage shown in this interval keeps it from opening.
        field.run(200 + 1000.0 / 60);
        EXPECT_EQ(field.view->combo().level(), 0);
        if (isStageStart) field.view->showCurrentStage(1, 2, 1);
        field.run(400);
        EXPECT_EQ(field.overlay(), opens ? "Bonus" : "") << status << " " << isStageStart;
    }
}

TEST(ComboMeter, AFallDropsTheBonusWaveToComeEvenWhenTheRunGoesOnAfterAContinue) {
    // The fall comes either after the chain has ended, with the bonus wave already pending, or
    // before, while the fourth level is still to be reached.
    for (const bool isMeterFullFirst : {false, true}) {
        ViewField field;
        field.store(STORE_CONTINUE).v = 1;
        for (int combo = 0; combo < 3; ++combo) chain(field, 6);
        for (int i = 0; i < 6; ++i) field.view->updateScore({0, 100, 100});
        if (isMeterFullFirst) {
            field.run(200 + 1000.0 / 60);
            ASSERT_TRUE(field.view->combo().isBonusPending());
        } else {
            // The chain ends on the interface's clock after the fall; a freeze stretches the wait past the offer.
            field.game.trt.timeScaleAll(0.6);
        }
        field.view->doGameOver(false);
        bool opened = false;
        // Looks after every frame, because an overlay that opened briefly and was replaced would
        // be missed by a check at the end.
        const auto watch = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                field.frame();
                opened = opened || field.overlay() == "Bonus";
            }
        };
        // 45 frames are 750 ms, by which time the offer to continue must be on screen.
        watch(45);
        ASSERT_EQ(field.overlay(), "Continue") << isMeterFullFirst;
        field.game.trt.pauseAll();  // as the play scene does under every overlay
        field.run(500);
        field.game.trt.resumeAll();
        field.view->continueRun(true);
        watch(60);
        // The full meter is spent in both orders, although the wave it would have opened is
        // dropped.
        EXPECT_EQ(field.view->combo().level(), 0) << isMeterFullFirst;
        EXPECT_FALSE(opened) << isMeterFullFirst;
    }
}

TEST(ComboMeter, AFallLeavesALowerLevelToDrainAsBefore) {
    ViewField field;
    for (int combo = 0; combo < 2; ++combo) chain(field, 6);
    // At level 2 no bonus wave is due, so the fall leaves the meter visible and draining.
    field.view->doGameOver(false);
    EXPECT_TRUE(field.view->combo().bar().isVisible);
    field.run(3000);
    EXPECT_EQ(field.view->combo().level(), 1);
}

TEST(ComboMeter, ALessonScoresNothingAndMakesNoCombo) {
    // Lesson 2 gives a tutorial view. In a run, ten destructions of 50 would score 500 and make a
    // combo.
    ViewField field(2);
    chain(field, 10, 50);
    EXPECT_EQ(field.view->score(), 0);
    EXPECT_EQ(field.view->combo().level(), 0);
}

}  // namespace
}  // namespace vorlan::test
