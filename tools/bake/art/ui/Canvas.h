#pragma once

#include <cairo.h>

#include <filesystem>

#include "kit/Image.h"
#include "ui/Mask.h"

namespace vorlan::bake {

/// A cairo surface the size of one frame at one scale, drawn on in points: the interface painters draw their
/// shapes and SVG icons here and take the result as a picture or as a mask. Lives as long as one frame's painting.
class Canvas {
public:
    Canvas(int width, int height, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    double scale() const { return scale_; }
    /// Width and height in points.
    double width() const { return width_ / scale_; }
    double height() const { return height_ / scale_; }

    /// Draws the SVG file fitted into a square of `size` points centred on (`x`, `y`), turned clockwise by
    /// `degrees`. Throws with the file's name when it cannot be read.
    void svg(const std::filesystem::path& file, double x, double y, double size, double degrees = 0);

    Image image() const;
    Mask alpha() const;

private:
    int width_;
    int height_;
    double scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// A picture of one colour whose coverage is the mask.
Image fromMask(const Mask& mask, Rgba colour);

}  // namespace vorlan::bake
