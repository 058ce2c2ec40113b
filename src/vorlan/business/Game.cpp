#include "vorlan/business/Game.h"

#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/Calendar.h"
#include "engine/display/Shapes.h"

#include <memory>

namespace vorlan {
namespace {

std::optional<std::string> savedLanguage(Boxes& boxes) {
    const auto& language = boxes.open("profile").get("language");
    if (!language.is_string()) return std::nullopt;
    return language.get<std::string>();
}

}  // namespace

Game::Game(const GameDevices& devices, GameSettings settings)
    : engine(devices.engine),
      calendar(devices.calendar),
      audio(devices.audio),
      http(devices.http),
      boxes(devices.boxes),
      locale(devices.locale),
      settings(std::move(settings)),
      random(Random::seedFromClock(devices.calendar.now())),
      trt(devices.engine),
      ciphers(this->settings.scorePass, this->settings.cashPass),
      i18n(devices.engine.resources(), savedLanguage(devices.boxes), devices.locale),
      jukebox(
          devices.audio, devices.engine.resources(),
          [this](std::chrono::milliseconds period, std::function<bool()> tick) {
              auto timer = std::make_shared<TimerHandle>();
              *timer = engine.timers().every(period, 0, lifetime, [timer, tick = std::move(tick)](int) {
                  if (!tick()) timer->cancel();
              });
          },
          devices.sounds),
      constants(Constants::forVisibleArea(devices.engine.stage().visibleArea(), this->settings.adKey)) {}

}  // namespace vorlan

namespace vorlan {

Rect& Game::backdrop() {
    if (Rect* made = backdrop_.get()) return *made;
    const Bounds visible = engine.stage().visibleArea();
    auto& rect = engine.stage().add<Rect>(visible.width(), visible.height());
    rect.x = visible.centre().x;
    rect.y = visible.centre().y;
    rect.toBack();
    backdrop_ = rect;
    return rect;
}

void Game::setStageVisible(bool isVisible) {
    engine.sceneLayer().alpha = engine.overlayLayer().alpha = isVisible ? 1 : 0;
}

}  // namespace vorlan
