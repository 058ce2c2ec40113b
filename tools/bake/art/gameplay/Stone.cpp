/*
 * Builds a stone as a height field and then lights it. Tilted planes give the lump and its
 * outline, craters and grain are worked into the heights, and normals, sun and cavities are taken
 * from the finished field, so whatever changes h must come before them. Heights start in stone
 * radii and turn to points after the craters; px and py are bulged once and read that way by
 * grain, tone and seams.
 */
#include "gameplay/Stone.h"

#include <cmath>
#include <vector>

#include "kit/Color.h"
#include "kit/Light.h"
#include "kit/Ramp.h"
#include "kit/Random.h"
#include "kit/Shaping.h"

namespace vorlan::bake {
namespace {

const Ramp ROCK{{-2, 0x2c2c40}, {0, 0x545062}, {2, 0x80746c}};
constexpr Color INK = Color::hex(0x150a24);
constexpr Color SUNLIGHT = Color::hex(0xffe0bc), SKYLIGHT = Color::hex(0x38346c);
constexpr Color BOUNCE = Color::hex(0x7080ff), RIM = Color::hex(0xffac68);
constexpr Color MOLTEN = Color::hex(0xff4a08), MOLTEN_CORE = Color::hex(0xffd860);

struct Crater {
    float x, y, radius;
};

}  // namespace

Image paintStone(const Studio& studio, int seed) {
    Random random(std::uint64_t(seed) * 31 + 5);
    // The ink line and its soft shade need room inside the box.
    float size = studio.width * .82f, radius = size / 2;
    Box box = studio.box();
    std::size_t n = std::size_t(box.columns()) * box.rows();
    auto warpX = studio.sampler(Noise::FBM, .7f, seed), warpY = studio.sampler(Noise::FBM, .7f, seed + 500);

    std::vector<float> px(n), py(n);
    Field h = box.field();
    struct Plane {
        float nz, c, s, at;
    };
    std::vector<Plane> planes;
    for (int k = 0; k < 30; ++k) {
        // nz climbs from .2, a steep flank, to .98, a face almost towards the viewer. It must stay
        // above zero, as the height below divides by it.
        float nz = .2f + .78f * std::pow(float(k) / 29, 1.6f);
        float a = float(k) * 2.4f + float(random.uniform(-.4, .4));
        planes.push_back({nz, std::cos(a), std::sin(a), float(random.uniform(.8, 1.03))});
    }
    forEach(box, [&](std::size_t i, float x, float y) {
        float u = x / radius, v = y / radius * 1.06f;
        float p = u + .022f * warpX(u, v), q = v + .022f * warpY(u, v);
        px[i] = p, py[i] = q;
        // A soft minimum of many planes: chiselled, but worn.
        double cuts = 0;
        for (auto& pl : planes) {
            float side = std::sqrt(1 - pl.nz * pl.nz);
            float z = (pl.at - side * (pl.c * p + pl.s * q)) / pl.nz;
            // The clamp keeps exp() inside a float, which overflows past about 88, and the sum
            // above zero for log(). Where two planes meet the result lies ln 2 / 26, or .027,
            // below both, which rounds the edge.
            cuts += std::exp(std::clamp(-z * 26, -70.f, 70.f));
        }
        h[i] = float(-std::log(cuts) / 26);
    });
    Field alpha = box.field();
    for (std::size_t i = 0; i < n; ++i) alpha[i] = clamp01(h[i] * radius * 2.5f);
    Field inside = distanceInside(alpha);
    for (float& v : inside.values()) v /= box.scale;

    std::vector<Crater> craters;
    // Craters are tried from large to small, radius .305 first and .097 by the tenth, so small
    // ones fill the gaps; a try too close to an earlier crater is dropped.
    for (int k = 0; k < int(size * .7f); ++k) {
        Crater c{float(random.uniform(-.85, .85)), float(random.uniform(-.85, .85)),
                 .045f + .26f / (1 + float(k) * .45f)};
        bool apart = true;
        for (auto& o : craters) apart = apart && std::hypot(c.x - o.x, c.y - o.y) > (c.radius + o.radius) * 1.05f;
        if (apart) craters.push_back(c);
    }
    Field bowls = box.field();
    for (std::size_t i = 0; i < n; ++i) {
        // Spreads the surface pattern as on a ball, by 1.5 at the rim and .75 where h is 1. h must
        // be read here, before the craters dig into it.
        float bulge = 1.5f / (1 + clamp01(h[i]));
        px[i] *= bulge, py[i] *= bulge;
        for (auto& c : craters) {
            float d = std::hypot(px[i] - c.x, py[i] - c.y) / c.radius;
            if (d > 2.5f) continue;
            h[i] += c.radius * (.13f * bell(d - 1.03f, .22f) - .42f * step(1.03f, .25f, d));
            bowls[i] += step(1, .6f, d);
        }
        // Adds a rounded edge 1.4 points high. Without the limit it would sink again past 4
        // points, and past 8 the root would be of a negative number.
        float in = std::min(inside[i], 4.f);
        h[i] = std::max(h[i], 0.f) * radius + std::sqrt(in * (8 - in)) * .35f;
    }
    h = blur(h, .12f * box.scale);
    auto grain = studio.sampler(Noise::FBM, 8, seed + 1), tone = studio.sampler(Noise::FBM, .9f, seed + 2);
    for (std::size_t i = 0; i < n; ++i) h[i] += .14f * grain(px[i] * radius, py[i] * radius);

    auto normal = normals(box, h);
    Field broad = blur(h, 1.3f * box.scale), sun = daylight(box, h, radius * .4f), line = keyline(box, alpha);
    auto seamX = studio.sampler(Noise::FBM, .5f, seed), seamY = studio.sampler(Noise::FBM, .5f, seed + 500);
    Image out(box.columns(), box.rows());
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 nv = normal[i];
        float cavity = std::clamp(1 + (h[i] - broad[i]) * .55f, .35f, 1.3f);
        float key = std::pow(facing(nv, KEY), 2.1f) * (.2f + .8f * sun[i]);
        Color albedo = ROCK(tone(px[i], py[i]) - bowls[i]);
        Color c = albedo * (SUNLIGHT * (key * 1.35f) + SKYLIGHT * .85f) * cavity;
        c += BOUNCE * (std::pow(facing(nv, {.75f, .6f, -.12f}), 1.6f) * std::exp(-inside[i] / 4.5f) * .75f);
        c += RIM * (std::pow(std::max(0.f, 1.15f - nv.z), 1.2f) * std::exp(-inside[i] / 1.4f) *
                    (.62f + facing(nv, {-.6f, -.8f, 0})) * 1.3f);
        // size is .82 of the box's width, so a 60 point box (49.2) gets no seams and a 62 point
        // one (50.8) does.
        if (size > 50) {
            float u = px[i] + .1f, v = py[i];
            u += .045f * seamX(u, v), v += .045f * seamY(px[i] + .1f, v);
            // Folds the circle into three parts of 2.094 radians with a seam in the middle of
            // each, turned by the seed. atan2 goes down to -PI, so 20 PI keeps the fmod result
            // from going negative.
            float angle = std::fmod(std::atan2(v, u) + float(seed) + 20 * PI, 2.094f);
            float seam = std::hypot(u, v) * (std::abs(angle - 1.047f) * 1.5f + .012f) +
                         .09f * step(.3f, 1.1f, std::hypot(px[i], py[i]));
            c *= step(.02f, .2f, seam) * .6f + .4f;
            c += MOLTEN * (std::exp(-seam * 11) * .8f) + MOLTEN_CORE * bell(seam, .035f);
        }
        Rgba& pixel = out.pixels()[i];
        lay(pixel, INK, line[i]);
        lay(pixel, c, alpha[i]);
    }
    return studio.finish(out);
}

}  // namespace vorlan::bake
