/*
 * Opens the screens and run overlays listed here, one after another, and measures the rock buttons
 * drawn in them against the size each is meant to have. A table lists the buttons that are drawn
 * smaller, and any id missing from it counts as full size. Both tests hand the view to
 * holdSizes(), which also gathers the ids it meets, so that each test can finally prove that the
 * buttons it cares about were really on show.
 */
#include "MenuGame.h"
#include "OverlayField.h"
#include "engine/widgets/PushButton.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/controller/scenes/menus/AlertParams.h"
#include "vorlan/controller/scenes/menus/HelpParams.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace vorlan::test {
namespace {

/// The buttons that their screens draw smaller than a corner button, by id; every other is drawn at full size.
const std::map<std::string, double, std::less<>> TBL_GIVEN_SCALES{
    {"twitter", 0.6}, {"facebook", 0.6}, {"video", 0.6}, {"skip1", 0.6}, {"skip2", 0.6},
    {"skip3", 0.6},   {"rank1", 0.7},    {"rank2", 0.7}, {"rank3", 0.7}, {"rank4", 0.7},
};

/// A breath swings a button between 97 % and all of the size its screen gives it.
constexpr double BREATH_LOW = 0.97;

/// Holds every rock button drawn in `root` against its given size, at moments spread over a whole breath.
template <class Field>
void holdSizes(Field& field, const Group& root, const std::string& screen, std::set<std::string>& seen) {
    // Counts the buttons over all moments, so that a screen without any fails at the end instead
    // of passing unmeasured.
    int buttons = 0;
    for (int moment = 0; moment < 6; ++moment) {
        // Walks the whole tree again at each moment, because the view may have changed while the
        // game ran on.
        const std::function<void(const Group&)> walk = [&](const Group& group) {
            for (std::size_t k = 0; k < group.numChildren(); ++k) {
                const DisplayObject& child = group.child(k);
                if (const auto* button = dynamic_cast<const RockButton*>(&child)) {
                    const std::string id = button->icon().id();
                    const auto given = TBL_GIVEN_SCALES.find(id);
                    // An id that is not in the table must be drawn at full size, so a new smaller
                    // button needs its entry there.
                    const double scale = given == TBL_GIVEN_SCALES.end() ? 1 : given->second;
                    const Affine drawn = button->stageTransform();
                    // The root of the determinant gives one size for the whole transform, and
                    // neither turning nor mirroring changes it. An even scale of 0.6 has the
                    // determinant 0.36 and so the size 0.6, which must stay between 0.582 and 0.6.
                    const double size = std::sqrt(std::abs(drawn.a * drawn.d - drawn.b * drawn.c));
                    EXPECT_GE(size, scale * BREATH_LOW - 1e-6) << screen << " " << id << " at moment " << moment;
                    EXPECT_LE(size, scale + 1e-6) << screen << " " << id << " at moment " << moment;
                    ++buttons;
                    seen.insert(id);
                }
                if (const auto* inner = dynamic_cast<const Group*>(&child)) walk(*inner);
            }
        };
        walk(root);
        // Moves on between samples, so the six of them are taken at 0 to 3500 and not all at the
        // same point of the swing.
        field.run(700);
    }
    EXPECT_GT(buttons, 0) << screen << " shows no rock button";
}

TEST(RockButtons, EveryScreenDrawsItsButtonsAtTheSizeItGivesThem) {
    struct Screen {
        std::string_view name;
        bool isOverlay;
        std::function<std::any(MenuGame&)> params;
    };
    // Each entry names a scene, tells whether it is an overlay, and may carry a function that
    // builds its parameters; a null function stands for none.
    const std::vector<Screen> screens{
        {scene::STORE, false, nullptr},
        {scene::ACHIEVEMENT, false, nullptr},
        {scene::RANKING, false, nullptr},
        {scene::GAME_PLAY, false, nullptr},
        {scene::RATE_IT, false,
         [](MenuGame&) { return std::any(LoadingSceneParams{.scene = std::string(scene::QUIT)}); }},
        {scene::OPTIONS, true, nullptr},
        {scene::ABOUT, true, nullptr},
        {scene::QUIT, true, nullptr},
        {scene::RESET, true, nullptr},
        {scene::PROFILE, true, nullptr},
        {scene::HELP, true, [](MenuGame&) { return std::any(HelpParams{.tblID = {3}}); }},
        {scene::ALERT, true,
         [](MenuGame&) {
             return std::any(AlertParams{.strTitle = "t", .strMsg = "m", .numPriceUnlock = 90000, .numID = 18});
         }},
        {scene::GAME_PLAY_RESULTS, true,
         [](MenuGame&) {
             RunStats stats;
             stats["nScore"] = std::make_shared<StatRecord>(StatRecord{.v = 4321});
             return std::any(GamePlayResultsParams{stats, 0});
         }},
    };
    std::set<std::string> seen;
    for (const Screen& screen : screens) {
        // Each screen gets a game of its own, so no balance, setting or overlay is carried over
        // from the one before.
        MenuGame field;
        // Marks the store help as seen, since a first visit to the store would otherwise lay the
        // help over it.
        field.data().setProfile("isSeenHelpStore", true);
        std::any params = screen.params ? screen.params(field) : std::any{};
        if (screen.isOverlay) {
            field.openOverlay(screen.name, std::move(params));
        } else {
            field.open(screen.name, std::move(params));
        }
        // Lets the entrance finish first: a button still growing into place would fall below the
        // 97 % bound.
        field.run(2000);
        Scene* shown = screen.isOverlay ? field.engine.scenes().overlay() : field.engine.scenes().current();
        ASSERT_NE(shown, nullptr) << screen.name;
        holdSizes(field, shown->view(), std::string(screen.name), seen);
    }
    // An entry whose button never appeared has been checked against nothing, so it fails here.
    for (const auto& [id, scale] : TBL_GIVEN_SCALES) EXPECT_TRUE(seen.contains(id)) << id << " was not on any screen";
}

TEST(RockButtons, EveryRunOverlayDrawsItsButtonsAtTheSizeItGivesThem) {
    struct Overlay {
        std::string name;
        int status;
        std::function<std::any(OverlayField&)> params;
        bool withPausePanel = false;
    };
    const std::vector<Overlay> overlays{
        {"assist", STATUS_ASSIST,
         [](OverlayField& field) {
             // Changes the live item through the reference that store() returns, and must do so
             // before the overlay is opened.
             field.store(9).v = 2;
             return std::any(AssistParams{.camera = &field.camera, .isNotCleanScreen = true});
         }},
        {"continue", STATUS_CONTINUE, [](OverlayField& field) { return std::any(ContinueParams{&field.camera}); }},
        {"pause", STATUS_PAUSE, [](OverlayField&) { return std::any{}; }},
        {"challenge", STATUS_CHALLENGE, [](OverlayField& field) { return std::any(ChallengeParams{&field.camera}); },
         true},
        {"bonus", STATUS_BONUS, [](OverlayField& field) { return std::any(BonusParams{&field.camera}); }, true},
    };
    std::set<std::string> seen;
    for (const Overlay& overlay : overlays) {
        OverlayField field;
        field.camera.currentNebula = 2;
        // The parameters are built from this very field, because they point to its camera. The
        // field lives until the end of the loop body and so outlasts the overlay that uses the
        // pointer.
        field.open(overlay.status, overlay.params(field));
        field.run(2500);
        ASSERT_NE(field.overlay(), nullptr) << overlay.name;
        if (overlay.withPausePanel) {
            // Only the cast that fits the overlay on show gives a pointer, so at most one of the
            // two panels is opened. The run after it lets the panel settle before it is measured.
            if (auto* challenge = dynamic_cast<Challenge*>(field.overlay())) challenge->openPausePanel();
            if (auto* bonus = dynamic_cast<Bonus*>(field.overlay())) bonus->openPausePanel();
            field.run(1000);
        }
        holdSizes(field, field.overlay()->view(), overlay.name, seen);
    }
    // Proves that the pause and continue buttons were among those measured.
    for (const char* id : {"pauseSound", "pauseMusic", "pauseRestart", "continueYes", "continueNo"}) {
        EXPECT_TRUE(seen.contains(id)) << id << " was not on any overlay";
    }
}

}  // namespace
}  // namespace vorlan::test
