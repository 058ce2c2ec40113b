#pragma once

#include "engine/display/Geometry.h"
#include "engine/time/Timers.h"

namespace vorlan {

class DisplayObject;
class Game;

/// The jolt of the whole view when something reaches the star: a few steps of 30 ms, each a random offset of the
/// obstacle's size in x and y, and back to rest. Wall time. Lives as long as its view.
class Shake {
public:
    Shake(Game& game, DisplayObject& view);

    /// A running shake starts again for `size` 1 to 3.
    void start(int size);
    /// The view goes back to rest at once.
    void stop();
    bool isRunning() const { return timer_.isPending(); }
    Point rest() const { return rest_; }

private:
    void step(int size);

    Game& game_;
    DisplayObject& view_;
    Point rest_;
    double counter_ = 0;
    TimerHandle timer_;
};

}  // namespace vorlan
