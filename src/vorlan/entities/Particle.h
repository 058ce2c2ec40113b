#pragma once

#include "engine/display/Group.h"
#include "engine/time/Chain.h"
#include "vorlan/business/LaunchItem.h"
#include "vorlan/business/Obstacle.h"

#include <vector>

namespace vorlan {

class Camera;
class Sprite;

/// A stone on an inward spiral, an ice block on a straight line, or a meteor: a fast ice block announced by a
/// blinking warning. It starts on the launch ring (or where a broken parent was) and ends destroyed by the player,
/// for points and perhaps a power-up and two fragments, or on the star, where it takes health. It lives in draw
/// layer 5 of its view from `launch` until its explosion ends or a screen clean, the special move or the black hole
/// take it; it is counted in the view's `counts.particles` all that time.
class Particle final : public Group, public Obstacle {
public:
    struct Waypoint {
        Point at;
        double numTime = 0;  ///< ms
    };

    /// Makes and starts a particle from a row; none without a camera or a star to aim at.
    static Particle* launch(const LaunchItem& item);

    explicit Particle(Camera& camera) : camera_(camera) {}

    DisplayObject& body() override { return *this; }
    void hit(double strength) override;
    int getCurrentScore() const override;
    void blackHole() override;
    void shedForBlackHole() override;
    void stopMove() override;
    void destroy() override;
    double getDamage() const override { return damage_; }
    int getSize() const override { return size_; }
    void explode();

    bool isAsteroid() const { return isAsteroid_; }
    bool isMeteor() const { return isMeteor_; }
    int size() const { return size_; }
    int damage() const { return damage_; }
    int posLaunched() const { return posLaunched_; }
    double timeToTarget() const { return timeToTarget_; }
    double gravityForce() const { return gravityForce_; }
    int dir() const { return dir_; }
    const std::vector<Waypoint>& path() const { return tblPath_; }

private:
    void setUp(const LaunchItem& item, int station);
    void buildSprites();
    void generateElipticPath(Point from);
    void generateLine(Point from);
    void becomeMeteor(Point start);
    void move();
    void split();
    void launchFragment(Point flyOut, int turn);

    Camera& camera_;
    int currentGroup_ = 1;
    bool isAsteroid_ = false;
    bool isMeteor_ = false;
    int size_ = 1;
    int damage_ = 0;
    int score_ = 0;
    int posLaunched_ = 0;
    double timeToTarget_ = 0;
    double gravityForce_ = 0.85;
    int dir_ = 1;
    Easing easing_ = easing::linear;
    double angularVelocity_ = 0;
    std::vector<Waypoint> tblPath_;
    std::size_t currentPathIndex_ = 1;
    bool isNotDestroyed_ = true;

    Ref<Group> effects_;
    Group* bodyGroup_ = nullptr;
    Sprite* sprite_ = nullptr;
    Sprite* overlay_ = nullptr;
    TweenHandle trtRot_;
    TweenHandle trtPtc_;
    TweenHandle trtPtm_;
    ChainHandle trtPts_;
};

}  // namespace vorlan
