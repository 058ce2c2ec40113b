/*
 * Fits the play area to the screen, draws the tree through that transform, steps playing sprites
 * and frees removed objects.
 */
#include "engine/display/Stage.h"

#include "engine/display/SheetCache.h"
#include "engine/display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

void Stage::fitTo(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The larger factor fills the screen: 960 by 800 pixels give 2.5, so the area is 1200 wide,
    // `offsetX` is -120 and x 48 to 432 stays visible.
    scale_ = std::max(width / CONTENT_WIDTH, height / CONTENT_HEIGHT);
    const double offsetX = (width - CONTENT_WIDTH * scale_) / 2;
    const double offsetY = (height - CONTENT_HEIGHT * scale_) / 2;
    screen_ = {scale_, 0, 0, scale_, offsetX, offsetY};
    visible_ = {-offsetX / scale_, -offsetY / scale_, (width - offsetX) / scale_, (height - offsetY) / scale_};
    sheets_.setPixelsPerPoint(scale_);
}

void Stage::drawFrame(Canvas& canvas, Color background) {
    canvas.begin(background);
    draw(canvas, screen_ * localTransform(), 1, nullptr);
    canvas.end();
}

void Stage::collect() {
    graveyard_.clear();
}

void Stage::stepAnimations(double nowMs) {
    // A sprite's listener may start other sprites, which then join the list: step only those that were there.
    const std::size_t count = animated_.size();
    // Goes by index because a listener's `push_back` may move the list. The locked pointer keeps
    // the sprite alive through its own step.
    for (std::size_t i = 0; i < count; ++i) {
        if (auto sprite = animated_[i].lock()) sprite->advance(nowMs);
    }
    std::erase_if(animated_, [](const auto& sprite) {
        const auto alive = sprite.lock();
        return !alive || alive->isRemoved();
    });
}

}  // namespace vorlan
