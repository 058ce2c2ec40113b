#include "vorlan/business/Util.h"

#include "engine/Engine.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "vorlan/business/Game.h"

#include <algorithm>

namespace vorlan {

Util::Util(Game& game) : game_(game) {
    game.engine.input().onKey(game.lifetime, [this](const KeyEvent& event) { return onKey(event); });
    game.engine.onSystem(game.lifetime, [this](SystemInput event) { onSystem(event); });
}

void Util::stepKey(const std::string& name, double amount) {
    AudioDevice& audio = game_.audio;
    const double volume = audio.volume();
    if (name == "volumeUp") {
        audio.setVolume(volume < 1 ? std::min(1.0, volume + amount) : 1.0);
    } else if (name == "volumeDown") {
        audio.setVolume(volume > 0.1 ? volume - amount : 0.0);
    } else if (name == "back") {
        isBackDown_ = true;
    }
}

bool Util::onKey(const KeyEvent& event) {
    if (event.isDown) {
        stepKey(event.name, FIRST_STEP);
        repeats_[event.name].cancel();
        repeats_[event.name] = game_.engine.timers().every(
            REPEAT_PERIOD, 0, game_.lifetime, [this, name = event.name](int) { stepKey(name, REPEAT_STEP); });
    } else {
        if (const auto repeat = repeats_.find(event.name); repeat != repeats_.end()) {
            repeat->second.cancel();
            repeats_.erase(repeat);
        }
        if (event.name == "back" && isBackDown_) {
            isBackDown_ = false;
            if (game_.globals_bntBackRelease) {
                // The hook may replace itself while it runs.
                const auto back = game_.globals_bntBackRelease;
                back();
            } else if (game_.controller.getStatus() == STATUS_MENU) {
                game_.engine.scenes().showOverlay(std::string(scene::QUIT), true, SceneEffect::FADE, 0ms);
            }
        }
    }
    return event.name != "volumeUp" && event.name != "volumeDown";
}

void Util::onSystem(SystemInput event) {
    if (event == SystemInput::SUSPEND) {
        if (game_.controller.getStatus() != STATUS_GAMEPLAY) return;
        game_.TIME_PAUSED = game_.calendar.now();
        game_.engine.scenes().showOverlay(std::string(scene::GAME_PLAY_PAUSE), true, SceneEffect::FADE, 0ms);
    } else if (event == SystemInput::RESUME) {
        hideStatusbar();
        game_.trt.timeScaleAll(1);
    }
}

}  // namespace vorlan
