#include "vorlan/controller/cameras/ViewPort.h"

#include "cameras/ViewField.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/Hud.h"

#include <gtest/gtest.h>

#include <any>

namespace vorlan::test {
namespace {

// Reads the record, changes one field and writes it back, so the rest of the record keeps what it
// held.
void giveShots(Persistence& data, int shots) {
    StoreItem item = data.getStore("6");
    item.v = shots;
    data.setStore("6", item);
}

TEST(ViewPort, ATouchDestroysWhatIsUnderTheFingerBeforeTheNextFrameIsDrawn) {
    ViewField field;
    field.view->start();
    field.run(1200);
    auto& stone = field.addObstacle({300, 100});
    // The Ref has to be taken before the touch: once the stone is destroyed, the plain reference
    // may no longer be used, while the Ref can still be asked.
    const Ref<TestObstacle> held(stone);
    field.frame();
    field.touch(1, TouchPhase::BEGAN, {300, 100});
    // A single step of about 16.7 ms and a single draw: a stone that needed one more frame to go
    // would fail the check.
    field.engine.step(1000.0 / 60);
    field.engine.draw(field.canvas);
    EXPECT_FALSE(held) << "gone in the first frame drawn after the touch";
    EXPECT_EQ(field.view->score(), 10);
}

TEST(ViewPort, AFastSwipeAcrossARowTakesEveryStone) {
    ViewField field;
    field.view->start();
    field.run(1200);
    std::vector<Ref<TestObstacle>> row;
    // The stones stand at x = 100, 140 and so on up to 380. The swipe runs from 60 to 420 in one
    // MOVED event, so it starts before the first, ends past the last and reports no point between
    // them.
    for (int i = 0; i < 8; ++i) row.emplace_back(field.addObstacle({100.0 + i * 40, 200}));
    field.frame();
    field.touch(1, TouchPhase::BEGAN, {60, 200});
    field.touch(1, TouchPhase::MOVED, {420, 200});
    field.touch(1, TouchPhase::ENDED, {420, 200});
    for (const auto& stone : row) EXPECT_FALSE(stone);
}

TEST(ViewPort, ListsSkipWhatWasRemovedOrIsInABlackHole) {
    ViewField field;
    field.view->start();
    field.run(1200);
    auto& gone = field.addObstacle({100, 100});
    auto& pulled = field.addObstacle({200, 100});
    auto& kept = field.addObstacle({300, 100});
    // All three are put in the touch list by hand while they are still sound. One is removed and
    // one marked only afterwards, so the list itself has to cope with entries that went bad while
    // waiting.
    field.view->objectTouch(gone);
    field.view->objectTouch(pulled);
    field.view->objectTouch(kept);
    gone.removeSelf();
    pulled.isInBlackHole = true;
    // This touch lands away from the three stones; it only sets the list working. The kept stone
    // gets one energy hit, and the skipped entries leave the list too.
    field.touch(1, TouchPhase::BEGAN, {400, 250});
    EXPECT_TRUE(pulled.strengths.empty());
    EXPECT_EQ(kept.strengths, std::vector<double>{STRENGTH_ENERGY});
    EXPECT_TRUE(field.view->tblStashTouch.empty());
}

TEST(ViewPort, TapsSpendShotsUntilNoneAreLeft) {
    ViewField field(6, [](Persistence& data) { giveShots(data, 3); });
    field.view->start();
    field.run(1200);
    // The taps fall where the test has put no stone, and each still costs a shot: 3 becomes 2,
    // then 1, then 0.
    for (const char* left : {" :2", " :1", " :0"}) {
        field.tap({400, 60});
        field.run(400);
        EXPECT_EQ(field.view->hud().shotText().text(), left);
    }
    // With the last shot spent the view stops listening to taps, so the next tap counts only by
    // the touch it begins with.
    EXPECT_FALSE(field.view->isListeningToTaps());
    auto& stone = field.addObstacle({300, 250});
    field.tap({300, 250});
    EXPECT_EQ(stone.strengths, std::vector<double>{STRENGTH_ENERGY}) << "a plain touch, no shot";
    auto& ship = field.addObstacle({100, 250});
    ship.isTouchable = false;  // out of the energy touch's reach, as a ship still flying in
    for (int tap = 0; tap < 3; ++tap) field.tap({100, 250});
    EXPECT_TRUE(field.view->tblStashTap.empty()) << "no shot is left to empty the list";
}

// In lesson 3 the first two marks are half transparent and the third is opaque, all three 5 high;
// the two lessons to come are 3 high and faint.
TEST(ViewPort, ALessonsBarShowsFiveMarksSideBySideUpToTheCurrentLesson) {
    ViewField field(3);
    field.view->start();
    const Group* bar = field.view->lessonBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->numChildren(), 5U);
    const double heights[] = {5, 5, 5, 3, 3};
    const double alphas[] = {0.5, 0.5, 1, 0.1, 0.1};
    for (std::size_t k = 0; k < 5; ++k) {
        const DisplayObject& mark = bar->child(k);
        EXPECT_DOUBLE_EQ(mark.width(), 25) << k;
        EXPECT_DOUBLE_EQ(mark.height(), heights[k]) << k;
        EXPECT_DOUBLE_EQ(mark.alpha, alphas[k]) << k;
        // For k = 0 to 4 this gives 190, 215, 240, 265 and 290: neighbours are one mark's width of
        // 25 apart, with the middle one at 240.
        EXPECT_DOUBLE_EQ(mark.x, 240 + (double(k) - 2) * 25) << "touching its neighbours, centred";
        EXPECT_DOUBLE_EQ(mark.y, field.game.constants.TOP);
    }
}

TEST(ViewPort, ATapWithShotsLeftShootsWhatItTapped) {
    ViewField field(6, [](Persistence& data) { giveShots(data, 5); });
    field.view->start();
    field.run(1200);
    auto& stone = field.addObstacle({300, 250});
    field.tap({300, 250});
    // The list holds the shot alone, so the touch that started the tap has not added an energy hit
    // of its own.
    EXPECT_EQ(stone.strengths, std::vector<double>{STRENGTH_SHOT});
}

TEST(ViewPort, ACancelledTouchGivesTheEnergyHitThatALiftedOneLeavesToTheShot) {
    // With shots left, the touch that begins on a stone sends no energy: the stone waits in the touch list. A
    // cancelled touch is one more event of the energy touch; a lifted finger ends it, and its tap fires the shot.
    struct Case {
        TouchPhase phase;
        std::vector<double> strengths;
    };
    for (const auto& [phase, strengths] :
         {Case{TouchPhase::CANCELLED, {STRENGTH_ENERGY}}, Case{TouchPhase::ENDED, {STRENGTH_SHOT}}}) {
        // Each case gets a new field, so neither the shots left nor the hits taken carry over from
        // the case before.
        ViewField field(6, [](Persistence& data) { giveShots(data, 5); });
        field.view->start();
        field.run(1200);
        auto& stone = field.addObstacle({300, 250});
        field.touch(1, TouchPhase::BEGAN, {300, 250});
        // Proves that the hit seen below comes from the way the touch finishes and not from its
        // beginning.
        ASSERT_TRUE(stone.strengths.empty());
        field.touch(1, phase, {300, 250});
        EXPECT_EQ(stone.strengths, strengths) << (phase == TouchPhase::ENDED ? "ended" : "cancelled");
    }
}

// Without a continue the host is told of the game over and no overlay opens; with one, the overlay
// opens and the host hears nothing yet.
TEST(ViewPort, TheFatalHitEndsPlayAndOffersAContinueOrEndsTheRun) {
    for (const int continues : {0, 1}) {
        ViewField field(6, [continues](Persistence& data) {
            StoreItem item = data.getStore("8");
            item.v = continues;
            data.setStore("8", item);
        });
        field.view->start();
        field.run(1200);
        // Takes 100 from the star, the same amount a reborn star has as its full health.
        field.view->hitStar(-100, 3);
        // Checked before any time runs: play stops inside the hit itself, while the offer or the
        // end of the run follows within the next 800 ms.
        EXPECT_TRUE(field.view->isGameOver);
        EXPECT_FALSE(field.view->isListeningToTouches());
        field.run(800);
        EXPECT_EQ(field.overlay(), continues ? "Continue" : "");
        EXPECT_EQ(field.host.gameOvers, continues ? 0 : 1);
    }
}

TEST(ViewPort, TheContinueOfferIsNeverRefused) {
    ViewField field(6, [](Persistence& data) {
        StoreItem item = data.getStore("8");
        item.v = 1;
        data.setStore("8", item);
    });
    field.view->start();
    field.run(1200);
    field.view->hitStar(-100, 3);
    // The status is set directly, without a suspend being delivered, so the offer meets a paused
    // game with no pause overlay in its way.
    field.game.controller.status = STATUS_PAUSE;  // a suspend came between the hit and the offer
    field.run(800);
    EXPECT_EQ(field.overlay(), "Continue");
}

TEST(ViewPort, ASuspendBetweenTheFatalHitAndTheOfferOpensNoPause) {
    ViewField field(6, [](Persistence& data) {
        StoreItem item = data.getStore("8");
        item.v = 1;
        data.setStore("8", item);
    });
    field.view->start();
    field.run(1200);
    // This first suspend is the counterpart: it shows that the pause does open during play, so its
    // absence after the hit means something.
    field.engine.deliver(SystemInput::SUSPEND);
    ASSERT_EQ(field.overlay(), "GamePlayPause") << "during play a suspend pauses";
    field.engine.deliver(SystemInput::RESUME);
    field.engine.scenes().hideOverlay();
    field.run(100);
    field.view->hitStar(-100, 3);
    field.run(100);
    // Only 100 ms have passed since the hit, so the offer is not up yet and an overlay found here
    // could only be the pause.
    field.engine.deliver(SystemInput::SUSPEND);
    EXPECT_EQ(field.overlay(), "");
    EXPECT_EQ(field.game.TIME_PAUSED, field.calendar.seconds) << "the time away is still noted";
    field.engine.deliver(SystemInput::RESUME);
    // The suspend must not lose the pending offer; it still comes once the game has resumed.
    field.run(800);
    EXPECT_EQ(field.overlay(), "Continue");
}

TEST(ViewPort, AContinueRebirthsTheStarAndClearsTheScreen) {
    ViewField field;
    field.view->start();
    field.run(1200);
    field.view->hitStar(-100, 3);
    field.view->hide(true);  // a wave that hid the view was swept away by the offer
    field.run(800);
    // Added after the fall, so that continueRun() has a stone to clear.
    const Ref<TestObstacle> stone(field.addObstacle({100, 100}));
    field.game.trt.resumeAll();
    field.view->continueRun(true);
    EXPECT_FALSE(field.view->isGameOver);
    // The stone is gone and the view visible as soon as continueRun() returns. The star's health
    // and the touch listening are checked only after another second.
    EXPECT_FALSE(stone);
    EXPECT_TRUE(field.view->isVisible);
    field.run(1000);
    EXPECT_EQ(field.view->star().health, 100);
    EXPECT_TRUE(field.view->isListeningToTouches());
}

TEST(ViewPort, TheAssistActsBeforeTheFirstWaveletHoweverLongTheFirstFrame) {
    ViewField field;
    // Has to be set before start(), as the test wants it in force by the first wavelet.
    field.view->codAssist = STORE_MULTIPLIER2;
    field.view->start();
    // One single step of 400 ms, not many short ones: timers that fall due together in a long
    // first frame must still run with the assist ahead of the wavelet.
    field.engine.step(400);
    // The value is an optional that stays empty until a wavelet has been launched, so it is
    // asserted before it is read.
    ASSERT_TRUE(field.director.multiplierAtFirstWavelet);
    EXPECT_EQ(*field.director.multiplierAtFirstWavelet, 2);
    EXPECT_EQ(field.view->hud().multiplierText().text(), " x2");
}

TEST(ViewPort, AJumpAssistStartsTheRunAtALaterNebula) {
    ViewField field;
    field.view->codAssist = STORE_JUMP3;
    field.view->start();
    field.run(100);
    EXPECT_EQ(field.game.controller.numCurrentNebula, 3);
    EXPECT_TRUE(field.game.controller.isPassThrough);
}

// Each round is one strike: the overlay opens with the number left (2, 1, 0), is hidden, and
// untouchableEnded() then hands control back to the view.
TEST(ViewPort, TheThirdStrikeEndsTheRunAndNoneLeftIsNeverBelowNothing) {
    ViewField field;
    field.view->start();
    field.run(1200);
    for (int strike = 1; strike <= 4; ++strike) {
        // Every strike starts from the status of normal play, whatever the round before has left
        // behind.
        field.game.controller.status = STATUS_GAMEPLAY;
        field.view->untouchable(100, 100, 90, 90, 0);
        const auto& params = field.overlayParams<UntouchableParams>();
        EXPECT_EQ(params.numLeft, std::max(0, 3 - strike)) << strike;
        field.engine.scenes().hideOverlay();
        field.view->untouchableEnded();
        if (strike < 3) {
            EXPECT_EQ(field.view->hud().strikeMark(strike).frameIndex(), 2) << strike;
        }
        // The end of the run is delayed: 100 ms after the third strike the game is still on, and
        // 300 ms after it the game is over. After earlier strikes it goes on at both moments.
        field.run(100);
        EXPECT_FALSE(field.view->isGameOver) << strike;
        field.run(200);
        EXPECT_EQ(field.view->isGameOver, strike >= 3) << strike;
        if (field.view->isGameOver) break;
    }
}

TEST(ViewPort, APlanetTurnsAnUntouchableAwayWithoutAStrike) {
    ViewField field(6, [](Persistence& data) {
        StoreItem planets = data.getStore("7");
        planets.v = 1;
        data.setStore("7", planets);
    });
    field.view->start();
    field.run(1200);
    field.view->untouchable(100, 100, 90, 80, 0);
    EXPECT_EQ(field.view->untouchableStrikes(), 0);
    // The one planet in the store pays for the escape, taking its count from 1 to 0 while the
    // strikes stay at 0.
    EXPECT_EQ(field.store(STORE_PLANET).v, 0);
    const auto& params = field.overlayParams<UntouchableParams>();
    EXPECT_TRUE(params.isReflect);
    // The direction is the first point less the second: 100 - 90 = 10 across and 100 - 80 = 20
    // down.
    EXPECT_DOUBLE_EQ(params.vecDir.x, 10);
    EXPECT_DOUBLE_EQ(params.vecDir.y, 20);
}

TEST(ViewPort, TheFirstStageMovesTheStarAndShowsTheBanner) {
    ViewField field;
    field.view->start();
    field.run(1200);
    field.view->showCurrentStage(1, 1, 2);
    // The star is inactive from the call itself until its move is over, which the 1500 ms below
    // leave time for.
    EXPECT_FALSE(field.view->star().isActive);
    field.run(1500);
    EXPECT_TRUE(field.view->star().isActive);
    EXPECT_TRUE(field.director.isActiveLaunch);
    // The last argument of showCurrentStage(), 2, is the position the star is sent to on this
    // first stage.
    EXPECT_EQ(field.view->getTargetPos(), 2);
    EXPECT_EQ(field.view->hud().stageBanner().text(), "Wave 1  /  4");
    EXPECT_EQ(field.heard(SoundId::STAGE), 1);
}

TEST(ViewPort, ANewNebulaOpensItsChallengeAndPutsTheStarWhereTheLauncherChose) {
    ViewField field;
    field.view->start();
    field.track("nPerfectDefense");
    field.run(1200);
    field.view->showCurrentStage(2, 1, 3);
    field.run(600);
    EXPECT_EQ(field.overlay(), "Challenge");
    // Unlike on the first stage, the position is compared with the launcher's jumpPos and not with
    // the 3 passed in.
    EXPECT_EQ(field.view->getTargetPos(), field.director.jumpPos);
    EXPECT_EQ(field.view->getStats()["nPerfectDefense"]->v, 1);
    EXPECT_EQ(field.view->currentNebula, 2);
}

TEST(ViewPort, TheSpecialMoveClearsLayerFiveForItsScoreTimesTheMultiplier) {
    struct Case {
        int status;
        bool fires;
    };
    for (const auto [status, fires] : {Case{STATUS_GAMEPLAY, true}, {STATUS_BONUS, false}}) {
        ViewField field;
        field.view->start();
        field.run(1200);
        field.game.controller.status = status;
        field.view->numMultiplier = 2;
        std::vector<Ref<TestObstacle>> stones;
        // The second argument is the stone's score, so the three are worth 10, 11 and 12: 33
        // together, and 66 with the multiplier of 2.
        for (int i = 0; i < 3; ++i) stones.emplace_back(field.addObstacle({100.0 + i * 50, 100}, 10 + i));
        EXPECT_EQ(field.view->doZandrel(), fires) << status;
        field.run(100);
        // A refused move opens no overlay, so there are no parameters to read.
        if (!fires) continue;
        const auto& params = field.overlayParams<ZandrelParams>();
        EXPECT_EQ(params.numScore, (10 + 11 + 12) * 2);
        for (const auto& stone : stones) EXPECT_FALSE(stone);
        EXPECT_EQ(field.director.holds, 1);
    }
}

// The third argument puts the game's own launcher in place of the director, so the waves here are
// real ones.
TEST(ViewPort, ARunWithTheGamesOwnLauncherPlaysUntilTheStarFalls) {
    ViewField field(6, {}, true);
    field.view->start();
    int mostObstacles = 0;
    // The 600 seconds are simulated and only bound the loop; it stops as soon as the star falls.
    for (int second = 0; second < 600 && !field.view->isGameOver; ++second) {
        field.run(1000);
        // Sampled once a second, as the stones of one moment may be gone by the end of the run.
        mostObstacles = std::max(mostObstacles, field.view->counts.sum());
    }
    EXPECT_GT(mostObstacles, 0);
    EXPECT_EQ(field.view->stageNumber(), 1) << "the first stage's banner was shown";
    ASSERT_TRUE(field.view->isGameOver) << "nobody defends the star";
    field.run(1000);
    EXPECT_EQ(field.host.gameOvers, 1) << "no continues in a first run";
    EXPECT_TRUE(field.view->destroy());
}

TEST(ViewPort, DestroyRemovesEverythingItMade) {
    ViewField field;
    field.view->start();
    field.run(1200);
    field.addObstacle({100, 100});
    const Ref<ViewPort> view(*field.view);
    EXPECT_TRUE(field.view->destroy());
    EXPECT_FALSE(view);
    // Time and touches go on after the view is gone. A timer or listener left behind would now run
    // on destroyed objects, so getting through these lines is the check.
    field.run(100);
    field.touch(1, TouchPhase::BEGAN, {100, 100});
    field.touch(1, TouchPhase::ENDED, {100, 100});
}

}  // namespace
}  // namespace vorlan::test
