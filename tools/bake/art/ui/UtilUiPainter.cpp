#include "ui/UtilUiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sheets/infoUtilUi.h"
#include "ui/Canvas.h"
#include "ui/Compose.h"
#include "ui/Emblem.h"
#include "ui/IconStyle.h"
#include "ui/Title.h"

namespace vorlan::bake {

namespace {

/// Where the hand's fingertip lies in its box: 21 points left of and 19 above the centre.
constexpr double FINGER_X = 50 - 21;
constexpr double FINGER_Y = 50 - 19;

void fourPointStar(cairo_t* cr, double cx, double cy, double reach, double waist, double degrees = 0) {
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        const double angle = (degrees - 90 + i * 45) * M_PI / 180;
        const double r = i % 2 ? waist : reach;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

/// A white four-pointed glint in a soft halo; `strength` from 0 to 1 sizes it.
Image sparkle(Box box, int scale, double strength) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    const double c = box.width / 2.0;
    const double reach = c * 0.95 * strength;
    cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, 0, c, c, reach * 0.7);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(halo, 0.3, 1, 0.98, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.8, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    fourPointStar(cr, c, c, reach, reach * 0.12);
    cairo_fill(cr);
    fourPointStar(cr, c, c, reach * 0.5, reach * 0.08, 45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    return canvas.image();
}

/// A toast's check mark: a white tick on a green disc, outlined.
Image check(Box box, int scale, double radius) {
    Canvas disc(box.width * scale, box.height * scale, scale);
    const double c = box.width / 2.0;
    cairo_arc(disc.cr(), c, c, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(disc.cr(), 1, 1, 1);
    cairo_fill(disc.cr());
    const Mask discMask = disc.alpha();
    Canvas tick(box.width * scale, box.height * scale, scale);
    cairo_t* cr = tick.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, radius * 0.32);
    cairo_move_to(cr, c - radius * 0.48, c + radius * 0.02);
    cairo_line_to(cr, c - radius * 0.12, c + radius * 0.38);
    cairo_line_to(cr, c + radius * 0.52, c - radius * 0.36);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    Image mark(discMask.width(), discMask.height());
    const float line = float(radius / 12 * scale);
    const float height = float(box.height);
    over(mark, discMask.grown(line), INK);
    over(mark, litFace(
                   discMask, scale, float(radius / 10),
                   [](float, float y, float lit, const void* context) {
                       const float h = *static_cast<const float*>(context);
                       const Rgba colour = mix(hex(0x5ee07a), hex(0x18934a), y / h);
                       return lit > 0 ? mix(colour, hex(0xd8ffe0), lit) : mix(colour, hex(0x0a4a24), -lit);
                   },
                   &height));
    const Mask tickMask = tick.alpha();
    over(mark, tickMask.grown(line * 0.8f), hex(0x0a3a1c, 0.8f));
    over(mark, tickMask, hex(0xffffff));
    return mark;
}

/// A gold coin with a raised rim and a four-pointed jewel struck in it, painted into `pixels`.
Image coin(Box box, Box pixels) {
    const double scale = double(pixels.width) / box.width;
    const double c = box.width / 2.0;
    const double radius = box.width * 0.44;
    Canvas disc(pixels.width, pixels.height, scale);
    cairo_arc(disc.cr(), c, c, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(disc.cr(), 1, 1, 1);
    cairo_fill(disc.cr());
    Canvas inner(pixels.width, pixels.height, scale);
    cairo_arc(inner.cr(), c, c, radius * 0.74, 0, 2 * M_PI);
    cairo_set_source_rgb(inner.cr(), 1, 1, 1);
    cairo_fill(inner.cr());
    Canvas jewel(pixels.width, pixels.height, scale);
    fourPointStar(jewel.cr(), c, c, radius * 0.56, radius * 0.17);
    cairo_set_source_rgb(jewel.cr(), 1, 1, 1);
    cairo_fill(jewel.cr());

    const Mask discMask = disc.alpha();
    Image result(discMask.width(), discMask.height());
    const float line = std::max(0.6f, float(box.width) / 40) * float(scale);
    over(result, discMask.grown(line).shifted(0, int(std::lround(scale))).blurred(0.8f * float(scale)),
         hex(0x0a0414, 0.5f));
    over(result, discMask.grown(line), INK);
    auto gold = [](float, float y, float lit, const void* context) {
        const float h = *static_cast<const float*>(context);
        const Rgba colour = mix(hex(0xffe27a), hex(0xd2780e), y / h);
        return lit > 0 ? mix(colour, hex(0xfffbe6), lit) : mix(colour, hex(0x7a3604), -lit * 0.9f);
    };
    const float height = float(box.height);
    over(result, litFace(discMask, scale, float(box.width) / 24, gold, &height));
    // The face sits lower than the rim: lit from below, as a hollow is.
    auto hollow = [](float, float y, float lit, const void* context) {
        const float h = *static_cast<const float*>(context);
        const Rgba colour = mix(hex(0xe69a22), hex(0xffd15a), y / h);
        return lit < 0 ? mix(colour, hex(0xfff2b0), -lit * 0.8f) : mix(colour, hex(0x9a4a08), lit * 0.8f);
    };
    over(result, litFace(inner.alpha(), scale, float(box.width) / 32, hollow, &height));
    over(result, litFace(jewel.alpha(), scale, float(box.width) / 40, gold, &height));
    return result;
}

/// The new-record badge: a gold rosette with two red ribbon tails and a white star. The tails, ink rim included,
/// end inside the box.
Image newRecord(Box box, int scale) {
    const double c = box.width / 2.0;
    Canvas ribbons(box.width * scale, box.height * scale, scale);
    cairo_t* cr = ribbons.cr();
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c + side * 6, c + 6);
        cairo_line_to(cr, c + side * 19, c + 26);
        cairo_line_to(cr, c + side * 12, c + 24);
        cairo_line_to(cr, c + side * 9, c + 30);
        cairo_line_to(cr, c + side * -2, c + 10);
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    Canvas rosette(box.width * scale, box.height * scale, scale);
    cr = rosette.cr();
    for (int i = 0; i < 32; ++i) {
        const double angle = i * M_PI / 16;
        const double r = i % 2 ? 19 : 23;
        cairo_line_to(cr, c + r * std::cos(angle), c - 4 + r * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    Canvas star(box.width * scale, box.height * scale, scale);
    cr = star.cr();
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 5.5 : 13;
        cairo_line_to(cr, c + r * std::cos(angle), c - 3 + r * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    const Mask ribbonMask = ribbons.alpha();
    const Mask rosetteMask = rosette.alpha();
    Image badge(ribbonMask.width(), ribbonMask.height());
    const float height = float(box.height);
    over(badge, rosetteMask.grown(1.4f * scale).shifted(scale, 2 * scale).blurred(1.2f * scale), hex(0x0a0414, 0.55f));
    over(badge, ribbonMask.grown(1.2f * scale), INK);
    over(badge, litFace(ribbonMask, scale, 1.0f, [](float, float, float lit, const void*) {
             return lit > 0 ? mix(hex(0xff2d62), hex(0xffb0c4), lit) : mix(hex(0xff2d62), hex(0x6a0622), -lit);
         }));
    over(badge, rosetteMask.grown(1.4f * scale), INK);
    over(badge, litFace(
                    rosetteMask, scale, 1.6f,
                    [](float, float y, float lit, const void* context) {
                        const Rgba colour = mix(hex(0xffe27a), hex(0xd87a10), y / *static_cast<const float*>(context));
                        return lit > 0 ? mix(colour, hex(0xffffff), lit) : mix(colour, hex(0x7a3604), -lit);
                    },
                    &height));
    const Mask starMask = star.alpha();
    over(badge, starMask.grown(1.0f * scale), hex(0x7a3604));
    over(badge, bevelledFace(starMask, scale, {}));
    return badge;
}

/// The badge of new things: a bright red disc in a white ring, for " !" or a count over it.
Image newBadge(Box box, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    const double c = box.width / 2.0;
    cairo_arc(cr, c, c, c - 0.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.14);
    cairo_fill(cr);
    cairo_arc(cr, c, c, c - 1.1, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_pattern_t* red = cairo_pattern_create_radial(c - 2, c - 2.5, 0.5, c, c, c - 2);
    cairo_pattern_add_color_stop_rgb(red, 0, 1, 0.55, 0.6);
    cairo_pattern_add_color_stop_rgb(red, 0.5, 0.93, 0.12, 0.25);
    cairo_pattern_add_color_stop_rgb(red, 1, 0.62, 0.04, 0.16);
    cairo_arc(cr, c, c, c - 2.4, 0, 2 * M_PI);
    cairo_set_source(cr, red);
    cairo_fill(cr);
    cairo_pattern_destroy(red);
    return canvas.image();
}

/// The outline of the tutorial's hand, its index finger reaching up and to the left to the fingertip; `press`
/// bends it towards the screen.
void handPath(cairo_t* cr, bool press) {
    cairo_save(cr);
    cairo_translate(cr, FINGER_X, FINGER_Y);
    cairo_rotate(cr, -28 * M_PI / 180);
    if (press) cairo_scale(cr, 0.94, 0.88);
    auto capsule = [&](double x, double y, double w, double h) {
        const double r = w / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + r, y + r, r, M_PI, 2 * M_PI);
        cairo_arc(cr, x + r, y + h - r, r, 0, M_PI);
        cairo_close_path(cr);
    };
    capsule(-6.5, 0, 13, 42);  // the index finger, its tip at the origin
    capsule(5, 20, 12.5, 30);
    capsule(16, 24, 12, 28);
    capsule(26, 29, 11, 24);
    cairo_new_sub_path(cr);  // the palm and wrist
    cairo_move_to(cr, -6.5, 30);
    cairo_curve_to(cr, -8, 52, -4, 64, 6, 74);
    cairo_line_to(cr, 30, 74);
    cairo_curve_to(cr, 36, 64, 38, 52, 37, 40);
    cairo_line_to(cr, 6, 36);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, FINGER_X, FINGER_Y);
    cairo_rotate(cr, -28 * M_PI / 180);
    if (press) cairo_scale(cr, 0.94, 0.88);
    // The thumb, folded in against the palm.
    cairo_translate(cr, -8, 46);
    cairo_rotate(cr, -0.9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 6, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, 16, 0, 6, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_restore(cr);
}

Image hand(Box box, int scale, bool press) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_set_fill_rule(canvas.cr(), CAIRO_FILL_RULE_WINDING);
    handPath(canvas.cr(), press);
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_fill(canvas.cr());
    // The creases between the fingers, drawn as ink inside the white.
    Canvas creases(box.width * scale, box.height * scale, scale);
    cairo_t* cr = creases.cr();
    cairo_translate(cr, FINGER_X, FINGER_Y);
    cairo_rotate(cr, -28 * M_PI / 180);
    if (press) cairo_scale(cr, 0.94, 0.88);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {6.0, 16.5, 26.5}) {
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x + 0.5, 44);
    }
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.14, 0.85);
    cairo_stroke(cr);
    Image picture = styledIcon(canvas.alpha(), scale, {.outline = 1.6f, .bevel = 1.6f, .shadow = 2.4f, .drop = 3});
    over(picture, creases.image());
    if (press) {
        Canvas ring(box.width * scale, box.height * scale, scale);
        cairo_arc(ring.cr(), FINGER_X, FINGER_Y, 9, 0, 2 * M_PI);
        cairo_set_line_width(ring.cr(), 2.2);
        cairo_set_source_rgba(ring.cr(), 1, 1, 1, 0.85);
        cairo_stroke(ring.cr());
        Image under = ring.image();
        over(under, picture);
        return under;
    }
    return picture;
}

/// The warning drawn over the hand where it must not touch: a red ring with a bar across it.
Image warning(Box box, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, FINGER_X, FINGER_Y, 15, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4.6);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, FINGER_X - 10.6, FINGER_Y - 10.6);
    cairo_line_to(cr, FINGER_X + 10.6, FINGER_Y + 10.6);
    cairo_stroke(cr);
    const Mask sign = canvas.alpha();
    return styledIcon(sign, scale, {.outline = 1.3f, .face = hex(0xff3a6a), .shade = hex(0xa8083a)});
}

