/*
 * Composes a picture by stamping other painters' frames and a few vector marks onto one cairo
 * canvas. The constructor applies the zoom once, so the drawing methods take design coordinates,
 * and whatever is drawn later covers what is already there; a card therefore belongs before the
 * things standing on it. sprite() has the frame's painter paint it and stamps the result through
 * surfaceOf(). arrow() draws its shape on a second canvas, has styledIcon() dress it and copies
 * the result back pixel for pixel.
 */
#include "ui/HelpScene.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "sheets/Catalogue.h"
#include "ui/Compose.h"
#include "ui/IconStyle.h"

namespace vorlan::bake {

namespace {

// Colours are stored without multiplying them by alpha, so the picture must already be
// premultiplied, as ARGB32 expects. A red of 0.8 under a tint of 0.5 becomes 0.4 and is stored as
// 102. The tint's own alpha is not read. The caller must destroy the surface.
cairo_surface_t* surfaceOf(const Image& picture, Rgba tint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are found by cairo's stride, which may be longer than four bytes times the width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba& p = picture.at(x, y);
            row[x] = byte(p.a) << 24 | byte(p.r * tint.r) << 16 | byte(p.g * tint.g) << 8 | byte(p.b * tint.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

HelpScene::HelpScene(const PainterRegistry& painters, Box box, int scale, double zoom, double centreX, double centreY)
    : painters_(painters),
      zoom_(zoom),
      centreX_(centreX),
      centreY_(centreY),
      scale_(scale),
      canvas_(box.width * scale, box.height * scale, scale) {
    design(canvas_.cr());
}

// Cairo applies the last call first: move the centre to the origin, scale, move back. With zoom
// 0.5 and centre (100, 100), the design point (140, 100) lands on (120, 100), while the centre
// itself stays put.
void HelpScene::design(cairo_t* cr) const {
    cairo_translate(cr, centreX_, centreY_);
    cairo_scale(cr, zoom_, zoom_);
    cairo_translate(cr, -centreX_, -centreY_);
}

void HelpScene::sprite(Frame frame, double x, double y, double size, double degrees, double alpha, Rgba tint) {
    const SheetInfo& info = infoOf(*frame.sheet);
    const SheetPainter* painter = painters_.find(*frame.sheet);
    if (!painter)
        throw std::runtime_error(fmt::format("vorlan: {}: the help pictures need its frame {}, which has no painter",
                                             info.sheet.image, frame.number));
    const Box box = info.box(frame.number, 1);
    // Paint at the smallest scale that still gives a pixel for every pixel drawn.
    const double wanted = scale_ * zoom_ * size / box.width;
    // At scale 2 and zoom 0.5, a frame 60 points wide drawn 90 wide wants 1.5 pixels a point and
    // is painted at 2. Anything above 2 is painted at 4, so beyond 4 cairo enlarges the picture.
    const int paintScale = wanted <= 1 ? 1 : wanted <= 2 ? 2 : 4;
    const Image picture = painter->paint(frame.number, paintScale);
    if (picture.empty()) return;
    cairo_surface_t* surface = surfaceOf(picture, tint);
    cairo_t* cr = canvas_.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    // Dividing by the painted width cancels paintScale, so the drawn size is the same whichever
    // scale was chosen.
    const double factor = size / picture.width();
    cairo_scale(cr, factor, factor);
    // The offset is in picture pixels because the scale is already applied; half the size back
    // puts the picture's middle on (x, y), which is also the point it turns about.
    cairo_set_source_surface(cr, surface, -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void HelpScene::star(double x, double y, double size) {
    sprite(infoUtilGameplay::STAR_GLOW, x, y, size * 2.2, 0, 0.9);
    sprite(infoStar::BODY.at(1), x, y, size);
    sprite(infoUtilGameplay::STAR_CORE, x, y, size * 0.75);
}

// The two ends must differ, since the way between them is normalised by its length. The shape
// canvas has the scene's size and gets the same design transform, so the arrow is already in its
// final place when it is copied over.
void HelpScene::arrow(double x0, double y0, double x1, double y1, double bend, double width) {
    Canvas shape(int(canvas_.width() * scale_), int(canvas_.height() * scale_), scale_);
    cairo_t* cr = shape.cr();
    design(cr);
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length, ny = dx / length;
    // This is the midpoint pushed sideways by the bend. Serving as both control points, it pulls
    // the middle of the curve out by about three quarters of the bend.
    const double mx = (x0 + x1) / 2 + nx * bend, my = (y0 + y1) / 2 + ny * bend;
    // The head points along the curve's last stretch.
    const double hx = x1 - mx, hy = y1 - my;
    const double hl = std::hypot(hx, hy);
    const double ux = hx / hl, uy = hy / hl;
    const double head = width * 2.6;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    // The shaft stops short of the tip so that its round cap stays hidden inside the head. At
    // width 4 the head measure is 10.4: the shaft ends 8.3 before the tip, and the head's base
    // lies 13.5 behind it.
    cairo_curve_to(cr, mx, my, mx, my, x1 - ux * head * 0.8, y1 - uy * head * 0.8);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - ux * head * 1.3 - uy * head, y1 - uy * head * 1.3 + ux * head);
    cairo_line_to(cr, x1 - ux * head * 1.3 + uy * head, y1 - uy * head * 1.3 - ux * head);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The look is scaled by the pixel scale alone, so outline and shadow keep their thickness
    // whatever the zoom.
    Image mark = styledIcon(shape.alpha(), scale_, {.outline = 1.2f, .bevel = 0.7f, .shadow = 1.2f, .drop = 1.2f});
    cairo_surface_t* surface = surfaceOf(mark, {1, 1, 1, 1});
    cairo_save(canvas_.cr());
    // The mark is already in canvas pixels; without the identity matrix the zoom and scale would
    // apply to it a second time.
    cairo_identity_matrix(canvas_.cr());
    cairo_set_source_surface(canvas_.cr(), surface, 0, 0);
    cairo_paint(canvas_.cr());
    cairo_restore(canvas_.cr());
    cairo_surface_destroy(surface);
}

void HelpScene::motion(double x0, double y0, double x1, double y1) {
    cairo_t* cr = canvas_.cr();
    // The round caps add 1 point at each end of a dash, so 2.5 on and 5 off shows as 4.5 on and 3
    // off.
    const double dash[]{2.5, 5};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void HelpScene::card(double x, double y, double width, double height) {
    cairo_t* cr = canvas_.cr();
    const double r = 14;
    // The corner radius shrinks with the inset, which keeps the corners concentric: at 1.6 it is
    // 12.4. The dark fill at inset 0 then shows as an even rim around the sky.
    auto path = [&](double inset) {
        const double x0 = x + inset, y0 = y + inset, x1 = x + width - inset, y1 = y + height - inset;
        const double radius = r - inset;
        cairo_new_path(cr);
        cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
        cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
        cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
        cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    path(0);
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.14);
    cairo_fill(cr);
    path(1.6);
    cairo_pattern_t* sky = cairo_pattern_create_radial(x + width * 0.5, y + height * 0.45, 4, x + width * 0.5,
                                                       y + height * 0.5, width * 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.17, 0.42);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.17, 0.09, 0.27);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.07, 0.04, 0.13);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.64, 0.67, 0.78, 0.8);
    cairo_stroke(cr);
    // A few faint stars, always in the same places.
    std::uint32_t seed = 0x9e3779b9u;
    // A xorshift generator giving 0 to 1. The seed must not be zero, or every number would be
    // zero.
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return (seed & 0xffff) / 65535.0;
    };
    for (int i = 0; i < 40; ++i) {
        // Each star takes four numbers in a fixed order, so adding, dropping or reordering a call
        // to next() moves the stars after it. The 8 point margin keeps them off the rim.
        const double sx = x + 8 + next() * (width - 16), sy = y + 8 + next() * (height - 16);
        cairo_arc(cr, sx, sy, 0.3 + next() * 0.6, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25 + next() * 0.5);
        cairo_fill(cr);
    }
}

}  // namespace vorlan::bake
