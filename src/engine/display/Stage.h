#pragma once

#include "engine/display/Group.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorlan {

class SheetCache;
class Sprite;
class TextRasterizer;

/// The root of the display tree. It maps the 480 x 320 points of the play area to the screen's pixels, and keeps
/// what has been removed until the end of the frame. What draws pictures and texts is reached through it. Lives as
/// long as the engine.
class Stage : public Group {
public:
    static constexpr double CONTENT_WIDTH = 480;
    static constexpr double CONTENT_HEIGHT = 320;

    Stage(SheetCache& sheets, TextRasterizer& texts) : sheets_(sheets), texts_(texts) {}

    /// Fits the play area to a screen of `width` by `height` pixels: one factor that fills it, the rest cut off
    /// equally on both sides.
    void fitTo(int width, int height);
    double pixelsPerPoint() const { return scale_; }
    /// The part of the play area that is on screen, in points.
    Bounds visibleArea() const { return visible_; }
    /// From the play area's points to the screen's pixels.
    const Affine& screenTransform() const { return screen_; }
    Point toPoints(Point pixels) const { return screen_.inverse().apply(pixels); }

    SheetCache& sheets() const { return sheets_; }
    TextRasterizer& texts() const { return texts_; }

    void drawFrame(Canvas& canvas, Color background);

    /// Keeps a removed object alive until `collect`.
    void bury(std::shared_ptr<DisplayObject> object) { graveyard_.push_back(std::move(object)); }
    /// Frees what was removed during the frame.
    void collect();

    /// Objects that animate in wall time register here; see `Sprite`.
    void animate(std::weak_ptr<Sprite> sprite) { animated_.push_back(std::move(sprite)); }
    void stepAnimations(double nowMs);

private:
    SheetCache& sheets_;
    TextRasterizer& texts_;
    double scale_ = 2;
    Bounds visible_{0, 0, CONTENT_WIDTH, CONTENT_HEIGHT};
    Affine screen_{2, 0, 0, 2, 0, 0};
    std::vector<std::shared_ptr<DisplayObject>> graveyard_;
    std::vector<std::weak_ptr<Sprite>> animated_;
};

}  // namespace vorlan