/// A dark veil with a soft round hole in its middle; the tutorial scales it so that the hole rests on what it
/// points out.
Image spotlight(Box box, int scale) {
    Image veil(box.width * scale, box.height * scale);
    const double c = box.width * scale / 2.0;
    const double hole = 9.0 * scale;
    const double edge = 7.0 * scale;
    for (int y = 0; y < veil.height(); ++y)
        for (int x = 0; x < veil.width(); ++x) {
            const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
            const double t = std::clamp((d - hole) / edge, 0.0, 1.0);
            const float a = float(t * t * (3 - 2 * t));
            veil.at(x, y) = {0, 0, 0, a};
        }
    return veil;
}

/// A glowing stroke of light that tapers from its head back to its tail.
void stroke(Canvas& canvas, const std::vector<std::pair<double, double>>& points, double width) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const std::size_t n = points.size();
    for (int pass = 0; pass < 3; ++pass) {
        const double widen = std::array{3.2, 1.8, 0.8}[pass];
        const double alpha = std::array{0.12, 0.3, 1.0}[pass];
        for (std::size_t i = 1; i < n; ++i) {
            const double t = double(i) / (n - 1);
            cairo_set_line_width(cr, width * widen * (0.2 + 0.8 * t));
            cairo_set_source_rgba(cr, pass == 2 ? 1 : 0.75, pass == 2 ? 1 : 0.93, 1, alpha * (0.2 + 0.8 * t));
            cairo_move_to(cr, points[i - 1].first, points[i - 1].second);
            cairo_line_to(cr, points[i].first, points[i].second);
            cairo_stroke(cr);
        }
    }
}

