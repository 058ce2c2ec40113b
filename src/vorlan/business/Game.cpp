/*
 * Assembles the game's services from the devices and settings it is given, and holds the few
 * actions that reach outside the game: opening links, saving a picture and sharing it. Links pass
 * through one check before they reach the device. The backdrop is made on demand and kept by a
 * reference that notices its removal.
 */
#include "vorlan/business/Game.h"

#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Outside.h"
#include "engine/display/Canvas.h"
#include "engine/display/Shapes.h"

#include <memory>

namespace vorlan {
namespace {

std::optional<std::string> savedLanguage(Boxes& boxes) {
    const auto& language = boxes.open("profile").get("language");
    // Without a saved string there is no choice to pass on, and `I18N` also receives the device's
    // locale.
    if (!language.is_string()) return std::nullopt;
    return language.get<std::string>();
}

}  // namespace

// Members are built in the order the class declares them, not the order of this list. `settings`
// comes before `ciphers`, `constants` and `jukebox`, and `this->settings` is needed because the
// parameter of that name has been moved from.
Game::Game(const GameDevices& devices, GameSettings settings)
    : engine(devices.engine),
      calendar(devices.calendar),
      audio(devices.audio),
      http(devices.http),
      boxes(devices.boxes),
      outside(devices.outside),
      adsDevice(devices.ads),
      screen(devices.screen),
      locale(devices.locale),
      settings(std::move(settings)),
      random(Random::seedFromClock(devices.calendar.now())),
      trt(devices.engine),
      ciphers(this->settings.scorePass, this->settings.cashPass),
      i18n(devices.engine.resources(), savedLanguage(devices.boxes), devices.locale),
      constants(Constants::forVisibleArea(devices.engine.stage().visibleArea(), this->settings.adKey)),
      jukebox(devices.audio, devices.engine.resources(), repeatingTimer(devices.engine.timers(), lifetime),
              devices.sounds) {}

}  // namespace vorlan

namespace vorlan {

Rect& Game::backdrop() {
    // If the rectangle has been removed, the reference is empty and a new one is made.
    if (Rect* made = backdrop_.get()) return *made;
    const Bounds visible = engine.stage().visibleArea();
    auto& rect = engine.stage().add<Rect>(visible.width(), visible.height());
    rect.x = visible.centre().x;
    rect.y = visible.centre().y;
    rect.toBack();
    backdrop_ = rect;
    return rect;
}

bool Game::isLinkToOpen(const std::string& url) {
    if (url.empty()) {
        engine.alerts().toast(i18n.getString("linkNotSet"));
        return false;
    }
    // Only a web page may leave the game, whatever a settings file holds.
    return url.starts_with("http://") || url.starts_with("https://");
}

void Game::openLink(const std::string& url) {
    // A non-empty link of another kind, such as "mailto:", is dropped without a notice.
    if (isLinkToOpen(url)) outside.openUrl(url);
}

void Game::openRating(const std::string& storeUrl) {
    if (isLinkToOpen(storeUrl)) outside.rate(storeUrl);
}

bool Game::captureScreen(const std::filesystem::path& png) {
    if (!screen) return false;
    std::error_code ignored;
    // An error here is ignored, since a folder that could not be made shows up when the capture
    // tries to write.
    std::filesystem::create_directories(png.parent_path(), ignored);
    // Drawing first makes the picture hold the present state, not the last frame shown.
    engine.draw(*screen);
    return screen->capture(png);
}

void Game::share(const std::filesystem::path& picture, const std::string& link) {
    outside.share(picture, link);
    engine.alerts().toast(I18N::fill(i18n.getString("pictureSaved"), "xxx", picture.string()));
}

void Game::setStageVisible(bool isVisible) {
    // Only these two layers change; the backdrop was added to the stage itself and keeps its own
    // alpha.
    engine.sceneLayer().alpha = engine.overlayLayer().alpha = isVisible ? 1 : 0;
}

}  // namespace vorlan
