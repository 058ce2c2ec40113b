#include "engine/display/Text.h"

#include "engine/display/Stage.h"

namespace vorlan {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    setAt_ = 0;
}

void Text::setStyle(TextStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    setAt_ = 0;
}

void Text::setColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(std::move(style));
}

void Text::setSize(double size) {
    TextStyle style = style_;
    style.size = size;
    setStyle(std::move(style));
}

const TextPicture& Text::picture() const {
    Stage* root = stage();
    if (!root) return picture_;
    const double pixelsPerPoint = root->pixelsPerPoint();
    if (setAt_ != pixelsPerPoint) {
        picture_ = root->texts().render(text_, style_, pixelsPerPoint);
        setAt_ = pixelsPerPoint;
        ++generation_;
    }
    return picture_;
}

Bounds Text::localBounds() const {
    const TextPicture& set = picture();
    const double w = set.pointWidth;
    const double h = set.pointHeight;
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

void Text::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) {
    const TextPicture& set = picture();
    if (set.width <= 0 || set.height <= 0) return;
    if (!texture_ || textureGeneration_ != generation_) {
        texture_ = canvas.createTexture(set.width, set.height, set.rgba);
        textureGeneration_ = generation_;
    }
    if (!texture_) return;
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
