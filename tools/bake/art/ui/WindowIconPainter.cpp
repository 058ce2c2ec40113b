/*
 * Fills a rounded tile with a radial gradient, rims it in dark ink and lays the emblem over the
 * finished image, measuring in points throughout.
 */
#include "ui/WindowIconPainter.h"

#include <cmath>

#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/Emblem.h"

namespace vorlan::bake {

Image paintGameIcon(int scale) {
    constexpr int SIZE = WindowIconPainter::SIZE;
    Canvas canvas(SIZE * scale, SIZE * scale, scale);
    cairo_t* cr = canvas.cr();
    const double r = 44;
    const double edge = 6;
    cairo_new_path(cr);
    // Cairo joins each arc to the last with a straight line, so the corners must run in order
    // round the tile; their centres lie at 50 and 206.
    cairo_arc(cr, SIZE - edge - r, edge + r, r, -M_PI / 2, 0);
    cairo_arc(cr, SIZE - edge - r, SIZE - edge - r, r, 0, M_PI / 2);
    cairo_arc(cr, edge + r, SIZE - edge - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, edge + r, edge + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* sky =
        cairo_pattern_create_radial(SIZE * 0.45, SIZE * 0.42, 10, SIZE / 2.0, SIZE / 2.0, SIZE * 0.7);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.98, 0.55, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 0.35, 0.62, 0.16, 0.30);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.12, 0.05, 0.22);
    cairo_set_source(cr, sky);
    // Keeps the path, which the stroke below still needs.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    // Centred on an edge 6 points in, the line reaches 2.5 outwards and leaves 3.5 clear.
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.14);
    cairo_stroke(cr);
    Image icon = canvas.image();
    over(icon, paintEmblem({SIZE, SIZE}, 236, scale));
    return icon;
}

}  // namespace vorlan::bake
