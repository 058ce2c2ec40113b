/*
 * Fades a vignette from full to clear again and again while the health is at or under the star's
 * limit, each pulse starting the next until stop or verify cancels the chain.
 */
#include "vorlan/controller/cameras/LowHealthAlert.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/Star.h"

#include <algorithm>

namespace vorlan {

LowHealthAlert::LowHealthAlert(Game& game, Rect& vignette) : game_(game), vignette_(vignette) {}

// Health 20 gives 2000 ms; health 5 would give 500 ms and is held at 1000.
Ms LowHealthAlert::period(double health) {
    return Ms(std::max(health * 100, 1000.0));
}

void LowHealthAlert::verify(double health) {
    if (health <= Star::HEALTH_LIMIT) {
        pulse_.cancel();
        pulse(period(health), true);
    } else if (vignette_.isVisible) {
        stop();
    }
}

void LowHealthAlert::pulse(Ms length, bool isFirst) {
    vignette_.isVisible = true;
    // Outside gameplay the later pulses keep their rhythm unseen and silent, as alpha stays at 0
    // from the fade before.
    if (isFirst || game_.controller.status == STATUS_GAMEPLAY) {
        vignette_.alpha = 1;
        game_.playSound(SoundId::ALERT);
    }
    pulse_ = game_.engine.transition(vignette_).to({.alpha = 0, .time = length}).then([this, length] {
        pulse(length, false);
    });
}

void LowHealthAlert::stop() {
    pulse_.cancel();
    vignette_.isVisible = false;
}

}  // namespace vorlan
