/*
 * Opens the options as an overlay and works them by touches at places found in the drawn tree or
 * by button ids. The tests follow a choice to where it ends up: the saved profile, the texts of
 * the language in force, the scene that follows, or the look of the buttons when the overlay is
 * opened again.
 */
#include "MenuGame.h"
#include "engine/display/Sprite.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// Where the flag of language `place` (0 to 7) stands on screen.
Point flagAt(MenuGame& field, int place) {
    Scene* options = field.engine.scenes().overlay();
    std::optional<Point> found;
    // Held in a std::function and captured by reference so that it can call itself for inner
    // groups. It does not stop at a match, so the last one found is kept.
    const std::function<void(Group&)> look = [&](Group& group) {
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            auto& child = group.child(i);
            // The flags are asked for one place higher than `place`: language 5 looks for the
            // frame of at(6).
            if (auto* sprite = dynamic_cast<Sprite*>(&child);
                sprite && sprite->frame() == infoButtons::LANGUAGE_FLAGS.at(place + 1).number) {
                found = sprite->toStage({0, 0});
            }
            if (auto* inner = dynamic_cast<Group*>(&child)) look(*inner);
        }
    };
    look(options->view());
    // Throws when no flag was found, which ends the test instead of letting it tap a made-up
    // point.
    return found.value();
}

TEST(Options, AFlagChangesTheLanguageAndTheCurrentOneIsInert) {
    MenuGame field;
    field.data().setProfile("language", "en");
    field.openOverlay(scene::OPTIONS);
    field.tap(flagAt(field, 1));
    field.run(100);
    EXPECT_EQ(field.overlay(), scene::OPTIONS) << "English is in force";
    // The finger goes down on flag 5 and comes up on flag 6. Flag 6 must win, so the choice is
    // made at the release and not at the first touch.
    field.touch(0, TouchPhase::BEGAN, flagAt(field, 5));
    field.touch(0, TouchPhase::MOVED, flagAt(field, 6));
    field.touch(0, TouchPhase::ENDED, flagAt(field, 6));
    field.run(100);
    EXPECT_EQ(field.data().getProfile("language"), "ru") << "the flag where the finger ends";
    EXPECT_EQ(field.game.i18n.getString("store"), "Магазин");
    EXPECT_EQ(field.scene(), scene::LOADING_GAME_IN);
}

TEST(Options, TheRowOfFiveStandsOnTheCentreOfEveryShapeSixtyPointsApart) {
    for (const auto& [width, height] : {std::pair{960, 640}, {1600, 720}}) {
        MenuGame field("test-ad-key", width, height);
        field.openOverlay(scene::OPTIONS);
        const Point centre = field.engine.stage().visibleArea().centre();
        int place = 0;
        for (const char* id : {"sound", "music", "help", "about", "reset"}) {
            RockButton* button = field.button(id);
            ASSERT_NE(button, nullptr) << id;
            const Point at = button->toStage({0, 0});
            // The third button is on the centre: place 0 gives -120, place 2 gives 0 and place 4
            // gives +120. The place moves on inside this expression, once for each button.
            EXPECT_DOUBLE_EQ(at.x, centre.x + (place++ - 2) * 60) << id << " at " << width << " x " << height;
            EXPECT_DOUBLE_EQ(at.y, centre.y) << id << " at " << width << " x " << height;
        }
    }
}

TEST(Options, TheButtonsOfAnOverlayThatIsFadingOutNoLongerAct) {
    // Covers both orders around the start of the fade: a press 20 ms before it, and a press once
    // it has begun.
    for (const bool isPressedFirst : {true, false}) {
        MenuGame field;
        field.openOverlay(scene::OPTIONS);
        field.run(1000);
        const std::string under = field.scene();
        RockButton* ranking = field.button("ranking");
        ASSERT_NE(ranking, nullptr);
        const Point at = ranking->stageBounds().centre();
        if (isPressedFirst) field.tap(at);
        field.run(20);
        field.engine.scenes().hideOverlay(nullptr, SceneEffect::FADE, 400ms);
        if (!isPressedFirst) field.tap(at);
        field.run(20);
        EXPECT_EQ(field.game.wgt.isAnimating, isPressedFirst) << "a press during the fade takes no lock";
        field.run(1500);
        // The press before the fade does take the lock, yet even then the scene underneath must
        // not change after the overlay has gone.
        EXPECT_EQ(field.scene(), under) << (isPressedFirst ? "pressed just before the fade" : "pressed during it");
    }
}

TEST(Options, TheSwitchesSaveTheirSettingAndShowIt) {
    MenuGame field;
    field.openOverlay(scene::OPTIONS);
    ASSERT_TRUE(field.press("sound"));
    ASSERT_TRUE(field.press("music"));
    EXPECT_FALSE(field.data().getProfile("isSoundActive").get<bool>());
    EXPECT_FALSE(field.data().getProfile("isMusicActive").get<bool>());
    // Closes and reopens the overlay so that the look comes from the saved settings, not from what
    // the presses left on the old buttons.
    field.engine.scenes().hideOverlay();
    field.openOverlay(scene::OPTIONS);
    Scene* options = field.engine.scenes().overlay();
    int dim = 0;
    const std::function<void(Group&)> look = [&](Group& group) {
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            if (auto* button = dynamic_cast<RockButton*>(&group.child(i))) {
                if (button->icon().face().fillColor.r == 0.3) ++dim;
            } else if (auto* inner = dynamic_cast<Group*>(&group.child(i))) {
                look(*inner);
            }
        }
    };
    look(options->view());
    // Exactly the two switches turned off are dimmed; a third dimmed button would fail this as
    // well.
    EXPECT_EQ(dim, 2);
}

}  // namespace
}  // namespace vorlan::test
