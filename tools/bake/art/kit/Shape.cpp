/*
 * Turns path text into a field of coverage by drawing it with cairo on an 8-bit alpha surface.
 * `shape()` sets the transform and, for each fold and mirror copy, has `trace()` read the text
 * again and add its outline, with `numbers()` splitting the operands. Each copy is painted before
 * the next is traced, so even-odd holes are cut within a copy, never between copies.
 */
#include "kit/Shape.h"

#include <cairo.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/Shaping.h"

namespace vorlan::bake {
namespace {

// Splits at blanks and commas only, so neighbouring numbers need one between them: "3 -4" gives
// two values. `std::stod` throws on a piece that does not start with a number.
std::vector<double> numbers(std::string_view text) {
    std::vector<double> out;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && (std::isspace(static_cast<unsigned char>(text[k])) || text[k] == ',')) ++k;
        if (k >= text.size()) break;
        std::size_t end = k;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != ',') ++end;
        out.push_back(std::stod(std::string(text.substr(k, end - k))));
        k = end;
    }
    return out;
}

void trace(cairo_t* c, std::string_view path) {
    std::size_t k = 0;
    while (k < path.size()) {
        char op = path[k];
        if (std::isspace(static_cast<unsigned char>(op))) {
            ++k;
            continue;
        }
        // Operands run up to the next capital letter, so a lower-case exponent such as 1e-3 stays
        // part of its number.
        std::size_t end = k + 1;
        while (end < path.size() && !std::isupper(static_cast<unsigned char>(path[end]))) ++end;
        std::vector<double> v = numbers(path.substr(k + 1, end - k - 1));
        switch (op) {
        case 'M':
        case 'L':
            // The first pair after M moves the pen and later pairs draw lines: "M 0 0 5 0 5 5" is
            // one move and two lines. A number left without a partner is ignored.
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                if (op == 'M' && i == 0)
                    cairo_move_to(c, v[0], v[1]);
                else
                    cairo_line_to(c, v[i], v[i + 1]);
            }
            break;
        case 'C':
            for (std::size_t i = 0; i + 5 < v.size(); i += 6)
                cairo_curve_to(c, v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4], v[i + 5]);
            break;
        case 'O':
            // Without a new sub-path cairo would draw a line from the current point to the start
            // of the circle.
            cairo_new_sub_path(c);
            cairo_arc(c, v.at(0), v.at(1), v.at(2), 0, 2 * PI);
            break;
        case 'A': {
            // Cairo measures angles from the right, growing clockwise as y points down, so 90 is
            // taken off to count from the top: 0 becomes -90, straight up.
            double from = (v.at(1) - 90) * PI / 180, to = (v.at(2) - 90) * PI / 180;
            cairo_new_sub_path(c);
            // `cairo_arc` raises an end angle below the start by full turns, so "A 10 90 0" would
            // sweep 270 degrees; the negative form draws the quarter back to the top.
            if (to > from)
                cairo_arc(c, 0, 0, v[0], from, to);
            else
                cairo_arc_negative(c, 0, 0, v[0], from, to);
            break;
        }
        case 'Z': cairo_close_path(c); break;
        default:
            throw std::invalid_argument("path \"" + std::string(path) + "\": unknown letter '" + op +
                                        "'; use M, L, C, Z, O or A");
        }
        k = end;
    }
}

}  // namespace

Field shape(const Box& box, std::string_view path, ShapeStyle style) {
    int w = box.columns(), h = box.rows();
    // Owned, so that a path that throws frees them too.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> owned(
        cairo_image_surface_create(CAIRO_FORMAT_A8, w, h), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(owned.get()), cairo_destroy);
    cairo_surface_t* surface = owned.get();
    cairo_t* c = context.get();
    cairo_translate(c, w / 2.0, h / 2.0);
    cairo_scale(c, box.scale, box.scale);
    // Copies that overlap add their coverage, which stops at full, so a later copy never erases an
    // earlier one.
    cairo_set_operator(c, CAIRO_OPERATOR_ADD);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k < style.fold; ++k)
        for (int side = 0; side < (style.mirror ? 2 : 1); ++side) {
            // Cairo stores path points already transformed and does not save the path with the
            // state, so the restore undoes the turn and mirroring but keeps the outline for the
            // stroke or fill below.
            cairo_save(c);
            // With fold 6 and phase 0.5 the first copy is turned by 30 degrees, half of a 60
            // degree fold.
            cairo_rotate(c, 2 * PI * (float(k) + style.phase) / float(style.fold));
            cairo_scale(c, side ? -1 : 1, 1);
            trace(c, path);
            cairo_restore(c);
            cairo_set_line_width(c, style.line);
            if (style.line > 0)
                cairo_stroke(c);
            else
                cairo_fill(c);
        }
    cairo_surface_flush(surface);
    Field out(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so they are stepped by stride and not by width.
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = float(data[y * stride + x]) / 255.f;
    return out;
}

}  // namespace vorlan::bake
