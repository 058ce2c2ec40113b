#pragma once

#include "engine/display/Group.h"
#include "engine/time/Tween.h"
#include "lib/Vector2D.h"
#include "vorlan/business/Obstacle.h"

#include <optional>
#include <vector>

namespace vorlan {

class Camera;

/// A planet that sweeps through the play area in a loop while the star stands at the centre, and that the player
/// must not touch: a touch hands the case to the view and removes the planet at once. It cannot be destroyed for
/// points. It lives in draw layer 6 of its view from `launch` until it leaves the screen, is touched or a screen
/// clean takes it; it is counted in the view's `counts.untouchables` all that time.
class Untouchable final : public Group, public Obstacle {
public:
    struct Params {
        Camera* camera = nullptr;
        int currentGroup = 1;
        /// The entry point, 1 to 24 of the centre's launch ring.
        std::optional<int> pos;
        std::optional<bool> isTouchable;
        std::optional<double> numDelay;
        std::optional<double> timeToTarget;
    };
    struct Waypoint {
        Point at;
        double numTime = 0;
    };

    static constexpr int MAX_WAYPOINTS = 60;

    static Untouchable& launch(const Params& params);

    explicit Untouchable(Camera& camera) : camera_(camera) {}

    DisplayObject& body() override { return *this; }
    /// Nothing destroys it for points.
    void hit(double) override {}
    int getCurrentScore() const override { return 0; }
    void blackHole() override { destroy(); }
    void stopMove() override;
    void destroy() override;

    const std::vector<Waypoint>& path() const { return tblPath_; }
    int entry() const { return entry_; }
    int exit() const { return exit_; }
    double timeToTarget() const { return timeToTarget_; }

private:
    void setUp(const Params& params);
    void generateElipticPath(Vector2D from);
    void move();

    Camera& camera_;
    int entry_ = 1;
    int exit_ = 1;
    double timeToTarget_ = 0;
    double vecVelocityMax_ = 0;
    Vector2D vecVelocity_;
    double vecAccelerationMax_ = 2;
    Vector2D vecTarget_;
    std::vector<Waypoint> tblPath_;
    std::size_t currentPathIndex_ = 1;
    TweenHandle trtUts_;
    TweenHandle trtUto_;
};

}  // namespace vorlan
