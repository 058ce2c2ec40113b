/*
 * Paints small gameplay effects pixel by pixel from distance formulas, noise and vector shapes.
 * Each function takes its box from the studio, lays colours over an empty image from the bottom
 * layer up, and passes the result through studio.finish. Most of them divide coordinates by a
 * factor k, so their constants are in design units and hold at any size. Nothing is kept between
 * calls; variation comes from fixed seeds or from arguments.
 */
#include "gameplay/Effects.h"

#include <cmath>

#include "kit/Filters.h"
#include "kit/Light.h"
#include "kit/Ramp.h"
#include "kit/Shape.h"
#include "kit/Shaping.h"
#include "kit/Warp.h"

namespace vorlan::bake::effects {
namespace {

constexpr Color INK = Color::hex(0x150a24), FOE = Color::hex(0xff1f6e), WHITE{1, 1, 1};

}  // namespace

Image bolt(const Studio& studio, Color colour, bool hostile) {
    Box box = studio.box();
    // Makes the bolt 12 units wide: at width 24, k is 2 and a point 4 from the centre has r = 2.
    float k = studio.width / 12;
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y) / k;
        Rgba& p = out.pixels()[i];
        // Laid first, so that the dark halo of a hostile bolt stays beneath the colour and the
        // white core.
        if (hostile) lay(p, INK, 1.1f * bell(r, 4.2f) * step(6, 4.5f, r));
        lay(p, colour, 1.7f * bell(r, 2.6f));
        lay(p, WHITE, 1.5f * bell(r, 1.3f));
    });
    return studio.finish(out);
}

Image streak(const Studio& studio) {
    Box box = studio.box();
    float length = studio.width, width = studio.height / 2.2f;
    auto bend = studio.sampler(Noise::FBM, width, 2), wisp = studio.sampler(Noise::FBM, width * .26f, 3);
    auto grit = studio.sampler(Noise::CELL, 2.4f, 1);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        // Runs from 0 at the left edge to 1 at the right. The clamp also keeps the bases of the
        // powers below from going negative.
        float t = std::clamp(x / length + .5f, 0.f, 1.f);
        float yy = y + t * width * .09f * bend(x * .45f, y);
        // A round head and a tapering tail: the root grows from 0 to 1 over the first 16 percent,
        // then the width shrinks from about 0.56 to 0.24 of width. The final .01 keeps it above
        // zero at t = 0.
        float half = width * .62f * std::sqrt(1 - std::pow(1 - std::min(t / .16f, 1.f), 2.f)) * (1 - t * .62f) + .01f;
        // The divisor falls from 1 to 0.5, so the noise is sampled more finely across the tail.
        float w = wisp(x * .1f, yy / (1 - t * .5f));
        float smoke = step(
            0, 1,
            2.3f * bell(yy, half) * std::pow(1 - t, 1.9f) + .3f * w * bell(yy, half * 1.2f) * step(0, .25f, t) - .14f);
        float bits = step(1.5f, 1.7f, grit(x * .3f, yy) + .35f * w) * bell(yy, half * 1.5f) * 2;
        float a = std::max(smoke, bits * step(.08f, .2f, t)) * step(1, .55f, t) * step(0, .02f, t);
        lay(out.pixels()[i], WHITE, a);
    });
    return studio.finish(out);
}

Image flare(const Studio& studio, Color colour) {
    Box box = studio.box();
    float k = studio.width / 96;
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        // Folding all four quadrants into one makes the flare symmetric about both axes.
        float x = std::abs(px / k), y = std::abs(py / k), r = std::hypot(x, y);
        // One beam lies along each axis and widens outwards: its falloff length is 1.2 units at
        // the centre and 3.2 at 40 units.
        float beams =
            std::exp(-y / (1.2f + x * .05f)) * step(48, 10, x) + std::exp(-x / (1.2f + y * .05f)) * step(48, 10, y);
        Rgba& p = out.pixels()[i];
        lay(p, colour, .8f * bell(r, 16) + .5f * beams);
        lay(p, WHITE, bell(r, 6) * 1.4f + beams * .8f * step(30, 0, r));
    });
    return studio.finish(out);
}

