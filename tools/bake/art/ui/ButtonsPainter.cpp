/*
 * Paints the frames of the button sheet, choosing by number between symbols loaded from files,
 * flags, and shapes drawn here in cairo. `paint()` looks in the icon table first and then tries
 * the spinner, the tile, the level pips and the language flags. Sizes are in points, and each
 * canvas is made `scale` times larger in pixels. `inputs()` walks the same two tables, so a new
 * icon or flag row is reported without further change.
 */
#include "ui/ButtonsPainter.h"

#include <cmath>

#include "sheets/infoButtons.h"
#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/Flags.h"
#include "ui/IconStyle.h"
#include "ui/Icons.h"

namespace vorlan::bake {

namespace {

/// Turns that make a control stand upright in its corner slot, which turns it the other way.
constexpr double BOTTOM_RIGHT = 180;
constexpr double BOTTOM_LEFT = 90;
constexpr double TOP_RIGHT = -90;

// One row of the icon table: the sheet frame, the symbol's name, its turn in degrees and its size.
// The defaults suit an upright symbol of 40 points, so most rows give only the first two.
struct ButtonIcon {
    int frame;
    std::string_view symbol;
    double degrees = 0;
    double size = 40;
};

// Rows are found by `frame`, not by position, so gaps are allowed. A frame listed here hides any
// other way `paint()` has of drawing it, and of two rows with the same frame the first wins.
constexpr ButtonIcon TBL_ICONS[]{
    {1, "play", BOTTOM_RIGHT},
    {3, "thumb"},
    {4, "cross", 0, 36},
    {5, "bubbleHeart", BOTTOM_LEFT},
    {6, "plane"},
    {7, "pause", 0, 34},
    {9, "gear"},
    {10, "info", 0, 38},
    {11, "check", BOTTOM_RIGHT},
    {12, "speaker"},
    {13, "music"},
    {14, "arrow"},
    {15, "restart"},
    {16, "house", BOTTOM_LEFT},
    {17, "profile"},
    {18, "share", BOTTOM_LEFT},
    {19, "cart", TOP_RIGHT},
    {21, "heart"},
    {24, "question", 0, 38},
    {25, "trophy", TOP_RIGHT},
    {27, "arrow", 90},
    {28, "padlock"},
    {29, "medal"},
    {30, "calendar"},
    {31, "infinity"},
    {32, "clock"},
    {33, "pin"},
    {34, "doubleJewel"},
    {35, "doubleShield"},
    {36, "doubleCoin"},
    {37, "halfPlanet"},
    {38, "times2"},
    {39, "times4"},
    {40, "jump2"},
    {41, "jump3"},
    {42, "jump4"},
    {43, "jump5"},
    {44, "share", BOTTOM_LEFT},
    {45, "forward"},
    {46, "unlock"},
    {47, "video"},
};

/// The flags of the interface languages, in their order.
constexpr std::string_view TBL_LANGUAGE_FLAGS[]{"br", "us", "es", "jp", "cn", "de", "ru", "fr"};

// Returns null for a frame outside the table, which `paint()` takes as the sign to try its other
// kinds.
const ButtonIcon* iconOf(int frame) {
    for (const ButtonIcon& icon : TBL_ICONS)
        if (icon.frame == frame) return &icon;
    return nullptr;
}

/// Ten dashes round a circle, fading behind the leading one, so that turning it reads as work going on.
Image spinner(Box box, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5.5);
    for (int i = 0; i < 10; ++i) {
        const double angle = i * 2 * M_PI / 10;
        // Opacity climbs from 0.2 at the first dash to 1 at the tenth. As y points down, the
        // dashes follow each other clockwise, and the brightest leads a clockwise turn.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.2 + 0.8 * i / 9.0);
        // Each dash runs from radius 11 to 18 round the point (32, 32), the middle of a box of 64
        // points; the centre does not follow `box`.
        cairo_move_to(cr, 32 + 11 * std::cos(angle), 32 + 11 * std::sin(angle));
        cairo_line_to(cr, 32 + 18 * std::cos(angle), 32 + 18 * std::sin(angle));
        cairo_stroke(cr);
    }
    return styledIcon(canvas.alpha(), scale, {.outline = 1.2f});
}

/// The tile under a store item or an assist: a plate of smoked glass with a pale rim.
Image tile(Box box, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    // Builds a rounded rectangle as the current path. Cairo joins each arc to the end of the one
    // before with a straight line, so four corners taken clockwise from the top right also give
    // the sides. The leading `cairo_new_path` drops whatever outline was left.
    auto rounded = [&](double inset, double radius) {
        const double x0 = inset, y0 = inset, x1 = box.width - inset, y1 = box.height - inset;
        cairo_new_path(cr);
        cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
        cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
        cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
        cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    rounded(2, 9);
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.14, 1);
    cairo_fill(cr);
    // Inset and radius both change by 1.4 from the dark plate, 2 to 3.4 and 9 to 7.6, so the
    // corners share their centres and the dark edge keeps an even width.
    rounded(3.4, 7.6);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, 0, box.height);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.30, 0.34, 0.52, 0.92);
    cairo_pattern_add_color_stop_rgba(glass, 0.5, 0.18, 0.20, 0.34, 0.9);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.11, 0.10, 0.22, 0.92);
    cairo_set_source(cr, glass);
    // Keeps the path, which the stroke below reuses for the rim.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped while it is still
    // the source.
    cairo_pattern_destroy(glass);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.64, 0.67, 0.78, 0.9);
    cairo_stroke(cr);
    // A soft sheen over the upper half, as on glass lit from above.
    rounded(5, 6);
    // The sheen has faded to nothing at 55% of the height, and a cairo gradient repeats its last
    // colour beyond its end, so the lower part of the path stays unchanged.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 5, 0, box.height * 0.55);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    return canvas.image();
}

