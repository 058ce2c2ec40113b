/*
 * Shows the pause controls and carries out the player's choice. create builds the buttons hidden,
 * willShow matches the switches to the stored settings, stops the music and reveals them, and
 * didShow sets the status. isLeaving_ works as a latch: resume or leave sets it, nothing here
 * clears it, and the button handlers and the back key then do nothing more. resume hides the view
 * without closing the overlay and passes control to the host's countdown; didHide reports the end
 * to the host.
 */
#include "vorlan/controller/scenes/pause/GamePlayPause.h"

#include "engine/Engine.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

/// The grey of a switch's face: on, off as the overlay shows, off after a press.
constexpr double TINT_ON = 1;
constexpr double TINT_OFF_SHOWN = 0.4;
constexpr double TINT_OFF_PRESSED = 0.3;

void tint(RockButton& button, double grey) {
    button.icon().face().fillColor = {grey, grey, grey, 1};
}

// Anything but a stored boolean counts as on: a null value gives true, and only a stored false
// gives false.
bool isOn(Persistence& data, const char* key) {
    const auto& value = data.getProfile(key);
    return !value.is_boolean() || value.get<bool>();
}

OverlayHost* hostOf(const Scene& scene) {
    return dynamic_cast<OverlayHost*>(scene.parentScene());
}

}  // namespace

void GamePlayPause::create(const std::any&) {
    Group& view = this->view();
    // Stays hidden until willShow has tinted the switches, so they do not appear with the wrong
    // face.
    view.isVisible = false;
    Wgt& wgt = game_.wgt;
    // The handler reads sound_ through this when pressed. A copy of the pointer captured here
    // would still be null, as the assignment follows the call.
    sound_ = &wgt.newButton(
        view, {infoButtons::SOUND, "sound", [this](PushButton&) { toggle("isSoundActive", *sound_, true); }});
    music_ = &wgt.newButton(
        view, {infoButtons::MUSIC, "music", [this](PushButton&) { toggle("isMusicActive", *music_, false); }});
    auto& help = wgt.newButton(view, {infoButtons::HELP, "help", [this](PushButton&) {
                                          if (!isLeaving_) game_.controller.showSceneOverlay(STATUS_HELP);
                                      }});
    auto& restart = wgt.newButton(view, {infoButtons::RESTART, "restart", [this](PushButton&) { leave(true); }});
    // The four buttons stand at 150, 210, 270 and 330, which centres the row on 240.
    double x = 240 - 90;
    for (RockButton* button : {sound_, music_, &help, &restart}) {
        button->x = x;
        button->y = 160;
        x += 60;
    }
    auto& resumeButton = wgt.newButton(view, {infoButtons::PLAY, "resume", [this](PushButton&) { resume(); }});
    auto& home = wgt.newButton(view, {infoButtons::MENU, "home", [this](PushButton&) { leave(false); }});
    resumeButton.blink();
    game_.globals_bntBackRelease = [this] { resume(); };
    game_.util.generateFrame(view, nullptr, nullptr, &resumeButton, &home);
}

void GamePlayPause::willShow(const std::any&) {
    Persistence& data = game_.controller.getData();
    tint(*sound_, isOn(data, "isSoundActive") ? TINT_ON : TINT_OFF_SHOWN);
    tint(*music_, isOn(data, "isMusicActive") ? TINT_ON : TINT_OFF_SHOWN);
    game_.globals_bntBackRelease = [this] { resume(); };
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    if (OverlayHost* host = hostOf(*this)) host->overlayBegan(false);
    view().isVisible = true;
}

void GamePlayPause::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_PAUSE);
}

void GamePlayPause::willHide() {
    game_.globals_bntBackRelease = nullptr;
}

void GamePlayPause::didHide() {
    if (OverlayHost* host = hostOf(*this)) host->overlayEnded(false);
}

void GamePlayPause::toggle(const char* key, RockButton& button, bool isSound) {
    if (isLeaving_) return;
    Persistence& data = game_.controller.getData();
    // The stored setting decides, not the tint. With no boolean stored, the first press reads on
    // and stores false.
    const bool on = !isOn(data, key);
    data.setProfile(key, on);
    tint(button, on ? TINT_ON : TINT_OFF_PRESSED);
    if (isSound) {
        game_.jukebox.activateSounds(on);
    } else {
        game_.jukebox.activateMusics(on);
    }
}

void GamePlayPause::resume() {
    if (isLeaving_) return;
    isLeaving_ = true;
    // Cleared here already, since the countdown begins before willHide gets its turn.
    game_.globals_bntBackRelease = nullptr;
    view().isVisible = false;
    if (OverlayHost* host = hostOf(*this)) host->doCountDown();
    game_.util.hideStatusbar();
}

void GamePlayPause::leave(bool isRestart) {
    if (isLeaving_) return;
    isLeaving_ = true;
    // Restart and home take the same way out and differ in isReload alone.
    leaveThroughTrampoline(game_, {.isReload = isRestart});
}

}  // namespace vorlan
