/*
 * Builds the emblem in layers, each drawn as a white shape on a canvas of its own and read back as
 * a mask. The mask, grown by a line's width, gives the ink outline, and litFace() colours the
 * shape itself through one of the face callbacks. Layers are laid from back to front: shadow,
 * steel blades, gold blades, ring, lamps, gems and heart. Later layers hide the joints of earlier
 * ones, so the order is part of the design. All radii are in units of 1/256 of the emblem's size,
 * which Polar converts to points.
 */
#include "ui/Emblem.h"

#include <cmath>

#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/IconStyle.h"

namespace vorlan::bake {

namespace {

// Both rings of blades use this count with a fixed step of 30 degrees, and 12 * 30 closes the
// circle; a new count needs a new step in every loop over it.
constexpr int GOLD_BLADES = 12;

// Turns design radii and angles into points. With an emblem 128 points across, unit is 0.5, so
// radius 58 lies 29 points from the centre. Angle 0 points right and angles grow clockwise,
// because y runs downwards.
struct Polar {
    double cx, cy, unit;
    std::pair<double, double> at(double radius, double degrees) const {
        const double a = degrees * M_PI / 180;
        return {cx + radius * unit * std::cos(a), cy + radius * unit * std::sin(a)};
    }
};

/// A sickle-shaped blade that leaves the ring at `degrees` and sweeps clockwise to its tip.
void blade(cairo_t* cr, const Polar& p, double degrees, double reach, double sweep, double width) {
    // Both roots sit at radius 58, inside the ring's band from 42 to 70, so the ring painted later
    // covers them.
    auto [x0, y0] = p.at(58, degrees);
    auto [c0x, c0y] = p.at(reach * 0.95, degrees + sweep * 0.15);
    auto [tx, ty] = p.at(reach, degrees + sweep);
    auto [c1x, c1y] = p.at(reach * 0.84, degrees + sweep * 0.66);
    auto [x1, y1] = p.at(58, degrees + width);
    cairo_move_to(cr, x0, y0);
    // Giving both control points the same place pulls each edge towards a single corner, which
    // makes the sickle's bend.
    cairo_curve_to(cr, c0x, c0y, c0x, c0y, tx, ty);
    cairo_curve_to(cr, c1x, c1y, c1x, c1y, x1, y1);
    cairo_close_path(cr);
}

// Colours one point of a gold blade. Position and centre are both in points, so dividing by unit
// gives a design radius, and t runs from 0 at 58 to 1 at 120. A positive lit blends towards the
// highlight, a negative one towards the shadow, as in the other faces.
Rgba goldBlade(float x, float y, float lit, const void* context) {
    const auto& p = *static_cast<const Polar*>(context);
    const float r = std::hypot(x - float(p.cx), y - float(p.cy)) / float(p.unit);
    const float t = std::clamp((r - 58) / 62, 0.f, 1.f);
    // Polished metal: a bright band across the middle of each blade between darker ends.
    const float band = std::exp(-std::pow((t - 0.45f) / 0.22f, 2.f));
    Rgba colour = mix(mix(hex(0xa04c08), hex(0xf0a028), t), hex(0xffe890), band * 0.85f);
    return lit > 0 ? mix(colour, hex(0xfffdf0), lit) : mix(colour, hex(0x5a2204), -lit * 0.9f);
}

Rgba steelBlade(float x, float y, float lit, const void* context) {
    const auto& p = *static_cast<const Polar*>(context);
    const float r = std::hypot(x - float(p.cx), y - float(p.cy)) / float(p.unit);
    const Rgba colour = mix(hex(0x1c1f3c), hex(0x4a4f7e), std::clamp((r - 58) / 50, 0.f, 1.f));
    return lit > 0 ? mix(colour, hex(0xa4acc8), lit) : mix(colour, hex(0x0c0818), -lit * 0.6f);
}

Rgba ringFace(float x, float y, float lit, const void* context) {
    const auto& p = *static_cast<const Polar*>(context);
    const float r = std::hypot(x - float(p.cx), y - float(p.cy)) / float(p.unit);
    // The ring spans 42 to 70, so this leaves a gold rim 6 units wide on each side of the dark
    // band from 48 to 64.
    Rgba colour =
        r > 64 || r < 48 ? mix(hex(0xe09a2a), hex(0xffe08a), (y - float(p.cy)) / -200.f + 0.5f) : hex(0x1e2244);
    return lit > 0 ? mix(colour, hex(0xffffff), lit * 0.7f) : mix(colour, hex(0x120a1e), -lit * 0.6f);
}

// The colour depends on the light alone, which is why this face is passed to litFace() without a
// context.
Rgba gemFace(float, float, float lit, const void*) {
    return lit > 0 ? mix(hex(0x58c8f0), hex(0xffffff), lit) : mix(hex(0x58c8f0), hex(0x0c3c78), -lit);
}

}  // namespace

Image paintEmblem(Box box, double size, int scale) {
    const Polar p{box.width / 2.0, box.height / 2.0, size / 256};
    auto canvas = [&] { return Canvas(box.width * scale, box.height * scale, scale); };
    Image emblem(box.width * scale, box.height * scale);

    Canvas steel = canvas();
    // Steel blades start 13 degrees after the gold ones and reach 108 instead of 126, so they show
    // in the gaps behind them.
    for (int i = 0; i < GOLD_BLADES; ++i) blade(steel.cr(), p, i * 30.0 + 13, 108, 30, 12);
    cairo_set_source_rgb(steel.cr(), 1, 1, 1);
    cairo_fill(steel.cr());
    Canvas gold = canvas();
    for (int i = 0; i < GOLD_BLADES; ++i) blade(gold.cr(), p, i * 30.0, 126, 40, 14);
    cairo_set_source_rgb(gold.cr(), 1, 1, 1);
    cairo_fill(gold.cr());
    Canvas ring = canvas();
    auto [cx, cy] = p.at(0, 0);
    cairo_arc(ring.cr(), cx, cy, 70 * p.unit, 0, 2 * M_PI);
    // The inner circle runs the opposite way, so the winding cancels there and the fill leaves a
    // hole of radius 42.
    cairo_arc_negative(ring.cr(), cx, cy, 42 * p.unit, 2 * M_PI, 0);
    cairo_set_source_rgb(ring.cr(), 1, 1, 1);
    cairo_fill(ring.cr());

    const Mask steelMask = steel.alpha();
    const Mask goldMask = gold.alpha();
    const Mask ringMask = ring.alpha();
    // The outline's width in pixels, not points, since masks are grown in pixels: 1.8 for a size
    // of 256 at scale 2.
    const float line = float(0.9 * size / 256 * scale);
    Mask all = steelMask;
    for (std::size_t i = 0; i < all.values().size(); ++i)
        all.values()[i] = std::max({all.values()[i], goldMask.values()[i], ringMask.values()[i]});
    // The shadow of the joined shapes goes down first, on the empty picture, moved right by one
    // point and down by two.
    over(emblem, all.grown(2.4f * line).shifted(scale, 2 * scale).blurred(2.0f * scale), hex(0x0a0414, 0.55f));
    // The ink is laid under the whole grown shape and the face then covers its middle, leaving
    // only the rim visible.
    over(emblem, steelMask.grown(line), INK);
    over(emblem, litFace(steelMask, scale, 1.2f, steelBlade, &p));
    over(emblem, goldMask.grown(line), INK);
    over(emblem, litFace(goldMask, scale, 1.4f, goldBlade, &p));
    over(emblem, ringMask.grown(line), INK);
    over(emblem, litFace(ringMask, scale, 1.0f, ringFace, &p));

    // Lamps along the ring and an ink line between the gold rims and the dark band.
    Canvas lamps = canvas();
    cairo_t* cr = lamps.cr();
    cairo_set_line_width(cr, 1.0 * p.unit);
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.14);
    for (double r : {64.0, 48.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * p.unit, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        // Each lamp covers 25 degrees and leaves a gap of 20 centred on a multiple of 45, which is
        // where the gems sit.
        const double from = (i * 45 + 10) * M_PI / 180;
        const double to = (i * 45 + 35) * M_PI / 180;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 56 * p.unit, from, to);
        cairo_set_line_width(cr, 5 * p.unit);
        cairo_set_source_rgba(cr, 0.35, 0.8, 1, 0.25);
        // Keeping the path lets the same arc be stroked twice, first as a wide faint glow and then
        // as a narrow bright core.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2 * p.unit);
        cairo_set_source_rgba(cr, 0.75, 0.95, 1, 1);
        cairo_stroke(cr);
    }
    // A thin blue lamp along each steel blade.
    for (int i = 0; i < GOLD_BLADES; ++i) {
        const double a = i * 30.0 + 13;
        cairo_new_path(cr);
        for (int k = 0; k <= 10; ++k) {
            const double u = k / 10.0;
            // The line starts just outside the ring's edge at 70 and runs out to 94. The angle
            // grows with the square of u, from 6 to 20 degrees past the root, so the lamp bends
            // with the blade.
            auto [x, y] = p.at(72 + 22 * u, a + 6 + 14 * u * u);
            k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 1.6 * p.unit);
        cairo_set_source_rgba(cr, 0.55, 0.88, 1, 0.9);
        cairo_stroke(cr);
    }
    over(emblem, lamps.image());