using PathPoint = std::pair<double, double>;

/// The first lesson's sweep in the short trail's box, which the lesson hangs by its top left corner on the sweep's
/// first point, turns towards its last and stretches to reach it: the four blocks lie on an arc below the star, and
/// the stroke dips through them between the two points the hand starts and ends on.
constexpr std::array<PathPoint, 6> TBL_SHORT_SWEEP{
    {{infoUtilUi::SWIPE_STROKE_FROM, 3}, {51, 32}, {77, 48}, {106, 48}, {131, 32}, {infoUtilUi::SWIPE_STROKE_TO, 3}}};

/// The second lesson's sweep in the long trail's box, which the lesson centres on the fourth block: from above the
/// star round its left and under it, out to the far column of three on the right and down it.
constexpr std::array<PathPoint, 10> TBL_LONG_SWEEP{
    {{-77, -77}, {-60, -16}, {-52, 14}, {-22, 22}, {0, 0}, {35, -35}, {75, -8}, {83, 22}, {81, 56}, {78, 86}}};

/// A smooth curve through `knots` (Catmull-Rom), `perLeg` points to each leg.
std::vector<PathPoint> smoothPath(const std::vector<PathPoint>& knots, int perLeg) {
    std::vector<PathPoint> curve;
    const auto at = [&](std::ptrdiff_t i) {
        return knots[std::size_t(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(knots.size()) - 1))];
    };
    for (std::ptrdiff_t leg = 0; leg + 1 < std::ptrdiff_t(knots.size()); ++leg) {
        const auto [x0, y0] = at(leg - 1);
        const auto [x1, y1] = at(leg);
        const auto [x2, y2] = at(leg + 1);
        const auto [x3, y3] = at(leg + 2);
        for (int i = 0; i < perLeg; ++i) {
            const double t = double(i) / perLeg;
            const auto blend = [t](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                              (3 * b - a - 3 * c + d) * t * t * t);
            };
            curve.push_back({blend(x0, x1, x2, x3), blend(y0, y1, y2, y3)});
        }
    }
    curve.push_back(knots.back());
    return curve;
}

