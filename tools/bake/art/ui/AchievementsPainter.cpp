/*
 * Composes a mission icon from the back forwards: soft shadow, dark outline, gold rim, dark well,
 * then the styled symbol. `paint()` draws one disc and uses its mask for the first three layers,
 * so they stay concentric, while the well and the symbol get canvases of their own. The symbol
 * table drives both `paint()` and `inputs()`, so the files reported are the ones drawn.
 */
#include "ui/AchievementsPainter.h"

#include <cmath>

#include "sheets/infoAchievements.h"
#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/IconStyle.h"
#include "ui/Icons.h"

namespace vorlan::bake {

namespace {

/// The symbol of mission type t at place t − 1: time played, days in a row, nebulas without damage, games,
/// score, stones, power-ups, the four combos, black holes, spaceships, ice, special moves, nebula reached.
constexpr std::string_view TBL_SYMBOLS[]{
    "stopwatch", "calendarCheck", "shieldStar", "gamepad", "star", "rockCrack", "jewelCircle", "combo1",
    "combo2",    "combo3",        "combo4",     "spiral",  "ship", "crystal",   "sunBlades",   "nebulaFlag",
};
// Stops the build when the sheet and the table differ in length, which would otherwise let
// `paint()` index past the end.
static_assert(std::size(TBL_SYMBOLS) == infoAchievements::MISSION_ICONS.count);

constexpr double RADIUS = 13;

}  // namespace

Image AchievementsPainter::paint(int number, int scale) const {
    // Asked for at scale 1, so the box and the drawing coordinates below stay in points; only
    // canvas sizes and mask distances are multiplied by `scale`.
    const Box box = infoAchievements::INFO.box(number, 1);
    const double c = box.width / 2.0;
    Canvas disc(box.width * scale, box.height * scale, scale);
    cairo_arc(disc.cr(), c, c, RADIUS, 0, 2 * M_PI);
    cairo_set_source_rgb(disc.cr(), 1, 1, 1);
    cairo_fill(disc.cr());
    // Only the coverage is kept, so the white used for the disc never shows.
    const Mask discMask = disc.alpha();
    Canvas well(box.width * scale, box.height * scale, scale);
    // The inner circle sits up and to the left of the centre, which puts the lighter colour there,
    // as if lit from that side.
    cairo_pattern_t* hull = cairo_pattern_create_radial(c - 3, c - 4, 1, c, c, RADIUS);
    cairo_pattern_add_color_stop_rgb(hull, 0, 0.27, 0.30, 0.50);
    cairo_pattern_add_color_stop_rgb(hull, 1, 0.10, 0.08, 0.20);
    cairo_set_source(well.cr(), hull);
    // Being 2.2 points smaller than the disc, the well leaves a ring of that width showing as the
    // gold rim.
    cairo_arc(well.cr(), c, c, RADIUS - 2.2, 0, 2 * M_PI);
    cairo_fill(well.cr());
    cairo_pattern_destroy(hull);

    Image icon(discMask.width(), discMask.height());
    over(icon, discMask.grown(0.9f * scale).shifted(0, scale).blurred(0.8f * scale), hex(0x0a0414, 0.5f));
    over(icon, discMask.grown(0.9f * scale), INK);
    const float height = float(box.height);
    // The function captures nothing and gets the height through the context pointer. Its gold
    // darkens with y, then `lit` pulls it towards white when positive and towards brown when
    // negative.
    over(icon, litFace(
                   discMask, scale, 1.1f,
                   [](float, float y, float lit, const void* context) {
                       const Rgba colour = mix(hex(0xffe08a), hex(0xc46a10), y / *static_cast<const float*>(context));
                       return lit > 0 ? mix(colour, hex(0xffffff), lit) : mix(colour, hex(0x6a2a04), -lit);
                   },
                   &height));
    over(icon, well.image());

    Canvas symbol(box.width * scale, box.height * scale, scale);
    // Picture numbers start at 1 and the table at 0.
    symbol.svg(iconFile(TBL_SYMBOLS[number - 1]), c, c, 15.5);
    over(icon, styledIcon(symbol.alpha(), scale, {.outline = 0.8f, .bevel = 0.5f, .shadow = 0.8f, .drop = 0.7f}));
    return icon;
}

std::vector<std::filesystem::path> AchievementsPainter::inputs() const {
    std::vector<std::filesystem::path> files;
    for (std::string_view symbol : TBL_SYMBOLS) files.push_back(iconFile(symbol));
    return files;
}

}  // namespace vorlan::bake
