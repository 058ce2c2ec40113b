#pragma once

namespace vorlan {

/// What the gameplay view asks of the screen it plays in: the play scene, which also hosts the run's overlays.
/// The screen hands itself to the view when it makes it and outlives it.
class OverlayHost {
public:
    virtual ~OverlayHost() = default;

    /// The run is over for good: hand its statistics on and open the results.
    virtual void gameOver() = 0;
    /// A lesson was lost: play it again from the start.
    virtual void reloadLesson() = 0;
};

}  // namespace vorlan
