/*
 * Paints one frame of a burst as a stack of layers: glow and shock ring, two lit balls of billows,
 * thrown pieces, then sparks and flash on top. What moves follows t, the frame's place in the
 * burst, and spread, an eased copy of it. The random seeds come from the sort and kind of burst
 * and leave the frame out, so successive frames repeat the same draws and differ by time alone.
 * paintSplinter supplies the pieces of an ice burst, and sparkPath the outline of the sparks,
 * which is filled and also blurred into a halo.
 */
#include "gameplay/Explosion.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "gameplay/Ships.h"
#include "gameplay/Stone.h"
#include "kit/Color.h"
#include "kit/Light.h"
#include "kit/Ramp.h"
#include "kit/Random.h"
#include "kit/Shape.h"
#include "kit/Shaping.h"
#include "kit/Stamp.h"
#include "kit/Warp.h"

namespace vorlan::bake {
namespace {

// Stops reach below 0 because the heat in paintExplosion goes negative late in the burst, and
// cooled parts still have to darken by degrees.
const Ramp FIRE{{-.6f, 0x140c1c}, {-.15f, 0x382030}, {.12f, 0x6c1820}, {.33f, 0xd83408},
                {.54f, 0xff8c14}, {.76f, 0xffdc50},  {1, 0xffffff}};
const Ramp FROST{{-.5f, 0x1c3478}, {0, 0x2468b8}, {.4f, 0x50c0f0}, {.8f, 0xd8faff}, {1, 0xffffff}};
const Ramp HOSTILE{{-.6f, 0x140c1c}, {-.15f, 0x301830}, {.12f, 0x6c1040}, {.33f, 0xd01850},
                   {.54f, 0xff4a6e}, {.76f, 0xffb4c4},  {1, 0xffffff}};
const Ramp SPLINTER{{0, 0x0c2664}, {.6f, 0x2cb4e4}, {1, 0xffffff}};
constexpr Color FIRE_GLOW = Color::hex(0xffc040), FROST_GLOW = Color::hex(0x90e8ff),
                HOSTILE_GLOW = Color::hex(0xff6a90);
constexpr Color INK = Color::hex(0x150a24);

}  // namespace

std::string sparkPath(int count, float near, float far, float width, int seed) {
    Random random(std::uint64_t(seed) * 101 + 9);
    std::string path;
    char buffer[160];
    for (int k = 0; k < count; ++k) {
        float end = float(random.uniform(near, far)), w = width * float(random.uniform(.4, 1));
        float a = float(random.uniform(0, 2 * PI)), start = end * float(random.uniform(.55, .85));
        float c = std::cos(a), s = std::sin(a);
        auto at = [&](float u, float v, const char* op) {
            std::snprintf(buffer, sizeof buffer, "%s%.3f %.3f ", op, u * c - v * s, u * s + v * c);
            path += buffer;
        };
        // A kite: the tail at start, a shoulder, the tip, the other shoulder. With end 30 and w 1
        // the shoulders stand at 28, one point to either side. An empty op carries on the line
        // command, and Z closes the spark so that many can share one path.
        at(start, 0, "M");
        at(end - w * 2, w, "L");
        at(end, 0, "");
        at(end - w * 2, -w, "");
        path += "Z ";
    }
    return path;
}

Image paintSplinter(const Studio& studio, int seed) {
    Box box = studio.box();
    float k = studio.width / 22, a = float(seed) * .9f, c = std::cos(a), s = std::sin(a);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = (px * c - py * s) / k, y = (px * s + py * c) / k;
        // A lopsided diamond, 1 in the middle and 0 on its outline: it reaches 10 to the right, 5
        // to the left and 2.8 up and down, so (5, 0) gives .5. The coordinates are already turned
        // by a, so outline and facets turn together.
        float blade = 1 - std::abs(x) / (x > 0 ? 10 : 5) - std::abs(y) / 2.8f;
        float cold = .2f + .45f * (y < 0) + .25f * (x < 0) + .4f * step(.2f, 0, blade);
        Rgba& p = out.pixels()[i];
        // Laid before the blade and reaching out to -.2, the ink stays visible as a dark rim
        // around it.
        lay(p, INK, .6f * step(-.2f, -.1f, blade));
        lay(p, SPLINTER(cold), step(0, .05f, blade));
    });
    return studio.finish(out);
}

