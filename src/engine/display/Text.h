#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/TextRasterizer.h"

#include <string>

namespace vorlan {

/// A line or a paragraph of text in the game's typeface. It is set again only when its text, its style or the
/// screen's resolution changes; until then drawing it costs one quad.
class Text : public DisplayObject {
public:
    Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    Bounds localBounds() const override;
    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;

private:
    /// Sets the text now if it has changed.
    const TextPicture& picture() const;
    /// Its size in points, laid out but not drawn until it is first drawn.
    Point size() const;

    std::string text_;
    TextStyle style_;
    mutable TextPicture picture_;
    mutable double setAt_ = 0;  ///< The pixels a point the picture was set for; 0 when it must be set again.
    mutable Point size_;
    mutable double measuredAt_ = 0;  ///< The pixels a point the size was measured for; 0 when it must be again.
    mutable int generation_ = 0;     ///< Counts the settings of the picture.
    TextureRef texture_;
    int textureGeneration_ = -1;
};

}  // namespace vorlan
