#pragma once

namespace vorlan {

/// The play scene as the gameplay view and the overlays over it see it: the screen the view plays in, and the host
/// of every overlay shown over it.
/// The screen hands itself to the view when it makes it and outlives it.
class OverlayHost {
public:
    virtual ~OverlayHost() = default;

    /// An overlay begins to show over the play: game time and the play clock stop, and the field is dimmed unless
    /// `noDim`.
    virtual void overlayBegan(bool noDim) = 0;
    /// The overlay has gone: everything goes on, and the dim fades unless `noDim`.
    virtual void overlayEnded(bool noDim) = 0;
    /// 3, 2, 1, then play goes on and the pause overlay goes.
    virtual void doCountDown() = 0;
    /// The run is over for good: hand its statistics on and open the results.
    virtual void gameOver() = 0;
    /// A lesson was lost: play it again from the start.
    virtual void reloadLesson() = 0;
};

}  // namespace vorlan
