/*
 * Drags a content group inside a clipped window. Touches go through handle, which remembers one
 * finger and where it grabbed the content, adds the finger's travel since then and leaves the
 * limits to scrollTo. The same grab can be started from outside through takeFocus.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace vorlan {

namespace {

/// The clipping picture: one white texel, stretched over the window.
constexpr std::array<std::uint8_t, 4> WHITE{255, 255, 255, 255};

}  // namespace

ScrollView::ScrollView(Input& input, double width, double height) : input_(input), width_(width), height_(height) {
    background_ = &add<Rect>(width, height);
    background_->anchorX = 0;
    background_->anchorY = 0;
    // Transparent yet hit-testable, so that a drag can also start between the content's children.
    background_->alpha = 0;
    background_->isHitTestable = true;
    content_ = &add<Group>();
    mask = MaskPicture{.width = width, .height = height};
    maskX = width / 2;
    maskY = height / 2;
    onTouch([this](const TouchEvent& event) { return handle(event); });
}

double ScrollView::contentWidth() const {
    return std::max(0.0, content_->localBounds().xMax);
}

double ScrollView::contentHeight() const {
    return std::max(0.0, content_->localBounds().yMax);
}

void ScrollView::scrollTo(Point position) {
    // A 300-wide window over 500-wide content allows x from -200 to 0; content narrower than the
    // window makes both bounds 0 and stays put.
    content_->x = std::clamp(position.x, std::min(0.0, width_ - contentWidth()), 0.0);
    content_->y = std::clamp(position.y, std::min(0.0, height_ - contentHeight()), 0.0);
}

void ScrollView::takeFocus(const TouchEvent& event) {
    finger_ = event.id;
    grabbed_ = contentPosition();
    grabbedAt_ = {event.x, event.y};
    input_.setFocus(this, event.id);
}

bool ScrollView::handle(const TouchEvent& event) {
    switch (event.phase) {
    case TouchPhase::BEGAN: takeFocus(event); break;
    case TouchPhase::MOVED:
        // An unfamiliar finger is grabbed where it is now, so its first move has zero offset.
        if (finger_ != event.id) takeFocus(event);
        {
            Point to = grabbed_;
            if (!isHorizontalScrollDisabled) to.x += event.x - grabbedAt_.x;
            if (!isVerticalScrollDisabled) to.y += event.y - grabbedAt_.y;
            scrollTo(to);
        }
        break;
    default:
        // Another finger's end leaves the current drag alone.
        if (finger_ == event.id) {
            finger_.reset();
            input_.setFocus(nullptr, event.id);
        }
        break;
    }
    if (listener_) listener_(event);
    return true;
}

void ScrollView::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* parentMask) {
    // The texture needs a canvas, so it is made at the first draw and then kept.
    if (mask && !mask->texture) mask->texture = canvas.createTexture(1, 1, WHITE);
    Group::draw(canvas, transform, parentAlpha, parentMask);
}

}  // namespace vorlan
