/*
 * Drives the front menu of the play scene in real frames: how it leaves when play is pressed,
 * where its title, store button and missions ticker lead, and how its emblem fits other screen
 * shapes. MenuField enters the scene with a prepared profile, and its finders pick live objects
 * out of the display tree by sheet frame or by text. The tests then tap at the stage bounds of
 * those objects.
 */
#include "MenuGame.h"
#include "OverlayField.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/controller/scenes/menus/About.h"
#include "vorlan/controller/scenes/play/GamePlay.h"

#include <gtest/gtest.h>

#include <optional>

namespace vorlan::test {
namespace {

/// The menu of the play scene, built as it is when the player comes back from another screen.
struct MenuField {
    // The profile is filled before gotoScene, so the scene finds these values from its first frame
    // on. The width and height go to the playfield and let a test choose the shape of the screen.
    explicit MenuField(bool hasSeenStore = false, int width = 960, int height = 640)
        : game("test-ad-key", width, height) {
        game.data().setProfile("isSeenHelpStore", hasSeenStore);
        game.data().setProfile("userName", "Ada");
        game.data().setProfile("nCurrentHowToPlayID", 6);
        game.engine.scenes().gotoScene(std::string(scene::GAME_PLAY));
        game.frame();
    }
    Group& view() { return game.engine.scenes().current()->view(); }
    // Recognised by sheet and frame number together, because a frame number means something only
    // within its own sheet. A missing title throws, as there is no object to return a reference
    // to.
    Sprite& title() {
        Sprite* found = findIn<Sprite>(view(), [](const Sprite& sprite) {
            return &sprite.sheet() == &infoUtilUi::SHEET && sprite.frame() == infoUtilUi::TITLE.number;
        });
        if (!found) throw std::logic_error("no title");
        return *found;
    }
    // Looks for the translated label, so it works in whatever language the game was started with.
    Text& recordTitle() {
        Text* found = findIn<Text>(
            view(), [&](const Text& text) { return text.text() == game.game.i18n.getString("lastFrontend"); });
        if (!found) throw std::logic_error("no tickers");
        return *found;
    }
    /// The group of the three tickers.
    Group& tickers() { return *recordTitle().parent()->parent(); }