Image smoke(const Studio& studio, int seed) {
    Box box = studio.box();
    float k = studio.width / 32;
    Warp warp(studio.noise, Noise::FBM, .5f, .05f, seed);
    auto puff = studio.sampler(Noise::PUFF, .7f, seed + 1);
    Field height = box.field();
    forEach(box, [&](std::size_t i, float px, float py) {
        // One unit here is 13 of the 32 design units, so before noise the height reaches zero at
        // that radius. At width 64, k is 2 and px 26 gives x = 1.
        float x = px / k / 13, y = py / k / 13, p, q;
        warp(x, y, p, q);
        height[i] = 1 - std::hypot(x, y) + .25f * puff(p, q);
    });
    // Width shrinks by k while scale grows by k, so their product is unchanged and the normals
    // match the pixels of height.
    Box unitBox{box.width / k, box.height / k, box.scale * k};
    Field relief = blur(height, .6f * box.scale * k);
    // Steepens only the blurred copy used for shading; the puff's coverage below still comes from
    // the unblurred height.
    for (float& v : relief.values()) v *= 9;
    auto normal = normals(unitBox, relief);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float, float) {
        float light = facing(normal[i], KEY);
        // Even where light is 0 the smoke stays at 0.45 grey, and it reaches 0.9 at 1.
        float grey = .45f + .45f * light;
        lay(out.pixels()[i], Color{grey, grey, grey * 1.04f}, step(0, .35f, height[i]) * .9f);
    });
    return studio.finish(out);
}

Image inkBurst(const Studio& studio) {
    Box box = studio.box();
    float k = studio.width / 256;
    auto rays = studio.sampler(Noise::FBM, 2 * PI / 24, 12);
    Warp warp(studio.noise, Noise::FBM, 20, 6, 13);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, wx, wy;
        warp(x, y, wx, wy);
        float r = std::hypot(wx, wy);
        // Rays only lengthen the blot: negative spokes count as none, so it reaches at least 70
        // units, and a spoke of 0.5 gives 97.5.
        float reach = 70 + 55 * std::max(0.f, spokes(rays, wx, wy, 0));
        // Beyond the reach the soft rim fades by a factor of e every 6 units; the max keeps it
        // from growing inside.
        float body = step(reach, reach * .7f, r) + .6f * std::exp(-std::max(r - reach, 0.f) / 6) * step(128, 100, r);
        lay(out.pixels()[i], Color::hex(0x05020a), std::min(body, 1.f));
    });
    return studio.finish(out);
}

Image speedStreak(const Studio& studio) {
    Box box = studio.box();
    Image out(box.columns(), box.rows());
    float half = studio.width / 2;
    forEach(box, [&](std::size_t i, float x, float y) {
        float along = 1 - std::abs(x) / half;
        // Past the ends along is negative, and a fractional power of that would be NaN, hence the
        // max. The streak is thickest in the middle, 1.5 against 0.9 at the tips.
        lay(out.pixels()[i], WHITE, std::pow(std::max(along, 0.f), .7f) * bell(y, .9f + .6f * along));
    });
    return studio.finish(out);
}

Image warning(const Studio& studio) {
    Box box = studio.box();
    // Forty units span the width: width 80 at scale 2 gives scale 4, and both make 160 pixels.
    // Height is scaled by the width too, so the studio has to be square for the shared index below
    // to fit.
    Box unitBox{40, 40, box.scale * studio.width / 40};
    Field arrow = shape(unitBox, "M1 -10 L12 0 1 10 -4 10 6 0 -4 -10Z M-8 -7 L0 0 -8 7 -12 7 -4.5 0 -12 -7Z");
    Field glow = bloom(unitBox, arrow, {{1.5f, 2}, {3, 1.5f}}), line = grow(arrow, unitBox.scale);
    Image out(box.columns(), box.rows());
    for (std::size_t i = 0; i < arrow.size(); ++i) {
        Rgba& p = out.pixels()[i];
        lay(p, FOE, glow[i]);
        lay(p, INK, line[i]);
        lay(p, WHITE, arrow[i]);
    }
    return studio.finish(out);
}

}  // namespace vorlan::bake::effects
