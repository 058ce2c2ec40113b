/*
 * Measures, renders and draws a text, each step only when it is needed. The setters mark the
 * results as out of date, `size` measures without rendering, `picture` renders, and `draw` turns
 * the pixels into a texture. `setAt_` and `measuredAt_` hold the scale each result was made for,
 * so a new screen scale renews them too.
 */
#include "engine/display/Text.h"

#include "engine/display/Stage.h"

namespace vorlan {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The stage's scale is above 0, so 0 matches none and forces new work on the next request.
    setAt_ = measuredAt_ = 0;
}

void Text::setStyle(TextStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    setAt_ = measuredAt_ = 0;
}

const TextPicture& Text::picture() const {
    Stage* root = stage();
    if (!root) return picture_;
    const double pixelsPerPoint = root->pixelsPerPoint();
    if (setAt_ != pixelsPerPoint) {
        picture_ = root->texts().render(text_, style_, pixelsPerPoint);
        // Rendering yields the size as well, so `size` need not measure again at this scale.
        setAt_ = measuredAt_ = pixelsPerPoint;
        size_ = {picture_.pointWidth, picture_.pointHeight};
        // Tells `draw` that its texture belongs to an older picture.
        ++generation_;
    }
    return picture_;
}

Point Text::size() const {
    Stage* root = stage();
    // Without a stage there is no rasterizer, so the last known size is returned.
    if (!root) return size_;
    const double pixelsPerPoint = root->pixelsPerPoint();
    if (measuredAt_ != pixelsPerPoint) {
        size_ = root->texts().measure(text_, style_, pixelsPerPoint);
        measuredAt_ = pixelsPerPoint;
    }
    return size_;
}

Bounds Text::localBounds() const {
    const Point measured = size();
    const double w = measured.x;
    const double h = measured.y;
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

void Text::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) {
    // A text off the screen is not drawn, and so not set either: a long list sets only the rows that show.
    const Bounds onScreen = localBounds().transformed(transform);
    if (onScreen.xMax < 0 || onScreen.yMax < 0 || onScreen.xMin > canvas.width() || onScreen.yMin > canvas.height()) {
        return;
    }
    const TextPicture& set = picture();
    if (set.width <= 0 || set.height <= 0) return;
    // If no texture could be made, the pixels are kept and the next draw tries again.
    if (!texture_ || textureGeneration_ != generation_) {
        texture_ = canvas.createTexture(set.width, set.height, set.rgba);
        textureGeneration_ = generation_;
        // The card holds the pixels now; a copy here would only hold memory until the text changes.
        if (texture_) picture_.rgba = {};
    }
    if (!texture_) return;
    // Taken again because `picture` may have replaced the measured size with the rendered one.
    const Bounds box = localBounds();
    DrawQuad quad{
        .corners = {{transform.apply({box.xMin, box.yMin}), transform.apply({box.xMax, box.yMin}),
                     transform.apply({box.xMax, box.yMax}), transform.apply({box.xMin, box.yMax})}},
        .fill = Fill::TEXTURE,
        .texture = texture_.get(),
        .color = {1, 1, 1, drawColor(parentAlpha).a},
        .monotone = monotone,
        .mask = mask,
    };
    canvas.draw(quad);
}

}  // namespace vorlan