/// The stretch of `curve` from `tail` to `head`, both fractions of its length, in `samples` steps.
std::vector<PathPoint> stretch(const std::vector<PathPoint>& curve, double tail, double head, int samples) {
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < curve.size(); ++i) {
        lengths.push_back(lengths.back() +
                          std::hypot(curve[i].first - curve[i - 1].first, curve[i].second - curve[i - 1].second));
    }
    const auto pointAt = [&](double fraction) {
        const double wanted = fraction * lengths.back();
        const auto after = std::lower_bound(lengths.begin(), lengths.end(), wanted);
        if (after == lengths.begin()) return curve.front();
        if (after == lengths.end()) return curve.back();
        const std::size_t i = std::size_t(after - lengths.begin());
        const double span = lengths[i] - lengths[i - 1];
        const double t = span > 0 ? (wanted - lengths[i - 1]) / span : 0;
        return PathPoint{curve[i - 1].first + (curve[i].first - curve[i - 1].first) * t,
                         curve[i - 1].second + (curve[i].second - curve[i - 1].second) * t};
    };
    std::vector<PathPoint> points;
    for (int i = 0; i <= samples; ++i) points.push_back(pointAt(tail + (head - tail) * i / samples));
    return points;
}

/// Frame `k` of `count` of a swipe: the head runs ahead over the first two thirds, then the tail catches up.
std::pair<double, double> sweepSpan(int k, int count) {
    const double t = double(k) / (count - 1);
    return {std::clamp((t - 0.35) / 0.65, 0.0, 1.0), std::clamp(t / 0.7, 0.02, 1.0)};
}