    MenuGame game;
};

TEST(FrontMenu, APlayPressDuringTheEntrancesSendsTheTitleAndTheTickersAwayForGood) {
    // Pressed as the title slides in and before the tickers fade in; and once all has come to rest.
    for (const double pressedAt : {1300.0, 4000.0}) {
        MenuField field;
        field.game.run(pressedAt);
        Sprite& title = field.title();
        Group& tickers = field.tickers();
        const Ref<Sprite> alive(title);
        RockButton* play = field.game.button("play");
        ASSERT_NE(play, nullptr);
        const Bounds face = play->icon().face().stageBounds();
        field.game.tap({(face.xMin + face.xMax) / 2, (face.yMin + face.yMax) / 2});
        // The press acts a moment after the finger lifts, and the menu starts leaving.
        for (int frame = 0; frame < 60 && play->icon().face().isVisible; ++frame) field.game.frame();
        ASSERT_FALSE(play->icon().face().isVisible) << pressedAt;
        // Measured once the menu starts leaving, because at 1300 ms the title is still sliding in.
        // The way out is 100 units up from wherever it stands: from y 30 it would end at -70.
        const double leftFrom = title.y;
        double lastY = title.y;
        double lastAlpha = tickers.alpha;
        for (double ms = 0; ms < 1000 && alive; ms += 1000.0 / 60) {
            field.game.frame();
            // Up means a smaller y, so neither value may grow from one frame to the next. An
            // entrance still running would pull the title back down or the tickers back into view
            // and fail here. The 1e-9 absorbs rounding.
            EXPECT_LE(title.y, lastY + 1e-9) << "pressed at " << pressedAt << ", " << ms << " ms on";
            EXPECT_LE(tickers.alpha, lastAlpha + 1e-9) << "pressed at " << pressedAt << ", " << ms << " ms on";
            lastY = title.y;
            lastAlpha = tickers.alpha;
        }
        EXPECT_NEAR(lastY, leftFrom - 100, 1e-6) << pressedAt;
        EXPECT_EQ(lastAlpha, 0) << pressedAt;
    }
}

TEST(FrontMenu, TheTitleOpensTheCreditsToComeBackToTheMenu) {
    MenuField field;
    field.game.run(4000);
    field.game.tap({240, field.title().stageBounds().yMax - 10});
    field.game.run(500);
    auto* about = dynamic_cast<About*>(field.game.engine.scenes().overlay());
    ASSERT_NE(about, nullptr);
    // The credits remember the scene they were opened from, and the back key below has to end
    // there.
    EXPECT_EQ(about->source(), scene::GAME_PLAY);
    field.game.game.globals_bntBackRelease();
    field.game.run(500);
    EXPECT_EQ(field.game.overlay(), "");
    EXPECT_EQ(field.game.scene(), scene::GAME_PLAY);
}

TEST(FrontMenu, EveryWayToAnotherScreenHidesTheStageUntilThatScreenShows) {
    // The store's corner button, and the missions ticker.
    const auto store = [](MenuField& field) { return field.game.button("store")->icon().face().stageBounds(); };
    const auto missions = [](MenuField& field) {
        const std::string title = field.game.game.i18n.getString("achievements");
        return findIn<Text>(field.view(), [&](const Text& text) { return text.text() == title; })->stageBounds();
    };
    using Way = std::function<Bounds(MenuField&)>;
    for (const auto& [way, scene] : {std::pair{Way(store), scene::STORE}, {Way(missions), scene::ACHIEVEMENT}}) {
        MenuField field(true);
        field.game.run(4000);
        const Bounds at = way(field);
        field.game.tap({(at.xMin + at.xMax) / 2, (at.yMin + at.yMax) / 2});
        bool isHidden = false;
        // The stage is hidden only for a while, so the alpha is sampled after every frame. Looking
        // once at the end would find it back at 1. The frame that changes the scene is still
        // sampled before the loop ends.
        for (int frame = 0; frame < 120 && field.game.scene() != scene; ++frame) {
            field.game.frame();
            isHidden = isHidden || field.game.engine.sceneLayer().alpha == 0;
        }
        EXPECT_EQ(field.game.scene(), scene);
        EXPECT_TRUE(isHidden) << scene;
        field.game.run(500);
        EXPECT_EQ(field.game.engine.sceneLayer().alpha, 1) << scene;
    }
}

TEST(FrontMenu, TheEmblemStandsBetweenTheTitleAndTheTickersOnEveryShapeOfScreen) {
    struct Case {
        int width, height;
    };
    // How far the emblem's box reaches under the title on the whole play area, where it has the size and the place
    // the menu's rule gives it.
    std::optional<double> underTitle;
    // The 960x640 case has to stay first: it sets the overlap that the other shapes are measured
    // against.
    for (const auto [width, height] : {Case{960, 640}, {1024, 768}, {1280, 720}, {2400, 1080}}) {
        MenuField field(false, width, height);
        field.game.run(4000);
        // Asking for full alpha means that an emblem still fading in is not accepted.
        const Sprite* emblem = findIn<Sprite>(field.view(), [](const Sprite& sprite) {
            return &sprite.sheet() == &infoUtilUi::SHEET && sprite.frame() == infoUtilUi::EMBLEM.number &&
                   sprite.alpha == 1;
        });
        ASSERT_NE(emblem, nullptr);
        const Bounds drawn = emblem->stageBounds();
        const Bounds title = field.title().stageBounds();
        const Bounds tickers = field.recordTitle().stageBounds();
        if (!underTitle) {
            // 332 * 0.6 gives a height of 199.2, and centred on 160 the emblem spans 60.4 to
            // 259.6. If the title ended at 80, the overlap kept for the other shapes would be
            // 19.6.
            EXPECT_NEAR(drawn.yMax - drawn.yMin, 332 * 0.6, 1e-6);
            EXPECT_NEAR((drawn.yMin + drawn.yMax) / 2, 160, 1e-6);
            underTitle = title.yMax - drawn.yMin;
        }
        EXPECT_LE(title.yMax - drawn.yMin, *underTitle + 1e-6) << width << "x" << height;
        EXPECT_LT(drawn.yMax, tickers.yMin) << width << "x" << height;
    }
}

}  // namespace
}  // namespace vorlan::test
