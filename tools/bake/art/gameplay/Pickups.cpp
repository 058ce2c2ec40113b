/*
 * Draws the pickup pictures pixel by pixel. Each function divides the studio's width by a fixed
 * number to get its own design units, works out masks from shapes or from the distance to the
 * centre, lays its layers from back to front on a new image and hands that to the studio to
 * finish. Masks and image share one pixel grid, so an index means the same pixel in all of them.
 */
#include "gameplay/Pickups.h"

#include <cmath>
#include <cstdio>

#include "kit/Color.h"
#include "kit/Filters.h"
#include "kit/Glint.h"
#include "kit/Hull.h"
#include "kit/Light.h"
#include "kit/Shape.h"
#include "kit/Shaping.h"

namespace vorlan::bake::pickups {
namespace {

constexpr Color WHITE{1, 1, 1}, SMOKE = Color::hex(0x404040), INK = Color::hex(0x150a24);

}  // namespace

Image powerUp(const Studio& studio, int frame, int count) {
    // The glass fills most of the box; motes and aura reach its edge.
    float unit = studio.width / 46, t = float(frame) / float(count);
    // The hull is never rendered. Only its box, height and alpha are used, and the jewel is shaded
    // in the pixel loop below.
    Hull s(studio, unit, {.fold = 4, .mirror = true});
    s.plate("M0 0 L2.7 -2.7 0 -10.2Z", 0, WHITE, 0, 1.2f);
    const Box& box = s.box();
    auto normal = normals(box, s.height());
    // The motes turn a third of a circle over the loop; there are three, so the loop closes.
    float phase = .3f + t;
    Field motes =
        shape(box, "M0 -21 L.7 -18.7 3 -18 .7 -17.3 0 -15 -.7 -17.3 -3 -18 -.7 -18.7Z", {.fold = 3, .phase = phase});
    Field wakes = shape(box, "A18 -70 0", {.line = .6f, .fold = 3, .phase = phase});
    // Blur radii are given in pixels, so they are multiplied by the scale to look equally soft at
    // every size.
    Field moteGlow = blur(motes, 1.2f * box.scale), jewelGlow = blur(s.alpha(), 1.6f * box.scale);
    auto aura = studio.sampler(Noise::SOFT, 2 * PI / 9, 3);
    float pulse = 1 + .25f * std::sin(2 * PI * t);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y);
        // The clockwise angle from the top in thirds of a circle, from 0 at a mote up to 1 just
        // behind the next one; the fourth power later keeps only that bright end as its wake. The
        // angle part can fall to -1.5 and the phase stays below 1.3, so adding 3 keeps the value
        // positive, as fmod needs to wrap it properly.
        float trail = std::fmod(std::atan2(x, -y) * 3 / 2 / PI - phase + 3, 1.f);
        // The ninth power keeps the glass dark inside and bright at its rim: it adds .8 at radius
        // 13 but under .002 at half of that. The last product is a crescent at the upper left,
        // inside one circle and outside another shifted to the lower right.
        float glass = .14f + .8f * std::pow(r / 13, 9.f) + .5f * bell(std::hypot(x - 4, y - 9), 6) +
                      .6f * jewelGlow[i] + .55f * step(11.6f, 11.2f, r) * step(12, 12.6f, std::hypot(x - 2, y - 3.2f));
        // The offsets walk once round a small circle in the noise, so the aura changes through the
        // loop and still meets its start.
        float halo =
            std::exp(-std::max(r - 13, 0.f) / (4.6f * std::exp(.25f * spokes(aura, x, y, 0, .3f * std::cos(2 * PI * t),
                                                                             .3f * std::sin(2 * PI * t))))) *
            step(23, 16, r);
        float jewel = .74f + .5f * facing(normal[i], KEY) + .4f * bell(r, 2.5f) * pulse;
        Rgba& p = out.pixels()[i];
        lay(p, WHITE, halo * .9f);
        lay(p, SMOKE, step(14.1f, 13.7f, r) * .8f);
        lay(p, WHITE * std::min(glass, 1.f), step(13.3f, 13, r));
        lay(p, WHITE * std::min(jewel, 1.f), s.alpha()[i]);
        lay(p, WHITE, motes[i] + wakes[i] * std::pow(trail, 4.f) + moteGlow[i]);
    });
    return studio.finish(out);
}

