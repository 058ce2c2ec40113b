#pragma once

#include "engine/time/Chain.h"

namespace vorlan {

class Game;
class Rect;

/// The red vignette that pulses while the star's health is low, faster the lower it is, with the alert sound at
/// each pulse while the run plays. Wall time, so it goes on under the pause. Lives as long as its view.
class LowHealthAlert {
public:
    LowHealthAlert(Game& game, Rect& vignette);

    /// The pulse's period for a health: health × 100 ms, at least a second.
    static Ms period(double health);
    /// Starts, restarts or stops the alert for the star's health now.
    void verify(double health);
    void stop();
    bool isRunning() const { return pulse_.isRunning(); }

private:
    void pulse(Ms period, bool isFirst);

    Game& game_;
    Rect& vignette_;
    ChainHandle pulse_;
};

}  // namespace vorlan
