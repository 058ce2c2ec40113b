#include "vorlan/business/Game.h"

#include "engine/Engine.h"
#include "engine/devices/Calendar.h"

namespace vorlan {

Game::Game(const GameDevices& devices, GameSettings settings)
    : engine(devices.engine),
      calendar(devices.calendar),
      audio(devices.audio),
      http(devices.http),
      settings(std::move(settings)),
      random(Random::seedFromClock(devices.calendar.now())),
      trt(devices.engine),
      constants(Constants::forVisibleArea(devices.engine.stage().visibleArea(), this->settings.adKey)) {}

void Game::playMusic(int musicId) {
    currentMusic_ = musicId;
}

}  // namespace vorlan