Image ring(const Studio& studio, int position, int count) {
    Box box = studio.box();
    float k = studio.width / 64, radius = 27 * k, half = 2.8f * k;
    // Needs a count of at least 2, or this divides by zero. With five positions, position 1 leaves
    // .75 of the ring, and its end cap lies at the far left.
    float share = 1 - float(position) / float(count - 1);
    float end = share * 2 * PI;
    // Round caps at both ends of the arc, which runs clockwise from the top.
    float ex = radius * std::sin(end), ey = -radius * std::cos(end);
    Field band = box.field();
    std::vector<float> across(band.size());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y), a = std::atan2(x, -y);
        if (a < 0) a += 2 * PI;
        // A pixel beside the arc measures to the nearer cap centre. At the last position both caps
        // coincide at the top, which leaves one dot. The full ring skips the angle test, so
        // rounding cannot open a seam at the top.
        float d = (share > .999f || a <= end) ? std::abs(r - radius)
                                              : std::min(std::hypot(x, y + radius), std::hypot(x - ex, y - ey));
        band[i] = step(half + .6f, half - .6f, d);
        across[i] = d / half;
    });
    Field line = grow(band, .8f * box.scale);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float s = std::clamp(across[i], 0.f, 1.f), lit = .78f + .22f * (1 - s * s) - .08f * (x + y) / (radius * 2);
        Rgba& p = out.pixels()[i];
        lay(p, INK, line[i] * .7f);
        lay(p, WHITE * lit, band[i]);
    });
    return studio.finish(out);
}

Image shield(const Studio& studio) {
    Box box = studio.box();
    float k = studio.width / 96;
    // The same pixels measured in units of a box 96 wide: size shrinks by k while scale grows by
    // k, so indices still fit the output image.
    Box unitBox{box.width / k, box.height / k, box.scale * k};
    Field arcs = shape(unitBox, "A40.4 -17 17", {.line = 1, .fold = 3});
    Field rim = unitBox.field();
    forEach(unitBox, [&](std::size_t i, float x, float y) { rim[i] = bell(std::hypot(x, y) - 38, .45f) + arcs[i]; });
    Field soft = blur(rim, 1.4f * unitBox.scale);
    Image out(box.columns(), box.rows());
    forEach(unitBox, [&](std::size_t i, float x, float y) {
        // The next value turns flat distance into arc length on a sphere of radius 39.5, in cells
        // 9 wide. Cells crowd towards the rim, where 39.5 units hold about 6.9 cells and not 4.4.
        // The clamp keeps asin in its range, and the small addend avoids dividing by zero at the
        // centre.
        float r = std::hypot(x, y);
        // A honeycomb laid on a sphere.
        float bent = std::asin(std::min(r / 39.5f, 1.f)) * 39.5f / (r + 1e-3f) / 9;
        float comb = 9;
        // Hexagon centres form two rectangular grids half a step apart. The smaller of the two
        // distances belongs to the nearest centre and reaches .5 on a cell wall; adding 100 keeps
        // fmod away from negative input.
        for (float offset : {0.f, .5f}) {
            float u = std::abs(std::fmod(x * bent + offset + 100, 1.f) - .5f);
            float v = std::abs(std::fmod(y * bent / std::sqrt(3.f) + offset + 100, 1.f) - .5f) * std::sqrt(3.f);
            comb = std::min(comb, std::max(u, u / 2 + v * .866f));
        }
        float film = (.22f + .9f * step(.42f, .5f, comb)) * step(25, 39, r) * step(38.3f, 37.7f, r);
        lay(out.pixels()[i], WHITE, film + .9f * soft[i] + rim[i] * 1.2f);
    });
    return studio.finish(out);
}

Image shot(const Studio& studio) {
    Box box = studio.box();
    float k = studio.width / 16;
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, d = std::hypot(x, y);
        Glint g = Glint::at(x, y, 16, .9f);
        Rgba& p = out.pixels()[i];
        lay(p, Color::hex(0xfff0b0), 1.3f * bell(d, 3.4f) * step(8, 5.5f, d) + g.glow * .5f);
        lay(p, WHITE, g.white * step(8, 6, d) + 1.4f * bell(d, 1.8f));
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake::pickups
