#include "lib/Scroll.h"

#include "engine/Engine.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

namespace {

/// Lists shorter than the visible area less this stay still.
constexpr double MIN_SCROLL_HEIGHT_MARGIN = 60;
/// Lists taller than the visible area less this size their bar.
constexpr double BAR_HEIGHT_MARGIN = 40;
constexpr double MASK_TOP_DISTANCE = 60;
constexpr double MASK_BOTTOM_DISTANCE = 5;
constexpr double PLAIN_BOTTOM_DISTANCE = 25;
constexpr double MASK_HEIGHT = 300;
/// Where the mask's window begins below the visible area's top.
constexpr double MASK_WINDOW_OFFSET = 61;
constexpr double BAR_WIDTH = 2;
constexpr Ms BAR_FADE_DELAY = 1000ms;
constexpr Ms BAR_FADE_TIME = 500ms;

}  // namespace

Scroller::Scroller(Engine& engine, ScrollOptions options)
    : engine_(engine),
      target_(*options.target),
      source_(options.source != nullptr ? *options.source : *options.target),
      isWithMask_(options.isWithMask) {
    const Bounds visible = engine.stage().visibleArea();
    visibleAreaHeight_ = visible.height();
    displayFactor_ = (Stage::CONTENT_HEIGHT - visibleAreaHeight_) / 2;
    topDistance_ = isWithMask_ ? MASK_TOP_DISTANCE + displayFactor_ : displayFactor_;
    bottomDistance_ = isWithMask_ ? MASK_BOTTOM_DISTANCE + displayFactor_ : PLAIN_BOTTOM_DISTANCE - displayFactor_;
    maskHeight_ = isWithMask_ ? MASK_HEIGHT : visibleAreaHeight_;
    border_ = topDistance_ + bottomDistance_;
    visibleHeight_ = maskHeight_ - border_;
    scrollRange_ = std::abs(options.target->height() - visibleHeight_);
    position_ = options.target->y - topDistance_;

    if (isWithMask_) {
        options.target->mask = MaskPicture{.path = MASK_PICTURE, .width = MASK_WIDTH, .height = MASK_PICTURE_HEIGHT};
        options.target->maskX = Stage::CONTENT_WIDTH / 2 - options.target->x;
        options.target->maskY = -options.target->y + maskHeight_ / 2 + displayFactor_ + MASK_WINDOW_OFFSET;
    }

    auto& bar = source_.add<Rect>(BAR_WIDTH, 0.0);
    bar.anchorX = 1;
    bar.anchorY = 0;
    bar.x = options.scrollX.value_or(visible.xMax);
    bar.alpha = 0;
    bar_ = bar;
    stepping_.end();

    source_.onTouch(
        [this, alive = lifetime_.watch()](const TouchEvent& event) { return alive.isAlive() && onTouch(event); });
}

void Scroller::turnOff(bool off) {
    Group* target = target_.get();
    barFade_.cancel();
    if (!off && target != nullptr && target->height() > visibleAreaHeight_ - MIN_SCROLL_HEIGHT_MARGIN) {
        isOn_ = true;
        if (Rect* bar = bar_.get()) {
            barFade_ = engine_.transitions().to(*bar, {.alpha = 1, .time = BAR_FADE_TIME, .delay = BAR_FADE_DELAY});
        }
    } else {
        isOn_ = false;
        if (Rect* bar = bar_.get()) bar->alpha = 0;
    }
    // A glide of the list that was there before must not carry a list put in its place past its end.
    velocity_ = 0;
    fingerDown(std::nullopt);
}

bool Scroller::onTouch(const TouchEvent& event) {
    if (!isOn_) return false;
    switch (event.phase) {
    case TouchPhase::BEGAN:
        // The list keeps the finger even when it leaves the rows.
        engine_.input().setFocus(&source_, event.id);
        fingerDown(event.y);
        break;
    case TouchPhase::MOVED:
        if (currentFinger_) currentFinger_ = event.y;
        break;
    default:
        lastFinger_.reset();
        currentFinger_.reset();
        break;
    }
    return true;
}

void Scroller::fingerDown(std::optional<double> y) {
    stepping_.end();
    if (Group* target = target_.get()) scrollRange_ = std::abs(target->height() - visibleHeight_);
    lastFinger_ = y;
    currentFinger_ = y;
    stepping_.renew();
    engine_.onFrame(stepping_, [this](double) { step(); });
}

void Scroller::step() {
    Group* target = target_.get();
    if (target == nullptr) {
        stepping_.end();
        return;
    }
    position_ = target->y - topDistance_;
    const double perStep = 1 / ANIMATION_TIME_STEP;
    const bool pastTop = position_ > 0;
    const bool pastBottom = position_ < -scrollRange_;

    if (currentFinger_ && lastFinger_) {
        velocity_ = (*currentFinger_ - *lastFinger_) * perStep;
        lastFinger_ = currentFinger_;
        if (pastTop && velocity_ > 0) velocity_ *= 1 - position_ / BOUNCE_HEIGHT;
        if (pastBottom && velocity_ < 0) velocity_ *= 1 - -(position_ + scrollRange_) / BOUNCE_HEIGHT;
    } else if (pastTop) {
        if (velocity_ <= 0) {
            velocity_ = -RETURN_TO_BASE * position_;
        } else {
            velocity_ -= BOUNCE_DECELERATION / perStep;
        }
    } else if (pastBottom) {
        if (velocity_ >= 0) {
            velocity_ = RETURN_TO_BASE * (-position_ - scrollRange_);
        } else {
            velocity_ += BOUNCE_DECELERATION / perStep;
        }
    } else if (std::abs(velocity_) < DECELERATION / perStep) {
        velocity_ = 0;
        stepping_.end();
    } else {
        velocity_ -= std::copysign(DECELERATION / perStep, velocity_);
    }

    const double listHeight = target->height();
    Rect* bar = bar_.get();
    if (listHeight > visibleAreaHeight_ - BAR_HEIGHT_MARGIN) {
        viewableRatio_ = visibleHeight_ / listHeight;
        if (bar != nullptr) bar->setHeight(visibleHeight_ * viewableRatio_);
    }

    position_ += velocity_ / perStep;
    // A spring-back closes a third of the gap each step and would never arrive; near the end it rests there.
    if (!currentFinger_ && (pastTop || pastBottom)) {
        const double end = pastTop ? 0 : -scrollRange_;
        if (std::abs(position_ - end) < SNAP_DISTANCE) {
            position_ = end;
            velocity_ = 0;
            stepping_.end();
        }
    }
    target->y = position_ + topDistance_;

    if (isWithMask_) target->maskY = -target->y + maskHeight_ / 2 + displayFactor_ + MASK_WINDOW_OFFSET;
    // The bar runs along the list's window, from its top at the top end to its bottom at the bottom end, and waits
    // at an end while the list is stretched past it, so that it never leaves the window, which is always on screen.
    if (bar != nullptr) {
        const double travel = std::max(0.0, visibleHeight_ - bar->height());
        bar->y = topDistance_ + std::clamp(-position_ * viewableRatio_, 0.0, travel);
    }
}

}  // namespace vorlan
