/*
 * Checks how the controller moves between statuses and opens overlays, and how the frame rate, the
 * safe lines and the device keys behave around it. The pure rules are run through tables of cases.
 * For the controller, a test writes the status by hand and then asks for a move or an overlay. The
 * key tests share a fixture that registers bare scenes and delivers input through the engine, so
 * an event takes the same path through the engine as any other input. They read the outcome from
 * the overlay's name, the audio volume or the game's own fields.
 */
#include "engine/devices/DeviceModel.h"
#include "support/TestGame.h"
#include "vorlan/business/Constants.h"
#include "vorlan/business/Controller.h"
#include "vorlan/business/Status.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace vorlan::test {
namespace {

TEST(Controller, StatusMovesOnlyWhereTheTableAllowsAndStartsItsMusic) {
    struct Case {
        int from;
        int to;
        bool force;
        bool accepted;
        int music;  ///< The music that the move starts, 0 for none.
    };
    // The order of a row is from, to, force, accepted, music. Moving to the status already held is
    // accepted as well, as the row from gameplay to gameplay shows.
    for (auto [from, to, force, accepted, music] : {
             Case{STATUS_MENU, STATUS_GAMEPLAY, false, true, 2},
             {STATUS_MENU, STATUS_PAUSE, false, false, 0},
             {STATUS_GAMEPLAY, STATUS_GAMEPLAY, false, true, 0},
             {STATUS_ZANDREL, STATUS_GAMEPLAY, false, true, 0},
             {STATUS_UNTOUCHABLE, STATUS_GAMEPLAY, false, true, 0},
             {STATUS_PAUSE, STATUS_GAMEPLAY, false, true, 2},
             {STATUS_GAMEPLAY, STATUS_CONTINUE, false, true, 11},
             {STATUS_HOW_TO_PLAY, STATUS_MENU, true, true, 0},
             {STATUS_GAMEPLAY, STATUS_RESULTS, true, true, 4},
             {STATUS_GAMEPLAY, STATUS_HELP, true, true, 0},
             {STATUS_RESULTS, STATUS_CHALLENGE, false, false, 0},
         }) {
        // The music is compared just for accepted moves between two different statuses. A refused
        // row holds 0 because nothing is entered, and entryMusic is not asked about it.
        if (accepted && from != to) {
            EXPECT_EQ(Controller::entryMusic(from, to), music) << from << " to " << to;
        }
        TestGame field;
        Controller& director = field.game.controller;
        // Written straight into the field, because setStatus could refuse the starting point
        // itself.
        director.status = from;
        EXPECT_EQ(director.setStatus(to, force), accepted) << from << " to " << to;
        // A refused move must leave the old status in place: from menu to pause, the status still
        // reads menu.
        EXPECT_EQ(director.getStatus(), accepted ? to : from);
    }
}

TEST(Controller, OverlayOfTheCurrentStatusIsRefusedUnlessForced) {
    TestGame field;
    Controller& director = field.game.controller;
    director.status = STATUS_PAUSE;
    EXPECT_FALSE(director.showSceneOverlay(STATUS_PAUSE));
    // From the menu a pause overlay is refused as well, just as setStatus refuses that move
    // without force.
    director.status = STATUS_MENU;
    EXPECT_FALSE(director.showSceneOverlay(STATUS_PAUSE));
    director.status = STATUS_PAUSE;
    EXPECT_FALSE(director.showSceneOverlay(STATUS_GAMEPLAY)) << "a run plays in the play scene, never over it";
    EXPECT_FALSE(director.showSceneOverlay(STATUS_HOW_TO_PLAY, {}, true)) << "nor does a lesson, even forced";
}

TEST(FrameRate, NewerDevicesAndDenseScreensRunAt60AndAPlatformMayFixItsOwn) {
    struct Case {
        DeviceModel model;
        int rate;
    };
    // The braces fill the architecture, the density and a rate fixed by the platform, in that
    // order. A fixed rate wins over the model: iPad4,1 alone gives 60, but with 30 fixed it gives
    // 30. The number after the comma counts too, since iPhone5,2 gives 30 and iPhone5,3 gives 60.
    // A name without numbers, or an empty one, falls back to 30.
    for (const auto& [model, rate] : {Case{{"iPad4,1"}, 60},
                                      {{"iPhone5,2"}, 30},
                                      {{"iPhone5,3"}, 60},
                                      {{"iPod5,1"}, 60},
                                      {{"iPhoneX"}, 30},
                                      {{"x86_64", 480}, 60},
                                      {{"x86_64", 320}, 30},
                                      {{""}, 30},
                                      {{"x86_64", 0, 60}, 60},
                                      {{"iPad4,1", 0, 30}, 30}}) {
        EXPECT_EQ(framesPerSecondFor(model), rate) << model.architecture << " " << model.density;
    }
}

TEST(SafeLines, FollowTheVisibleAreaOfTheScreen) {
    const Constants wide = Constants::forVisibleArea({0, 25, 480, 295}, "");
    // The lines lie inside the visible area: 34 is 9 below its top at 25, and 286 is 9 above its
    // bottom at 295. Sideways the margin is 6, giving 6 and 474.
    EXPECT_EQ(wide.TOP, 34);
    EXPECT_EQ(wide.BOTTOM, 286);
    const Constants even = Constants::forVisibleArea({0, 0, 480, 320}, "");
    EXPECT_EQ(even.LEFT, 6);
    EXPECT_EQ(even.RIGHT, 474);
}

class Keys : public ::testing::Test {
protected:
    // The field is built before this body runs, so the scenes can be registered here. Both names
    // get a plain Scene, which is enough to tell by name which overlay has opened.
    Keys() {
        for (auto name : {scene::QUIT, scene::GAME_PLAY_PAUSE}) {
            field.engine.scenes().add(std::string(name), [] { return std::make_unique<Scene>(); });
        }
    }
    void press(const char* key) { field.engine.deliver(KeyInput{key, true}); }
    void release(const char* key) { field.engine.deliver(KeyInput{key, false}); }
    // No overlay reads as an empty string, so a test can compare names without checking for null
    // first.
    std::string overlay() {
        const Scene* shown = field.engine.scenes().overlay();
        return shown ? shown->name() : "";
    }
    TestGame field;
};

TEST_F(Keys, BackRunsTheHookOnceAndNeverOpensTheQuitOverlay) {
    int backs = 0;
    field.game.globals_bntBackRelease = [&] { ++backs; };
    press("back");
    release("back");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(field.engine.scenes().overlay(), nullptr);
    release("back");  // an "up" without a "down" does nothing
    EXPECT_EQ(backs, 1);
}

TEST_F(Keys, BackWithoutAHookAsksToQuitOnlyFromTheMenu) {
    // Without a hook the key falls through to the quit question, which depends on the status.
    field.game.globals_bntBackRelease = nullptr;
    field.game.controller.status = STATUS_GAMEPLAY;
    press("back");
    release("back");
    EXPECT_EQ(overlay(), "") << "during a run";
    field.game.controller.status = STATUS_MENU;
    press("back");
    release("back");
    EXPECT_EQ(overlay(), scene::QUIT) << "in the menu";
}

TEST_F(Keys, SuspendDuringARunStampsTheTimeAndPauses) {
    field.game.controller.status = STATUS_GAMEPLAY;
    field.calendar.seconds = 5000;
    field.engine.deliver(SystemInput::SUSPEND);
    EXPECT_EQ(field.game.TIME_PAUSED, 5000);
    EXPECT_EQ(overlay(), scene::GAME_PLAY_PAUSE);
}

TEST_F(Keys, HoldingVolumeDownStepsThenRepeatsAndStopsAtZero) {
    field.audio.setVolume(0.5);
    press("volumeDown");
    EXPECT_NEAR(field.audio.volume(), 0.4, 1e-9);
    // The press itself took one step of 0.1. Each repeat takes 0.05, so three of them bring 0.4
    // down to 0.25.
    field.run(100);  // three repeats of 30 ms
    EXPECT_NEAR(field.audio.volume(), 0.25, 1e-9);
    // Five more repeats reach zero, and the rest of the second must not push the volume below it.
    field.run(1000);
    EXPECT_EQ(field.audio.volume(), 0);
    release("volumeDown");
    press("volumeUp");
    release("volumeUp");
    EXPECT_NEAR(field.audio.volume(), 0.1, 1e-9);
    // Starting above the top of the range, one more step up must end at exactly 1.
    field.audio.setVolume(1.2);
    press("volumeUp");
    EXPECT_EQ(field.audio.volume(), 1);
}

TEST_F(Keys, SuspendOutsideARunStampsNothing) {
    field.engine.deliver(SystemInput::SUSPEND);
    EXPECT_FALSE(field.game.TIME_PAUSED);
    field.engine.deliver(SystemInput::RESUME);
    // A slowed game does not stay slow across a suspend and resume: the scale of 0.6 comes back as
    // 1.
    field.game.trt.timeScaleAll(0.6);
    field.engine.deliver(SystemInput::SUSPEND);
    field.engine.deliver(SystemInput::RESUME);
    EXPECT_EQ(field.game.trt.timeScale(), 1);
}

}  // namespace
}  // namespace vorlan::test
