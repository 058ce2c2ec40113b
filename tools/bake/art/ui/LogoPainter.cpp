/*
 * Draws an animation as a sheet of cells, each computed afresh from its frame number alone. Three
 * overlapping eased timelines drive the stroke, the star and the moon, and paint() moves
 * logoFrame()'s origin to each cell in turn.
 */
#include "ui/LogoPainter.h"

#include <algorithm>
#include <cmath>

#include "ui/Canvas.h"
#include "ui/Compose.h"

namespace vorlan::bake {

namespace {

constexpr int FRAMES = 16;
constexpr double CELL = 128;

// Fast at first, slowing to rest: 0.5 gives 0.875. The clamp holds a part at 0 before its time,
// which the tests below use to skip it, and at 1 afterwards.
double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - std::pow(1 - t, 3);
}

/// Frame k (0 to 15) of the logo, in the cell whose top left corner is at the origin.
void logoFrame(cairo_t* cr, int k) {
    const double t = double(k) / (FRAMES - 1);
    const double c = CELL / 2;
    // The stroke is complete at frame 9, the star grows from frame 7 to 12, and the moon from
    // frame 11 to the last.
    const double stroke = ease(t / 0.6);
    const double star = ease((t - 0.45) / 0.35);
    const double moon = ease((t - 0.7) / 0.3);

    // The brush stroke: thick where it starts, thinning to its end, drawn from the lower left.
    const double start = 0.75 * M_PI;
    const int steps = 96;
    // Cairo strokes a path at one width, so the taper from 14.5 down to about 4.8 is made of short
    // arcs whose round caps hide the joints. Frame 0 draws none.
    for (int i = 0; i < int(steps * stroke); ++i) {
        const double u = double(i) / steps;
        const double a0 = start + u * 1.85 * M_PI;
        const double a1 = start + (u + 1.0 / steps) * 1.85 * M_PI;
        cairo_set_line_width(cr, 13 * (1 - 0.75 * u) + 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.23, 0.10, 0.42);
        cairo_arc(cr, c, c, 40, a0, a1);
        cairo_stroke(cr);
    }
    if (star > 0) {
        const double reach = 26 * star;
        cairo_new_path(cr);
        for (int i = 0; i < 8; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 4 + (1 - star) * 0.8;
            // Odd corners are the notches. Of the points, the upper and lower reach 26 when full
            // grown and the side ones about 18.7.
            const double r = i % 2 ? reach * 0.26 : (i % 4 == 0 ? reach : reach * 0.72);
            cairo_line_to(cr, c + r * std::cos(angle), c + r * std::sin(angle));
        }
        cairo_close_path(cr);
        cairo_pattern_t* gold = cairo_pattern_create_linear(c, c - reach, c, c + reach);
        cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.86, 0.45);
        cairo_pattern_add_color_stop_rgb(gold, 1, 0.92, 0.5, 0.08);
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gold);
        cairo_set_line_width(cr, 1.6);
        cairo_set_source_rgb(cr, 0.23, 0.10, 0.42);
        cairo_stroke(cr);
    }
    if (moon > 0) {
        // The moon slides 1.2 radians along the stroke's circle and stops at the upper right.
        const double angle = -0.25 * M_PI - (1 - moon) * 1.2;
        cairo_arc(cr, c + 40 * std::cos(angle), c + 40 * std::sin(angle), 7.5 * moon, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 0.69, 0.19);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_set_source_rgb(cr, 0.23, 0.10, 0.42);
        cairo_stroke(cr);
    }
}

}  // namespace

Image LogoPainter::paint(int scale) const {
    Canvas canvas(512 * scale, 512 * scale, scale);
    for (int k = 0; k < FRAMES; ++k) {
        // A clip can only shrink, so without the restore the second cell's clip would leave
        // nothing to draw on. Frame 6 goes to column 2, row 1, at (256, 128).
        cairo_save(canvas.cr());
        cairo_translate(canvas.cr(), (k % 4) * CELL, (k / 4) * CELL);
        cairo_rectangle(canvas.cr(), 0, 0, CELL, CELL);
        cairo_clip(canvas.cr());
        logoFrame(canvas.cr(), k);
        cairo_restore(canvas.cr());
    }
    return canvas.image();
}

}  // namespace vorlan::bake
