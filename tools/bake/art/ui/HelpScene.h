#pragma once

#include "SheetPainter.h"
#include "ui/Canvas.h"

namespace vorlan::bake {

/// One help picture being composed at one scale, from frames of the other sheets as their painters paint them,
/// and a few marks of its own. Lives as long as the painting of one frame.
class HelpScene {
public:
    /// Everything is drawn in a design space that `zoom` shrinks about `centre`, so that a page can be laid
    /// out roomily and still pack small.
    HelpScene(const PainterRegistry& painters, Box box, int scale, double zoom, double centreX, double centreY);

    cairo_t* cr() const { return canvas_.cr(); }

    /// Draws `frame` centred on (`x`, `y`), its box `size` points wide, turned clockwise by `degrees`; `tint`
    /// multiplies it as the game's fill colour does.
    void sprite(Frame frame, double x, double y, double size, double degrees = 0, double alpha = 1,
                Rgba tint = {1, 1, 1, 1});
    /// The star as the game shows it: glow, body and core, `size` points across its body.
    void star(double x, double y, double size);
    /// A white arrow in ink from one point to another, bent by `bend` points to the left of its way.
    void arrow(double x0, double y0, double x1, double y1, double bend = 0, double width = 4);
    /// Dashes along a path from one point to another: where something moves.
    void motion(double x0, double y0, double x1, double y1);
    /// The rounded card the picture stands on.
    void card(double x, double y, double width, double height);

    Image image() const { return canvas_.image(); }

private:
    void design(cairo_t* cr) const;

    const PainterRegistry& painters_;
    double zoom_, centreX_, centreY_;
    int scale_;
    Canvas canvas_;
};

}  // namespace vorlan::bake
