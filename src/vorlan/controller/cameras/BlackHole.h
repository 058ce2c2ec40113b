#pragma once

#include "engine/display/Geometry.h"
#include "engine/time/Tween.h"

#include <cstdint>
#include <memory>

namespace vorlan {

class Camera;
class Sprite;

/// The hole power-up: every stone, block and ship within its radius is pulled in and swallowed, the vortex turns,
/// and what it swallowed in time scores as one destruction of the chain. Locked game time, so a stage start does
/// not cut it short. Lives as long as its view.
class BlackHole {
public:
    /// From this many obstacles caught on, the hole counts for its mission statistic.
    static constexpr int CATCH_FOR_STAT = 5;

    BlackHole(Camera& camera, Sprite& vortex, double radius, double vortexSize);

    /// Opens a hole at `centre`; the number of obstacles it catches.
    int open(Point centre);
    double radius() const { return radius_; }

private:
    struct Catch {
        std::int64_t sum = 0;
        bool isScored = false;
    };

    Camera& camera_;
    Sprite& vortex_;
    double radius_;
    double vortexSize_;
};

}  // namespace vorlan
