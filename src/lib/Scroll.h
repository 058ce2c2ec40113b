#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/time/Tween.h"

#include <optional>

namespace vorlan {

class Engine;
struct TouchEvent;

/// What a kinetic list moves and where its bar stands. Only `target` is required.
struct ScrollOptions {
    Group* target = nullptr;
    /// Takes the touches and holds the bar, which is placed in this group's own coordinates as if they were the
    /// screen's: a group that stands still keeps the bar in sight, where the moving target would carry it off. The
    /// target when null.
    Group* source = nullptr;
    /// The x of the bar's right edge; the right edge of the visible area when not given.
    std::optional<double> scrollX;
    /// Clips the list by the list mask picture, with its window fixed on screen.
    bool isWithMask = true;
};

/// Makes a tall group scroll vertically under the finger: it follows the finger, glides on after release and slows
/// down, stretches like a rubber band past either end and springs back, and shows a thin bar. It moves the group and
/// knows nothing of its rows. Each step of the motion counts as 1/15 s whatever the frame rate, so the list runs
/// faster on a 60-frame screen than on a 30-frame one; that is the feel the game was tuned to.
///
/// It starts switched off. The screen that owns the list keeps the scroller as long as the list and switches it off
/// when it removes the list; a step that finds the list gone stops by itself.
class Scroller {
public:
    static constexpr double BOUNCE_HEIGHT = 50;
    static constexpr double ANIMATION_TIME_STEP = 1.0 / 15;
    static constexpr double RETURN_TO_BASE = 5;
    static constexpr double DECELERATION = 100;
    static constexpr double BOUNCE_DECELERATION = 2000;
    /// Within this many points of an end, a spring-back arrives there and rests.
    static constexpr double SNAP_DISTANCE = 0.1;
    static constexpr const char* MASK_PICTURE = "images/ui/scnListMask.png";
    static constexpr double MASK_WIDTH = 512;
    static constexpr double MASK_PICTURE_HEIGHT = 308;

    Scroller(Engine& engine, ScrollOptions options);
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;

    /// False switches the list on when it is taller than the visible area less 60; anything else switches it off.
    /// Either way any motion stops and the list settles into its range.
    void turnOff(bool off = true);

    /// Points per second; 0 at rest. Rows take taps only while it is 0.
    double velocity() const { return velocity_; }
    /// 0 at the top end, -scrollRange() at the bottom end.
    double position() const { return position_; }
    double scrollRange() const { return scrollRange_; }
    double topDistance() const { return topDistance_; }
    double visibleHeight() const { return visibleHeight_; }
    bool isOn() const { return isOn_; }
    bool isMoving() const { return stepping_.isAlive(); }
    /// The bar, or null once its group is gone.
    Rect* bar() const { return bar_.get(); }

private:
    void fingerDown(std::optional<double> y);
    void step();
    bool onTouch(const TouchEvent& event);

    Engine& engine_;
    Ref<Group> target_;
    Group& source_;
    bool isWithMask_;
    double displayFactor_;
    double topDistance_;
    double bottomDistance_;
    double maskHeight_;
    double border_;
    double visibleHeight_;
    double visibleAreaHeight_;
    double scrollRange_ = 0;
    double position_ = 0;
    double velocity_ = 0;
    double viewableRatio_ = 0;
    std::optional<double> lastFinger_;
    std::optional<double> currentFinger_;
    bool isOn_ = false;
    Ref<Rect> bar_;
    TweenHandle barFade_;
    /// Alive while the motion steps, once a frame.
    Lifetime stepping_;
    Lifetime lifetime_;
};

}  // namespace vorlan
