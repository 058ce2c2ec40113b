/*
 * Plays the bonus wave, in which obstacles fly in and each opens a short window for a tap while
 * the game clock is slowed. A time scale below 1 is therefore the sign, used throughout, that a
 * window is open. A hit scores by reaction time and a miss ends the wave, which hands its total to
 * the camera and shows the run's view again. Some tests use ViewField and its view instead of the
 * test camera, to check how the controller's status is handed back while the wave fades out and
 * what a suspend does in that time.
 */
#include "OverlayField.h"
#include "cameras/ViewField.h"
#include "engine/widgets/PushButton.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

struct Wave : OverlayField {
    Wave() {
        open(STATUS_BONUS, BonusParams{&camera});
        run(200);
    }
    // Valid only while the wave is still the overlay, since the cast is unchecked.
    Bonus& bonus() { return static_cast<Bonus&>(*overlay()); }
    /// Runs until the current obstacle's tap window opens; false when it does not within 5 s.
    bool untilWindow() {
        for (int i = 0; i < 300; ++i) {
            if (game.trt.timeScale() < 1) return true;
            frame();
        }
        return false;
    }
    // The obstacle is recognised as a group with touch listeners; the result is null when there is
    // none.
    Group* obstacle() {
        return findIn<Group>(overlay()->view(), [](const Group& g) { return g.hasTouchListeners(); });
    }
};

// The values fit 400 * (1 - e), rounded to the nearest ten and held at 0 from below: 0.0125 gives
// 395 and so 400, 0.02 gives 392 and so 390, 0.99 gives 4 and so 0, and 1.5 would be negative.
TEST(Bonus, ReactionTimeScoresFromFourHundredDownToNothing) {
    for (auto [e, points] :
         {std::pair{0.0, 400}, {0.5, 200}, {0.99, 0}, {1.0, 0}, {1.5, 0}, {0.0125, 400}, {0.02, 390}}) {
        EXPECT_EQ(Bonus::pointsFor(e), points) << e;
    }
}

TEST(Bonus, TheFirstWindowOfGroupOneSlowsTheGameToAFifthAndAnInstantTapScoresFourHundred) {
    Wave field;
    EXPECT_EQ(field.game.controller.status, STATUS_BONUS);
    EXPECT_EQ(field.camera.hidden, std::vector<bool>{true});
    ASSERT_TRUE(field.untilWindow());
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 0.2);
    EXPECT_DOUBLE_EQ(Bonus::tapWindow(1900, 0), 3800);
    Group* target = field.obstacle();
    ASSERT_NE(target, nullptr);
    field.tapOn(*target);
    EXPECT_EQ(field.bonus().hits(), 1);
    EXPECT_EQ(field.bonus().total(), 400);
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 1);
    // The hit has put the clock back to 1, so this waits for the second obstacle, whose window
    // slows the game slightly less.
    ASSERT_TRUE(field.untilWindow());
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 0.225);
}

TEST(Bonus, OpensOnItsTunnelWithItsBlackCoverStillClear) {
    OverlayField field;
    field.open(STATUS_BONUS, BonusParams{&field.camera});
    // A cover that exists but is hidden or fully clear does not count; only one that would be seen
    // is found.
    const Rect* black = findIn<Rect>(field.overlay()->view(), [](const Rect& rect) {
        return rect.width() == 500 && rect.isShown() && rect.alpha > 0;
    });
    EXPECT_EQ(black, nullptr) << "the view's own flash is the only black of the opening";
}

TEST(Bonus, AMissEndsTheWaveWithItsTotalAndGivesTheViewBack) {
    Wave field;
    ASSERT_TRUE(field.untilWindow());
    field.tapOn(*field.obstacle());
    ASSERT_TRUE(field.untilWindow());
    // The second obstacle is left alone for 3800 ms, the length of the first window, plus a
    // margin, so it counts as missed.
    field.run(3800 + 200);
    EXPECT_DOUBLE_EQ(field.game.trt.timeScale(), 1);
    EXPECT_EQ(field.camera.score(), 400);
    EXPECT_EQ(field.camera.hidden, (std::vector<bool>{true, false}));
    field.run(1200);
    EXPECT_EQ(field.overlay(), nullptr);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
}

TEST(Bonus, AStageThatStartsAsTheWaveFadesOutLeavesTheRunAtStatusOne) {
    ViewField field;
    field.engine.scenes().add(std::string(scene::BONUS), [&field] { return std::make_unique<Bonus>(field.game); });
    field.game.controller.showSceneOverlay(STATUS_BONUS, BonusParams{field.view}, true);
    field.run(200);
    ASSERT_EQ(field.game.controller.status, STATUS_BONUS);
    // The first obstacle is missed.
    for (int i = 0; i < 600 && !field.view->isVisible; ++i) field.frame();
    // The wave keeps the view hidden until it ends, so the view turning visible marks the miss.
    ASSERT_TRUE(field.view->isVisible);
    // The total is in and the wave fades out, as the launcher starts the next stage.
    field.run(550);
    ASSERT_EQ(field.game.controller.status, STATUS_BONUS);
    // At 550 ms after the miss the status is still the wave's, and it is due back at 800 ms, so
    // the stage starts inside that gap.
    field.view->showCurrentStage(1, 2, 1);
    field.run(1000);
    EXPECT_EQ(field.overlay(), "");
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
}

