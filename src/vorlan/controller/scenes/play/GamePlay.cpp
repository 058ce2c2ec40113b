/*
 * Builds the play scene around one gameplay view and shows it either idle behind the menu or
 * running. `create` picks the face: a reload starts the camera and the play clock at once, while
 * another entry puts a FrontMenu over the view until `startRun`. Overlays report through
 * `overlayBegan` and `overlayEnded`, which halt and resume the run's timers and shift the play
 * clock so that the pause does not count as played time. One dim layer serves the overlays, the
 * countdown and the end of a run.
 */
#include "vorlan/controller/scenes/play/GamePlay.h"

#include "engine/Engine.h"
#include "engine/devices/Calendar.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/play/FrontMenu.h"
#include "vorlan/persistence/Persistence.h"

#include <array>
#include <memory>

namespace vorlan {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr double DIM_FILL = 0.95;
/// What a run draws that the menu does not: loaded with the scene, so that the run's first frame does not wait for
/// them. Each nebula's own ground still comes when the run reaches it.
constexpr std::array<const Sheet*, 2> TBL_RUN_SHEETS{&infoStar::SHEET, &infoUtilGameplay::SHEET};

}  // namespace

GamePlay::GamePlay(Game& game) : game_(game) {}

GamePlay::~GamePlay() = default;

void GamePlay::create(const std::any& params) {
    view().isVisible = false;
    game_.globals_bntBackRelease = nullptr;
    camera_ = &ViewPort::make(game_, view(), this, game_.controller.director());
    const auto* loading = std::any_cast<LoadingSceneParams>(&params);
    // The pointer form of `any_cast` gives null when the params are empty or of another type, so
    // such an entry falls through to the menu.
    if (loading && loading->isReload) {
        playClock_.dTimeStarted = game_.calendar.now();
        camera_->start();
    } else {
        const bool fromBoot = game_.engine.scenes().previousName() == scene::LOADING_GAME_IN;
        menu_ = std::make_unique<FrontMenu>(game_, *this, view(), fromBoot ? 800ms : 300ms);
    }
    dimLayer_ = &view().add<Rect>(500, 350);
    dimLayer_->x = 240;
    dimLayer_->y = 165;
    dimLayer_->fillColor = {0, 0, 0, DIM_FILL};
    dimLayer_->alpha = 0;
    if (game_.screen) {
        for (const Sheet* sheet : TBL_RUN_SHEETS) game_.engine.sheets().texture(*sheet, *game_.screen);
    }
}

void GamePlay::willShow(const std::any&) {
    game_.setStageVisible(true);
    game_.controller.setStatus(STATUS_MENU);
    dimLayer_->toFront();
}

void GamePlay::didShow(const std::any&) {
    view().isVisible = true;
    if (game_.engine.scenes().previousName() == scene::LOADING_GAME_IN && menu_) {
        game_.engine.scenes().showOverlay(std::string(scene::LOADING_GAME_OUT), true);
        menu_->group().toFront();
    }
    // Comes after the menu's own `toFront`; in the other order the menu would cover the dim.
    dimLayer_->toFront();
}

void GamePlay::destroy() {
    // The menu holds a reference to this scene and goes before the camera is torn down. A second
    // call finds both pointers null and does nothing.
    menu_.reset();
    if (camera_) camera_->destroy();
    camera_ = nullptr;
}

void GamePlay::startRun() {
    camera_->start();
    playClock_.dTimeStarted = game_.calendar.now();
}

void GamePlay::dimTo(double alpha) {
    // A fade still running would go on writing alpha over the value set below.
    dimFade_.cancel();
    dimLayer_->alpha = alpha;
}

void GamePlay::overlayBegan(bool noDim) {
    // A pause time that was set beforehand wins over the present moment. It is used once and then
    // cleared, so the next pause cannot pick up an old one.
    playClock_.dTimePaused = game_.TIME_PAUSED.value_or(game_.calendar.now());
    game_.TIME_PAUSED.reset();
    game_.trt.pauseAll();
    // After the end of a run the dim keeps the level that `gameOver` gave it.
    if (!camera_->isGameOver) dimTo(noDim ? 0 : 1);
}

void GamePlay::overlayEnded(bool noDim) {
    view().isVisible = true;
    game_.globals_bntBackRelease = nullptr;
    game_.trt.resumeAll();
    const std::int64_t now = game_.calendar.now();
    // Moves the start forward by the length of the pause: started at 100, paused at 130 and
    // resumed at 190 gives a start of 160, so 30 seconds stay played.
    playClock_.dTimeStarted = now - (playClock_.dTimePaused - playClock_.dTimeStarted);
    if (camera_->isGameOver) return;
    dimFade_.cancel();
    if (noDim) {
        dimLayer_->alpha = 0;
    } else {
        dimFade_ = game_.engine.transition(*dimLayer_).to({.alpha = 0, .time = 150ms, .delay = 50ms});
    }
}

void GamePlay::doCountDown() {
    game_.engine.transition(*dimLayer_).to({.alpha = 0.5, .time = 300ms}).then([this] {
        auto& number = view().add<Text>(" 4", TextStyle{.size = 128, .align = TextAlign::CENTER});
        number.x = 240;
        number.y = 160;
        number.alpha = 0;
        countDownFrom(number, 3);
    });
}

// Calls itself from the end of its own animation, so 3, 2 and 1 follow each other on the same
// Text. After 1 the text shrinks away and is removed, and the status changes before the overlay is
// hidden.
void GamePlay::countDownFrom(Text& number, int shown) {
    number.setText(" " + std::to_string(shown));
    number.alpha = 0;
    number.xScale = number.yScale = 1;
    game_.playSound(SoundId::COUNTDOWN);
    game_.engine.transition(number)
        .to({.xScale = 0.5, .yScale = 0.5, .alpha = 1, .transition = easing::outBack, .time = 600ms, .delay = 100ms})
        .then([this, &number, shown] {
            if (shown > 1) {
                countDownFrom(number, shown - 1);
                return;
            }
            game_.engine.transition(number).to({.xScale = 0.2, .yScale = 0.2, .alpha = 0, .time = 150ms}).remove();
            game_.controller.setStatus(STATUS_GAMEPLAY);
            game_.engine.scenes().hideOverlay();
        });
}

void GamePlay::gameOver() {
    // The score is read back from the HUD's text, and the start already leaves the pauses out of
    // the time.
    RunResults results{
        .stats = camera_->getStats(),
        .statsProfile = camera_->getStatsProfile(),
        .numScore = Hud::readScore(camera_->txtScore().text()),
        .codAssist = camera_->codAssist,
        .numTime = game_.calendar.now() - playClock_.dTimeStarted,
    };
    game_.controller.getData().updateResults(results);
    dimTo(0.8);
    camera_->hudGroup().isVisible = false;
    auto& cover = view().add<Rect>(500, 350);
    cover.x = 250;
    cover.y = 175;
    cover.fillColor = BLACK;
    GamePlayResultsParams next{results.statsProfile, results.codAssist};
    // Two chains run on the cover: the results open after 100 ms, while it is still black, and its
    // fade starts at 500 ms and ends at 1500 ms.
    game_.engine.transition(cover).wait(100ms).then(
        [this, next] { game_.controller.showSceneOverlay(STATUS_RESULTS, next, true); });
    game_.engine.transition(cover).to({.alpha = 0, .time = 1000ms, .delay = 500ms}).remove();
}

void GamePlay::reloadLesson() {
    // `isReload` is the flag that `create` reads to skip the menu.
    leaveThroughTrampoline(game_, {.isReload = true});
}

}  // namespace vorlan