/// A store level's pip: an empty socket, or a lit gold gem.
Image pip(Box box, int scale, bool full) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    const double c = box.width / 2.0;
    cairo_arc(cr, c, c, 5.2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.14, 1);
    cairo_fill(cr);
    // The face is 1.1 points smaller than the dark disc beneath, which shows as a ring round it.
    cairo_arc(cr, c, c, 4.1, 0, 2 * M_PI);
    // The gradient starts up and to the left of the centre, which places the highlight there for
    // both the full and the empty pip.
    cairo_pattern_t* fill = cairo_pattern_create_radial(c - 1.4, c - 1.6, 0.3, c, c, 4.4);
    if (full) {
        cairo_pattern_add_color_stop_rgb(fill, 0, 1, 0.96, 0.78);
        cairo_pattern_add_color_stop_rgb(fill, 0.45, 1, 0.69, 0.19);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.62, 0.30, 0.05);
    } else {
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.30, 0.32, 0.46);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.13, 0.12, 0.24);
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    return canvas.image();
}

}  // namespace

Image ButtonsPainter::paint(int number, int scale) const {
    const Box box = infoButtons::INFO.box(number, 1);
    if (const ButtonIcon* icon = iconOf(number)) return paintIcon(icon->symbol, box, icon->size, icon->degrees, scale);
    if (number == infoButtons::SPINNER.number) return spinner(box, scale);
    if (number == infoButtons::TILE.number) return tile(box, scale);
    // The pip at index 2 of the range is the full one; every other number in the range is drawn
    // empty.
    if (infoButtons::LEVEL_PIP.contains({&infoButtons::SHEET, number}))
        return pip(box, scale, number == infoButtons::LEVEL_PIP.at(2).number);
    // The range's start is subtracted to index the table, so its first frame shows "br". The table
    // needs an entry for every frame in the range.
    if (infoButtons::LANGUAGE_FLAGS.contains({&infoButtons::SHEET, number}))
        return paintFlag(TBL_LANGUAGE_FLAGS[number - infoButtons::LANGUAGE_FLAGS.start], box, scale);
    // A number that fits no kind gives a default-made image and no error.
    return {};
}

// The spinner, tile and pips are drawn from code alone and add no files. Symbols used by two
// frames, such as "share" and "arrow", are listed twice.
std::vector<std::filesystem::path> ButtonsPainter::inputs() const {
    std::vector<std::filesystem::path> files;
    for (const ButtonIcon& icon : TBL_ICONS) files.push_back(iconFile(icon.symbol));
    for (std::string_view code : TBL_LANGUAGE_FLAGS) files.push_back(flagFile(code));
    return files;
}

}  // namespace vorlan::bake