TEST(Bonus, TheStatusComesBackFromTheWaveOnlyWhileItIsStillTheWaves) {
    ViewField field;
    field.engine.scenes().add(std::string(scene::BONUS), [&field] { return std::make_unique<Bonus>(field.game); });
    field.game.controller.showSceneOverlay(STATUS_BONUS, BonusParams{field.view}, true);
    field.run(200);
    for (int i = 0; i < 600 && !field.view->isVisible; ++i) field.frame();
    ASSERT_TRUE(field.view->isVisible) << "the first obstacle is missed";
    field.run(550);
    ASSERT_EQ(field.overlay(), "") << "the wave fades out";
    // The run's pause came in the fade and a special move followed the countdown.
    field.game.controller.status = STATUS_ZANDREL;
    // 550 + 400 is 950 ms, past the 800 ms at which the status comes back. That step must see that
    // the status is no longer STATUS_BONUS and leave it as it is.
    field.run(400);
    EXPECT_EQ(field.game.controller.status, STATUS_ZANDREL);
}

TEST(Bonus, ASuspendWhileTheWaveEndsStillPausesTheRun) {
    // The total comes in, the wave fades out, and the run's status comes back 800 ms after the miss.
    for (const double after : {100.0, 450.0, 650.0, 760.0}) {
        ViewField field;
        field.engine.scenes().add(std::string(scene::BONUS), [&field] { return std::make_unique<Bonus>(field.game); });
        field.game.controller.showSceneOverlay(STATUS_BONUS, BonusParams{field.view}, true);
        field.run(200);
        for (int i = 0; i < 600 && !field.view->isVisible; ++i) field.frame();
        ASSERT_TRUE(field.view->isVisible) << "the first obstacle is missed";
        field.run(after);
        // The four moments all fall before the 800 ms mark, so the status must still be the wave's
        // when the suspend arrives.
        ASSERT_EQ(field.game.controller.status, STATUS_BONUS) << after;
        field.engine.deliver(SystemInput::SUSPEND);
        EXPECT_EQ(field.overlay(), "GamePlayPause") << after;
        EXPECT_EQ(field.game.TIME_PAUSED, field.calendar.seconds) << after;
    }
}

TEST(Bonus, AWaveOpenedAfterTheRunEndedClosesAtOnceWithTheViewShown) {
    OverlayField field;
    field.camera.isGameOver = true;
    field.open(STATUS_BONUS, BonusParams{&field.camera});
    field.run(300);
    EXPECT_EQ(field.overlay(), nullptr);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    EXPECT_EQ(field.camera.hidden, (std::vector<bool>{true, false}));
}

TEST(Bonus, APauseBeforeTheWaveBeginsHoldsItsStartUntilTheResume) {
    // The panel comes from the wave's pause button or from a suspend, in the moment before the title grows.
    for (const bool isSuspend : {false, true}) {
        // A plain OverlayField, because Wave runs 200 ms as it opens and the start might already
        // have passed.
        OverlayField field;
        field.open(STATUS_BONUS, BonusParams{&field.camera});
        ASSERT_EQ(field.game.controller.status, STATUS_BONUS);
        auto& bonus = static_cast<Bonus&>(*field.overlay());
        if (isSuspend) {
            field.engine.deliver(SystemInput::SUSPEND);
            // The system's resume leaves the panel up; the wave waits for the panel's own button.
            field.engine.deliver(SystemInput::RESUME);
        } else {
            bonus.openPausePanel();
        }
        // Ten seconds is longer than the 5 s allowed for a window to open plus its 3800 ms, so a
        // wave that ran on would be over.
        field.run(10000);
        ASSERT_EQ(field.overlay(), &bonus) << isSuspend << ": the wave played out under its panel";
        EXPECT_EQ(field.game.controller.status, STATUS_PAUSE) << isSuspend;
        EXPECT_EQ(field.camera.hidden, std::vector<bool>{true}) << isSuspend;
        auto* resume = findIn<PushButton>(bonus.view(), [](const PushButton& b) { return b.id() == "pauseResume"; });
        ASSERT_NE(resume, nullptr) << isSuspend;
        field.tapOn(*resume);
        field.run(200);
        EXPECT_EQ(field.game.controller.status, STATUS_BONUS) << isSuspend;
        bool isWindowOpen = false;
        for (int i = 0; i < 300 && !isWindowOpen; ++i) {
            field.frame();
            isWindowOpen = field.game.trt.timeScale() < 1;
        }
        EXPECT_TRUE(isWindowOpen) << isSuspend << ": the wave begins after the resume";
    }
}

TEST(Bonus, ThePausePanelFreezesTheFlightAndResumesUnderStatusFive) {
    Wave field;
    field.run(800);
    field.bonus().openPausePanel();
    EXPECT_EQ(field.game.controller.status, STATUS_PAUSE);
    EXPECT_TRUE(field.bonus().openPausePanel());
    Group* target = field.obstacle();
    ASSERT_NE(target, nullptr);
    const double x = target->x;
    field.run(2000);
    // Exact equality, since a frozen flight must not move by even a fraction.
    EXPECT_EQ(target->x, x);
    auto* resume =
        findIn<PushButton>(field.overlay()->view(), [](const PushButton& b) { return b.id() == "pauseResume"; });
    ASSERT_NE(resume, nullptr);
    field.tapOn(*resume);
    field.run(200);
    EXPECT_EQ(field.game.controller.status, STATUS_BONUS);
    EXPECT_TRUE(field.untilWindow());
}

}  // namespace
}  // namespace vorlan::test
