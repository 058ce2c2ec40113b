#pragma once

#include "engine/time/Chain.h"

namespace vorlan {

class Camera;
class Game;
class Rect;

/// The slow power-up: game time runs at 0.6 under a pale tint that fades out over the freeze's length, and every
/// obstacle and power-up on screen becomes touchable. Its length runs on wall time, so a pause does not stretch it.
/// Lives as long as its view.
class Freeze {
public:
    static constexpr double TIME_SCALE = 0.6;

    Freeze(Camera& camera, Rect& tint);

    /// Starts the freeze, or starts a running one over with its full length.
    void start(Ms length, bool isDimmed);
    void off();

private:
    Camera& camera_;
    Rect& tint_;
    ChainHandle fade_;
};

}  // namespace vorlan
