#pragma once

#include "engine/display/Group.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "vorlan/business/LaunchItem.h"
#include "vorlan/business/Obstacle.h"

namespace vorlan {

class Camera;
class ShipShot;
class Sprite;

/// An enemy ship: it flies in from its side of the screen, hops between free points of the hover grid, shoots at
/// the star from its second hover point on and, after its hover time, leaves on its side again. The player wears
/// it down with energy touches and shots. It lives in draw layer 5 of its view, its shot in layer 3, from `launch`
/// until it is destroyed or leaves; it is counted in the view's `counts.spaceships` and holds its grid point in
/// the view's `tblPositions` all that time.
class Spaceship final : public Group, public Obstacle {
public:
    static constexpr double MAX_HEALTH = 100;

    static Spaceship& launch(const LaunchItem& item);

    explicit Spaceship(Camera& camera) : camera_(camera) {}

    DisplayObject& body() override { return *this; }
    void hit(double strength) override;
    int getCurrentScore() const override { return score_; }
    void blackHole() override { destroy(); }
    void shedForBlackHole() override;
    void stopMove() override;
    void destroy() override;
    double getDamage() const override { return damage_; }
    int getSize() const override { return size_; }
    void explode();
    /// Starts the shot cycle and the shot's pulse; the tutorial calls it too.
    void startShot();

    int id() const { return id_; }
    int size() const { return size_; }
    int damage() const { return damage_; }
    double health() const { return health_; }
    int numPositionCurrent() const { return numPositionCurrent_; }
    int numCountMoves() const { return numCountMoves_; }
    double timeToLeave() const { return timeToLeave_; }
    bool isShotActive() const { return isShotActive_; }
    ShipShot* shot() const { return shot_; }

private:
    void setUp(const LaunchItem& item);
    void buildChildren();
    int chooseNext();
    void move();
    void arrive();
    void shotStep();
    void animeShot();
    void puff();
    void showHealth();

    Camera& camera_;
    int id_ = 0;
    int size_ = 1;
    int damage_ = 0;
    int score_ = 0;
    double health_ = MAX_HEALTH;
    bool isShotActive_ = false;
    bool hasShot_ = false;
    bool isNotDestroyed_ = true;
    bool isSmokeActive_ = false;
    bool isTouchLocked_ = false;
    int numCountMoves_ = 1;
    int numPositionCurrent_ = 0;
    double timeToLeave_ = 0;
    double timePassed_ = 0;

    Sprite* ringBack_ = nullptr;
    Ref<Sprite> ring_;
    Sprite* flare_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* lights_ = nullptr;
    ShipShot* shot_ = nullptr;

    TweenHandle trtShm_;
    TweenHandle trtShl_;
    TweenHandle trtShp_;
    ChainHandle trtShf_;
    TweenHandle trtShr_;
    TweenHandle trtTurn_;
    TimerHandle trtTouch_;
    ChainHandle ringFade_;
    ChainHandle ringBackFade_;
};

}  // namespace vorlan
