#include "vorlan/business/Game.h"

#include "engine/Engine.h"
#include "engine/devices/Calendar.h"

#include <memory>

namespace vorlan {

Game::Game(const GameDevices& devices, GameSettings settings)
    : engine(devices.engine),
      calendar(devices.calendar),
      audio(devices.audio),
      http(devices.http),
      settings(std::move(settings)),
      random(Random::seedFromClock(devices.calendar.now())),
      trt(devices.engine),
      jukebox(devices.audio, devices.engine.resources(),
              [this](std::chrono::milliseconds period, std::function<bool()> tick) {
                  auto timer = std::make_shared<TimerHandle>();
                  *timer = engine.timers().every(period, 0, lifetime, [timer, tick = std::move(tick)](int) {
                      if (!tick()) timer->cancel();
                  });
              },
              devices.sounds),
      constants(Constants::forVisibleArea(devices.engine.stage().visibleArea(), this->settings.adKey)) {}

}  // namespace vorlan