Image swipeTrail(Box box, int scale, int k) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    auto [tail, head] = sweepSpan(k, infoUtilUi::SWIPE_TRAIL.count);
    const std::vector<PathPoint> knots(TBL_SHORT_SWEEP.begin(), TBL_SHORT_SWEEP.end());
    stroke(canvas, stretch(smoothPath(knots, 12), tail, head, 40), 7);
    return canvas.image();
}

/// Painted into `pixels`, the box at its scale, which is not always the base box times the scale.
Image circleTrail(Box box, Box pixels, int k) {
    Canvas canvas(pixels.width, pixels.height, double(pixels.width) / box.width);
    auto [tail, head] = sweepSpan(k, infoUtilUi::CIRCLE_TRAIL.count);
    std::vector<PathPoint> knots;
    for (const auto& [x, y] : TBL_LONG_SWEEP) knots.push_back({box.width / 2.0 + x, box.height / 2.0 + y});
    stroke(canvas, stretch(smoothPath(knots, 12), tail, head, 90), 8);
    return canvas.image();
}

/// The shading band under a list's head, `pixels` large: dark at its top, clear at its foot.
Image shadingBand(Box pixels) {
    const Box box = pixels;
    Image band(box.width, box.height);
    for (int y = 0; y < band.height(); ++y) {
        const float t = (y + 0.5f) / band.height();
        const float a = 0.85f * (1 - t) * (1 - t);
        for (int x = 0; x < band.width(); ++x) band.at(x, y) = {0, 0, 0, a};
    }
    return band;
}

}  // namespace

Image UtilUiPainter::paint(int number, int scale) const {
    using namespace infoUtilUi;
    const Frame frame{&SHEET, number};
    const Box box = INFO.box(number, 1);
    if (frame == TITLE) return paintTitle(box, scale);
    if (frame == EMBLEM) return paintEmblem(box, 250, scale);
    if (EMBLEM_GLINT.contains(frame))
        return sparkle(box, scale, std::array{0.35, 0.7, 1.0, 0.8}[number - EMBLEM_GLINT.start]);
    if (frame == CHECK_ALONE) return check(box, scale, 12);
    if (frame == CHECK_BESIDE_TEXT) return check(box, scale, 6.8);
    if (frame == COIN || frame == COIN_SMALL) return coin(box, INFO.box(number, scale));
    if (frame == NEW_RECORD) return newRecord(box, scale);
    if (frame == NEW_BADGE) return newBadge(box, scale);
    if (frame == SPARKLE) return sparkle(box, scale, 1.0);
    if (HAND.contains(frame)) return hand(box, scale, number == HAND.at(2).number);
    if (frame == HAND_THIRD) return warning(box, scale);
    if (frame == SPOTLIGHT) return spotlight(box, scale);
    if (SWIPE_TRAIL.contains(frame)) return swipeTrail(box, scale, number - SWIPE_TRAIL.start);
    if (CIRCLE_TRAIL.contains(frame)) return circleTrail(box, INFO.box(number, scale), number - CIRCLE_TRAIL.start);
    if (frame == SHADING_BAND) return shadingBand(INFO.box(number, scale));
    if (frame == SHARE_MARK) return paintEmblem(box, 60, scale);
    return {};
}

}  // namespace vorlan::bake