Image paintExplosion(const Studio& studio, Burst burst, int kind, int frame, int count) {
    bool frozen = burst == Burst::ICE, hostile = burst == Burst::SHIP;
    int seed = 5 + 11 * kind + (frozen ? 40 : 0) + (hostile ? 80 : 0);
    Box box = studio.box();
    // The burst is laid out for 120 points and drawn smaller in its box, which keeps the sheet within bounds;
    // the game scales it up.
    float k = studio.width / 120 * .7f;
    // The half-frame offset takes the middle of a frame's span. Of 10 frames, frame 0 gives t =
    // .0485 and frame 9 gives .92. The easing puts most of the motion early: at t = .5 spread is
    // already .875. count must be above 0.
    float t = (float(frame) + .5f) / float(count) * .97f, spread = 1 - (1 - t) * (1 - t) * (1 - t);
    const Ramp& fire = frozen ? FROST : hostile ? HOSTILE : FIRE;
    Color glow = frozen ? FROST_GLOW : hostile ? HOSTILE_GLOW : FIRE_GLOW;
    std::size_t n = std::size_t(box.columns()) * box.rows();
    auto tear = studio.sampler(Noise::FBM, 2 * PI / 7, seed + 3);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, r = std::hypot(x, y);
        float ringAt = 12 + 42 * spread;
        float ring = std::exp(-std::abs(r - ringAt) / (r < ringAt ? 2 : .4f)) * step(-.5f, 1.2f, spokes(tear, x, y));
        Rgba& p = out.pixels()[i];
        lay(p, glow, bell(r, 14 + 26 * spread) * (1 - t) * step(60, 45, r));
        lay(p, Color::hex(0xfff8e8), ring * step(.6f, .1f, t));
    });
    // Smoke behind, fire in front.
    const float shells[2][2] = {{1.12f, -.42f}, {.84f, .05f}};
    // The first pass is the larger, cooler ball, the second a smaller, hotter one laid over it; at
    // full spread their radii are 40.3 and 30.2 points.
    for (int shell = 0; shell < 2; ++shell) {
        float radius = (9 + 27 * spread) * shells[shell][0], warmth = shells[shell][1] + (kind ? .06f : 0);
        Warp warp(studio.noise, Noise::FBM, .4f, .014f, seed);
        auto puff = studio.sampler(Noise::PUFF, .6f, seed + 1 + shell);
        auto edge = studio.sampler(Noise::SOFT, 2 * PI / 7, seed + shell);
        auto grain = studio.sampler(Noise::FBM, .4f, seed + 2);
        Field puffs = box.field();
        std::vector<float> ps(n), qs(n);
        // The warped coordinates are kept because blur and normals need the finished field before
        // the colouring pass, whose grain has to follow the same billows.
        forEach(box, [&](std::size_t i, float px, float py) {
            float x = px / k, y = py / k, p, q;
            warp(x / radius, y / radius, p, q);
            ps[i] = p, qs[i] = q;
            puffs[i] = puff(p, q);
        });
        Field relief = blur(puffs, .25f * k * box.scale);
        // The billows are sampled at x / radius and so grow with the ball; scaling their height
        // alike keeps the slopes, and with them the shading, steady.
        for (float& v : relief.values()) v *= radius * .05f;
        // The box is restated in the burst's own points with the same count of pixels, so heights
        // and distances share one unit.
        auto normal = normals(Box{box.width / k, box.height / k, box.scale * k}, relief);
        forEach(box, [&](std::size_t i, float px, float py) {
            float x = px / k, y = py / k, r = std::hypot(x, y);
            float body = 1 - r / radius + .13f * puffs[i] + .05f * spokes(edge, x, y, 0);
            float light = facing(normal[i], KEY);
            // In the middle of the front ball, with body 1, light .6 and kind 0, this is 1.7 -
            // 1.25t: beyond white at the start, about .55 and so orange in FIRE at t = .92.
            float heat = body * .8f + .85f + warmth - 1.25f * t + .34f * (light - .6f) + .04f * grain(ps[i], qs[i]);
            // The t³ term raises the threshold around the middle, so an old ball opens from inside
            // while its rim still stands.
            float cloud =
                step(0, .07f + .4f * t * t + (frozen ? .35f : 0), body - t * t * t * .8f * bell(r, radius * .6f));
            lay(out.pixels()[i], fire(heat), cloud * step(1.2f, .55f, t));
        });
    }
    // Pieces thrown out from the middle.
    Random random(std::uint64_t(seed) * 13 + 1);
    float reach = (10 + 40 * spread) * k * box.scale;
    Studio chip = studio.sized(frozen ? 22 * k : 28 * k, frozen ? 22 * k : 28 * k);
    std::vector<Image> pieces;
    for (int p = 0; p < (frozen ? 4 : 2); ++p)
        pieces.push_back(frozen ? paintSplinter(chip, p) : hostile ? ships::debris(chip, p) : paintStone(chip, 1 + p));
    // The pieces come back finished at picture resolution while out is still supersampled; the
    // last factor makes up the difference.
    float zoom = (frozen ? .8f : .42f) * (1 - .3f * t) * float(studio.supersample());
    float fade = step(1.15f, .8f, t);
    for (int p = 0; p < 12; ++p) {
        // Steps of 2.4 radians, close to the golden angle, scatter the pieces evenly without a
        // visible pattern. The draws repeat in the next frame, so a piece keeps its course and
        // turns by t * 3 alone.
        float a = float(p) * 2.4f + float(random.uniform(-.4, .4)), d = reach * float(random.uniform(.6, 1));
        float z = zoom * float(random.uniform(.35, 1)), spin = float(random.uniform(0, 2 * PI)) + t * 3;
        stamp(out, pieces[std::size_t(p) % pieces.size()], float(box.columns()) / 2 + d * std::cos(a),
              float(box.rows()) / 2 + d * std::sin(a), z, fade, spin);
    }
    Field streaks =
        shape(box, sparkPath(30, (10 + 20 * spread) * k, (22 + 36 * spread) * k, .8f * (1.1f - t) * k, seed));
    Field halo = bloom(box, streaks, {{.7f * k, 2.2f}});
    float sparkFade = step(.9f, .5f, t);
    forEach(box, [&](std::size_t i, float px, float py) {
        float r = std::hypot(px, py) / k;
        Rgba& p = out.pixels()[i];
        lay(p, glow, bell(r, 22) * .25f * step(.7f, .2f, t));
        lay(p, Color::hex(0xfffcf0), bell(r, 9 + 12 * spread) * step(.42f, 0, t) * 1.7f);
        lay(p, glow, halo[i] * sparkFade);
        lay(p, Color::hex(0xfffbe0), streaks[i] * sparkFade);
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake
