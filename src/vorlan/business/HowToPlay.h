#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/time/Chain.h"
#include "vorlan/business/WaveTable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vorlan {

class Camera;
class DisplayObject;
class Game;
class Obstacle;
class Rect;
class Spawner;
class Sprite;

/// What a lesson is shown in and what follows it.
struct HowToPlayParams {
    /// The lesson, 1 to 5.
    int numID = 1;
    Camera* camera = nullptr;
    /// Runs once, when the player has done what the lesson shows.
    std::function<void()> onComplete;
};

/// The five lessons of the tutorial: each freezes its own obstacles in flight and shows with a hand, a spotlight
/// and a swipe trail what to do, then lets the player do it. One lesson runs at a time, in the view it is given;
/// the director keeps one for the whole game, and the art of a lesson goes with its view.
class HowToPlay {
public:
    static constexpr int LESSONS = 5;
    /// Seconds without a clear field before the star explodes and the lesson starts again.
    static constexpr std::int64_t NUM_MAX_SECONDS = 90;

    HowToPlay(Game& game, Spawner*& spawner) : game_(game), spawner_(spawner) {}

    void showHow(const HowToPlayParams& params);

private:
    /// A lesson's obstacle while it lives.
    struct Piece {
        Obstacle* obstacle = nullptr;
        Ref<DisplayObject> body;
        Obstacle* get() const { return body.get() ? obstacle : nullptr; }
        Point at() const;
    };

    void showHow1();
    void showHow2();
    void showHow3();
    void showHow4();
    void showHow5();

    Piece ice(ValueSpec ring, double time, double delay = 0);
    Piece ship(ValueSpec point, int size, double delay = 0);
    Piece planet(ValueSpec ring, double time, double delay, bool isTouchable);
    static Piece keep(Obstacle* obstacle);

    /// Waits on game time; `then` runs unless the view has gone.
    void after(double ms, std::function<void()> then);
    /// The lessons' test for progress: `then` once the field is clear; the star explodes after 90 s without.
    void waitClearScreen(std::function<void()> then);
    bool isFieldClear() const;

    Sprite& spotlight(Point at);
    /// The swipe demonstration over `points` with the pressing hand and a trail; `isLong` is lesson 2's.
    void sweep(std::vector<Point> points, std::vector<double> times, bool isLong);
    void sweepLoop(bool isFirst);
    void endSweep();
    void freeAll(std::vector<Piece>& pieces, double afterPauseMs, bool withTaps);
    void handOut();
    void finishWith(std::function<void()> then);

    Game& game_;
    Spawner*& spawner_;
    Camera* camera_ = nullptr;
    std::function<void()> onComplete_;
    int lesson_ = 0;

    Ref<Sprite> imgFocus;
    Ref<DisplayObject> imgHand;
    Ref<Sprite> imgTrail;
    ChainHandle TRT_CANCEL;
    Ref<Rect> RCT_EMPTY;
    std::int64_t NUM_TIME_STARTED = 0;

    std::vector<Piece> pieces_;
    std::vector<Point> sweepPoints_;
    std::vector<double> sweepTimes_;
    bool isLongSweep_ = false;
};

}  // namespace vorlan
