#pragma once

#include "engine/devices/Ads.h"
#include "engine/time/Timers.h"

namespace vorlan {

class Game;

/// The game's one contact with the advertising service: an interstitial after some runs and a rewarded video in the
/// store. It keeps one ad of each kind asked for in advance, shows them on demand, hands every event of the service
/// to the screen that waits through the game's ad hook, and guards each show with a watchdog so that a waiting
/// screen always goes on, even when nothing comes on screen. Lives as long as the game.
class AdsGame {
public:
    explicit AdsGame(Game& game) : game_(game) {}

    /// Starts the service with the advertising key; an empty key, or no service on the device, means no ads.
    void init();
    /// Shows an interstitial when they are enabled and one is loaded; otherwise asks for one (when enabled) and
    /// returns false, and no ad comes.
    bool show();
    /// Shows a rewarded video when one is loaded; otherwise asks for one, says why none shows, and returns false.
    bool showRewarded();
    /// Whether interstitials are enabled.
    bool isActive() const;
    bool isSupported() const { return isSupported_; }

    /// Every event of the service and of the watchdog passes here.
    void listener(const AdEvent& event);

private:
    void startWatchdog();

    Game& game_;
    bool isSupported_ = false;
    TimerHandle watchdog_;
};

}  // namespace vorlan
