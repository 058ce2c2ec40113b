#pragma once

#include "engine/display/DisplayObject.h"

#include <optional>

namespace vorlan {

/// A filled rectangle, flat or with a radial gradient, and an optional outline inside its edge.
class Rect : public DisplayObject {
public:
    Rect(double width, double height) : width_(width), height_(height) {}

    std::optional<RadialGradient> gradient;
    double strokeWidth = 0;
    Color strokeColor;
    /// Draws only the outline.
    bool isHollow = false;

    double width() const override { return width_; }
    double height() const override { return height_; }
    void setWidth(double width) override { width_ = width; }
    void setHeight(double height) override { height_ = height; }

    Bounds localBounds() const override;
    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;

private:
    double width_;
    double height_;
};

/// A filled disc, or a ring when it has a stroke and is hollow. It is hit only inside its circle.
class Circle : public DisplayObject {
public:
    explicit Circle(double radius) : radius(radius) {}

    double radius;
    double strokeWidth = 0;
    Color strokeColor;
    bool isHollow = false;

    Bounds localBounds() const override;
    bool hits(Point local) const override;
    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;
};

}  // namespace vorlan
