/*
 * Paints a single flag: the rounded box becomes the clip, then the cloth, the sheen and the hem
 * are drawn inside it. The cloth is either the SVG named by the country code or, for the
 * no-country code, a pattern drawn here. Drawing is in points, with the canvas applying the scale.
 */
#include "ui/Flags.h"

#include <cctype>
#include <cmath>
#include <string>

#include "lib/Countries.h"
#include "ui/Canvas.h"

namespace vorlan::bake {

namespace {

// Cairo joins each arc to the end of the one before with a straight line, so four quarter circles
// are enough to make the sides too.
void roundedBox(cairo_t* cr, double width, double height, double radius) {
    cairo_new_path(cr);
    cairo_arc(cr, width - radius, radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, width - radius, height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, radius, height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, radius, radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Paints without bounds of its own and relies on the caller's clip for the rounded shape.
void noCountry(cairo_t* cr, double width, double height) {
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, width, height);
    cairo_pattern_add_color_stop_rgb(cloth, 0, 0.36, 0.40, 0.58);
    cairo_pattern_add_color_stop_rgb(cloth, 1, 0.18, 0.20, 0.34);
    cairo_set_source(cr, cloth);
    cairo_paint(cr);
    cairo_pattern_destroy(cloth);
    const double cx = width / 2, cy = height / 2, r = height * 0.36;
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4 - M_PI / 2;
        // Even steps are tips and odd ones notches at about a third of the radius; the first tip
        // points straight up.
        const double reach = i % 2 ? r * 0.32 : r;
        cairo_line_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

}  // namespace

std::filesystem::path flagFile(std::string_view code) {
    std::string name(code);
    // The cast matters because tolower() is undefined for negative char values. A code of FR gives
    // the file fr.svg.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::filesystem::path(VORLAN_FLAGS_DIR) / (name + ".svg");
}

Image paintFlag(std::string_view code, Box box, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    const double width = box.width;
    const double height = box.height;
    const double radius = std::min(width, height) * 0.12;
    roundedBox(cr, width, height, radius);
    cairo_clip(cr);
    if (code == Countries::NO_COUNTRY) {
        noCountry(cr, width, height);
    } else {
        // The collection's cloths are 4:3; they cover the box and lose a little at the top and bottom.
        const double clothHeight = std::max(height, width * 3 / 4);
        // A box of 60 by 40 gives a height of 45 and a width of 60; one of 40 by 40 gives 40 and
        // about 53.
        const double clothWidth = clothHeight * 4 / 3;
        cairo_save(cr);
        cairo_translate(cr, width / 2, height / 2);
        cairo_scale(cr, clothWidth / clothHeight, 1);
        canvas.svg(flagFile(code), 0, 0, clothHeight);
        cairo_restore(cr);
    }
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, width * 0.3, height);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(sheen, 0.45, 1, 1, 1, 0.04);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.18);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    // Clipping consumed the first path, so the outline has to be built again for the hem.
    roundedBox(cr, width, height, radius);
    // The width is in points: 2.5 at scale 1 and 1 at scale 4, which is 4 pixels. The clip still
    // holds, so only the inner half of the stroke shows.
    cairo_set_line_width(cr, 2.0 / std::max(scale, 1) + 0.5);
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.14, 0.7);
    cairo_stroke(cr);
    return canvas.image();
}

}  // namespace vorlan::bake