    Canvas gems = canvas();
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 - 90;
        // Each gem is a kite from radius 76 to 40, overlapping both edges of the ring.
        auto [ox, oy] = p.at(76, a);
        auto [lx, ly] = p.at(56, a - 7);
        auto [ix, iy] = p.at(40, a);
        auto [rx, ry] = p.at(56, a + 7);
        cairo_move_to(gems.cr(), ox, oy);
        cairo_line_to(gems.cr(), lx, ly);
        cairo_line_to(gems.cr(), ix, iy);
        cairo_line_to(gems.cr(), rx, ry);
        cairo_close_path(gems.cr());
    }
    cairo_set_source_rgb(gems.cr(), 1, 1, 1);
    cairo_fill(gems.cr());
    const Mask gemMask = gems.alpha();
    over(emblem, gemMask.grown(line), INK);
    over(emblem, litFace(gemMask, scale, 1.0f, gemFace));

    // The star at the heart: a hot glow inside the ring and a white core with a golden limb.
    Canvas heart = canvas();
    cr = heart.cr();
    // The glow fills the ring's hole exactly; laid after the gems, it covers their tips between 40
    // and 42.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 42 * p.unit);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(glow, 0.3, 1, 0.98, 0.88);
    cairo_pattern_add_color_stop_rgb(glow, 0.42, 1, 0.84, 0.42);
    cairo_pattern_add_color_stop_rgb(glow, 0.62, 0.98, 0.46, 0.12);
    cairo_pattern_add_color_stop_rgb(glow, 0.85, 0.72, 0.14, 0.10);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.38, 0.05, 0.10);
    cairo_arc(cr, cx, cy, 42 * p.unit, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Spikes of light across the core.
    for (int i = 0; i < 8; ++i) {
        // The spikes are turned by 22.5 degrees to point between the gems, and alternate between
        // 40 and 30 units, both within the glow.
        const double a = i * M_PI / 4 + M_PI / 8;
        const double reach = (i % 2 ? 30 : 40) * p.unit;
        cairo_move_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a));
        cairo_line_to(cr, cx + 2.2 * p.unit * std::cos(a + M_PI / 2), cy + 2.2 * p.unit * std::sin(a + M_PI / 2));
        cairo_line_to(cr, cx + 2.2 * p.unit * std::cos(a - M_PI / 2), cy + 2.2 * p.unit * std::sin(a - M_PI / 2));
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.98, 0.9, 0.55);
        cairo_fill(cr);
    }
    over(emblem, heart.image());
    return emblem;
}

}  // namespace vorlan::bake
