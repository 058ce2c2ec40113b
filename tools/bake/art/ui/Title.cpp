/*
 * Paints the game's title from letter outlines held in the code. The letters are filled once to
 * get their coverage, and the later layers derive from that mask: copies shifted downwards form
 * the extrusion, and both together are grown to make the outlines and the shadow. litFace()
 * colours extrusion and face through the two callbacks, which get the box as their context. A star
 * drawn on its own canvas goes on last.
 */
#include "ui/Title.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/IconStyle.h"

namespace vorlan::bake {

namespace {

/// The letters in units of a hundredth of the capital height, from the top left of each.
using Outline = std::initializer_list<std::pair<double, double>>;

// An Outline only refers to its points and does not own them. Those in the table live as long as
// the table because they are written in place.
struct Letter {
    double width;
    Outline outer;
    Outline counter;  ///< the hole in it, if any
    bool round = false;
};

// The round letter has no outline of its own, as letterPath() draws it around (43, 50), half its
// width and height. It must stay second, since paintTitle() finds the star's place from the first
// letter's width.
const Letter TBL_LETTERS[]{
    {80, {{0, 0}, {23, 0}, {40, 64}, {57, 0}, {80, 0}, {52, 100}, {28, 100}}, {}},
    {86, {}, {}, true},
    {76,
     {{0, 0},
      {46, 0},
      {60, 3},
      {70, 13},
      {72, 29},
      {69, 42},
      {55, 55},
      {77, 100},
      {50, 100},
      {32, 61},
      {24, 61},
      {24, 100},
      {0, 100}},
     {{24, 20}, {42, 20}, {48, 24}, {49, 31}, {47, 37}, {42, 41}, {24, 41}}},
    {60, {{0, 0}, {24, 0}, {24, 78}, {60, 78}, {60, 100}, {0, 100}}, {}},
    {84,
     {{30, 0}, {54, 0}, {84, 100}, {60, 100}, {55, 82}, {29, 82}, {24, 100}, {0, 100}},
     {{35, 63}, {49, 63}, {42, 36}}},
    {76, {{0, 0}, {22, 0}, {53, 57}, {53, 0}, {76, 0}, {76, 100}, {54, 100}, {24, 43}, {24, 100}, {0, 100}}, {}},
};
constexpr double GAP = 5;
constexpr double SLANT = 0.17;
constexpr double CAP = 42;
constexpr double EXTRUSION = 3.5;

struct Layout {
    double left, top, unit;
    /// Where a point of a letter that starts at `x` units lands, slanted about the baseline.
    std::pair<double, double> place(double x, double px, double py) const {
        const double y = top + py * unit;
        // The shift is 0 on the baseline and 0.17 × 42, about 7.1 points, at the top of the
        // capitals.
        return {left + (x + px) * unit + SLANT * (top + CAP - y), y};
    }
};

// Adds the letter to the current path without filling it. Holes rely on the even-odd rule that
// paintTitle() sets, so letters must not overlap or the shared part would turn into a hole.
void letterPath(cairo_t* cr, const Layout& layout, double x, const Letter& letter) {
    auto polygon = [&](Outline points) {
        bool first = true;
        for (auto [px, py] : points) {
            auto [sx, sy] = layout.place(x, px, py);
            first ? cairo_move_to(cr, sx, sy) : cairo_line_to(cr, sx, sy);
            first = false;
        }
        cairo_close_path(cr);
    };
    if (letter.round) {
        // The O is drawn as two ellipses; the inner one leaves room for the star.
        for (auto [rx, ry] : {std::pair{43.0, 50.0}, std::pair{20.0, 29.0}}) {
            for (int i = 0; i <= 72; ++i) {
                const double angle = i * 2 * M_PI / 72 * (rx > 30 ? 1 : -1);
                auto [sx, sy] = layout.place(x, 43 + rx * std::cos(angle), 50 + ry * std::sin(angle));
                i == 0 ? cairo_move_to(cr, sx, sy) : cairo_line_to(cr, sx, sy);
            }
            cairo_close_path(cr);
        }
        return;
    }
    polygon(letter.outer);
    if (letter.counter.size()) polygon(letter.counter);
}

Rgba goldAt(float x, float y, float lit, const void* context) {
    const auto& box = *static_cast<const Box*>(context);
    // The same top as in paintTitle()'s layout; the two must change together or the gradient slips
    // against the letters. t runs from 0 at the top of the capitals to 1 at the baseline.
    const float top = (box.height - CAP) / 2 - 1.5f;
    const float t = (y - top) / float(CAP);
    // The horizon bows down in the middle of the word.
    const float horizon = 0.54f + 0.07f * std::sin(float(M_PI) * x / box.width);
    // The colour jumps from bright gold to dark brown at the horizon, which gives the look of
    // polished metal. Soft pixels above the capitals can have t below 0, and without the max the
    // power of a negative number would be NaN.
    Rgba colour = t < horizon ? mix(hex(0xfff6c8), hex(0xffb030), std::pow(std::max(t, 0.f) / horizon, 1.3f))
                              : mix(hex(0x9a3e06), hex(0xffd25a), std::pow((t - horizon) / (1 - horizon), 0.8f));
    colour = lit > 0 ? mix(colour, hex(0xffffff), lit * 0.85f) : mix(colour, hex(0x5a1e04), -lit * 0.8f);
    return colour;
}

Rgba extrusionAt(float, float y, float lit, const void* context) {
    const auto& box = *static_cast<const Box*>(context);
    const Rgba colour = mix(hex(0x8a3a0c), hex(0x3e1206), std::clamp(y / box.height, 0.f, 1.f));
    // Only edges facing the light change, at most halfway to the lighter brown; the others keep
    // the gradient's colour.
    return lit > 0 ? mix(colour, hex(0xd07a20), lit * 0.5f) : colour;
}

}  // namespace

Image paintTitle(Box box, int scale) {
    // Starting at minus one gap cancels the gap that the last letter adds. The widths sum to 462
    // and five gaps to 25, so the word is 487 units, or about 204.5 points before the slant.
    double units = -GAP;
    for (const Letter& letter : TBL_LETTERS) units += letter.width + GAP;
    const double unit = CAP / 100;
    // The slant's overhang counts as part of the width, so the leaning word is centred and not
    // just its baseline.
    const Layout layout{(box.width - units * unit - SLANT * CAP) / 2, (box.height - CAP) / 2 - 1.5, unit};

    Canvas letters(box.width * scale, box.height * scale, scale);
    cairo_set_fill_rule(letters.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    double x = 0;
    for (const Letter& letter : TBL_LETTERS) {
        letterPath(letters.cr(), layout, x, letter);
        x += letter.width + GAP;
    }
    cairo_set_source_rgb(letters.cr(), 1, 1, 1);
    cairo_fill(letters.cr());
    const Mask face = letters.alpha();

    Mask extrusion(face.width(), face.height());
    const int depth = int(std::lround(EXTRUSION * scale));
    // One copy per pixel of depth leaves no gaps. At scale 2 there are 7, the last one 7 pixels
    // down and 2 right. The maximum merges them without pushing coverage above 1.
    for (int step = 1; step <= depth; ++step) {
        const Mask moved = face.shifted(int(std::lround(step * 0.35)), step);
        for (std::size_t i = 0; i < moved.values().size(); ++i)
            extrusion.values()[i] = std::max(extrusion.values()[i], moved.values()[i]);
    }
    Mask solid = extrusion;
    for (std::size_t i = 0; i < solid.values().size(); ++i)
        solid.values()[i] = std::max(solid.values()[i], face.values()[i]);

    Image title(face.width(), face.height());
    // The layers go from widest to narrowest, each covering the middle of the one before. What
    // remains visible is a ring of ink from 3.2 to 2.2 points, a pale one to 1.1, and ink again up
    // to the letters.
    const Mask outer = solid.grown(3.2f * scale);
    over(title, outer.shifted(scale, 2 * scale).blurred(1.6f * scale), hex(0x0a0414, 0.6f));
    over(title, outer, INK);
    over(title, solid.grown(2.2f * scale), hex(0xffe7a0));
    over(title, solid.grown(1.1f * scale), INK);
    over(title, litFace(extrusion, scale, 0.8f, extrusionAt, &box));
    over(title, litFace(face, scale, 1.5f, goldAt, &box));

    // The star in the O.
    double oLeft = TBL_LETTERS[0].width + GAP;
    // Using place() gives the star the same slant as the letter, so it sits in the middle of the
    // hole.
    auto [cx, cy] = layout.place(oLeft, 43, 50);
    Canvas star(box.width * scale, box.height * scale, scale);
    cairo_t* cr = star.cr();
    // The hole is about 8.4 points from centre to side, so the glow spills over the ring there
    // while it fades out.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 11);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.28, 1, 0.97, 0.82, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.62, 0.18, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.9, 0.25, 0.05, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 0.9);
    for (int i = 0; i < 4; ++i) {
        const double angle = i * M_PI / 2;
        // The horizontal rays reach 15 points and the vertical ones 10, each a thin triangle 2.2
        // wide at the centre.
        const double reach = i % 2 ? 10 : 15;
        cairo_move_to(cr, cx + reach * std::cos(angle), cy + reach * std::sin(angle));
        cairo_line_to(cr, cx + 1.1 * std::cos(angle + M_PI / 2), cy + 1.1 * std::sin(angle + M_PI / 2));
        cairo_line_to(cr, cx + 1.1 * std::cos(angle - M_PI / 2), cy + 1.1 * std::sin(angle - M_PI / 2));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    over(title, star.image());
    return title;
}

}  // namespace vorlan::bake
