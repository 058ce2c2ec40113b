/*
 * Paints the banner and badge from stacked hull plates under a golden light, and the ray and
 * vortex pixel by pixel from noise and distance. Plates and vortex are drawn in a fixed layout, 48
 * or 128 points wide, and scaled to the studio. comboBadge renders a whole badge first and then
 * only shrinks and whitens that picture, so the five frames of a level share one drawing.
 */
#include "gameplay/Hud.h"

#include <array>
#include <cmath>

#include "kit/Color.h"
#include "kit/Hull.h"
#include "kit/Ramp.h"
#include "kit/Shaping.h"
#include "kit/Stamp.h"

namespace vorlan::bake::hud {
namespace {

constexpr Color DARK = Color::hex(0x1c1a32), STEEL = Color::hex(0x2e3456), GOLD = Color::hex(0xffb030);
constexpr Color WHITE{1, 1, 1};
constexpr HullLighting GOLDEN{.light = Color::hex(0xffc040)};

struct Pop {
    float scale, flash;
};
// The third frame is the largest. comboBadge divides by its 1.12, so the overshoot just fills the
// box and the settled badge stands at .89 of it.
constexpr std::array<Pop, 5> TBL_POP{{{.55f, 1}, {.86f, .7f}, {1.12f, .4f}, {1.04f, .15f}, {1, 0}}};

// One row a level, holding x, y pairs for its stars. The level picks the row directly, so it must
// lie in 0 to 4.
constexpr std::array<std::array<float, 8>, 5> TBL_STAR_SPOTS{{
    {},
    {0, 0},
    {-4.6f, 0, 4.6f, 0},
    {0, -4.4f, -4.6f, 3.2f, 4.6f, 3.2f},
    {-4.4f, -4.4f, 4.4f, -4.4f, -4.4f, 4.4f, 4.4f, 4.4f},
}};

Image badge(const Studio& studio, int level) {
    Hull s(studio, studio.width / 48);
    const char* hexagon = "M0 -21 L18.2 -10.5 18.2 10.5 0 21 -18.2 10.5 -18.2 -10.5Z";
    s.plate(hexagon, 0, level ? GOLD : Color::hex(0x8088a8), 1.4f, 0);
    s.plate("M0 -16.5 L14.3 -8.25 14.3 8.25 0 16.5 -14.3 8.25 -14.3 -8.25Z", 2, DARK, .4f, 0);
    // Stars shrink as they crowd: the four of level 4 stand 8.8 points apart and are 8.4 wide,
    // which leaves a narrow gap.
    float size = level <= 1 ? 7 : level == 2 ? 5 : 4.2f;
    for (int k = 0; k < level; ++k) {
        float x = TBL_STAR_SPOTS[std::size_t(level)][std::size_t(2 * k)];
        float y = TBL_STAR_SPOTS[std::size_t(level)][std::size_t(2 * k + 1)];
        char path[200];
        // Eight corners alternate between tips at size and waists at .28 of it, which makes a
        // four-pointed star.
        float w = size * .28f;
        std::snprintf(path, sizeof path,
                      "M%.2f %.2f L%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2fZ", x, y - size,
                      x + w, y - w, x + size, y, x + w, y + w, x, y + size, x - w, y + w, x - size, y, x - w, y - w);
        s.plate(path, 3, Color::hex(0xfff0c0), .3f, .9f, {});
    }
    return s.render(Hull::Part::WHOLE, GOLDEN);
}

}  // namespace

Image comboBanner(const Studio& studio) {
    Hull s(studio, studio.width / 128);
    s.plate("M-58 -13 L64 -13 58 13 -64 13Z", 0, GOLD, 1.2f, 0);
    s.plate("M-55 -10.5 L60 -10.5 55.5 10.5 -59.5 10.5Z", 1.5f, STEEL, .8f, .05f);
    s.groove("M-50 -7 L52 -7", .3f);
    s.lamp("M-56 -9 L-60 9", .9f);
    s.lamp("M57 -9 L53 9", .9f);
    return s.render(Hull::Part::WHOLE, GOLDEN);
}

Image comboBadge(const Studio& studio, int level, int frame) {
    Image whole = badge(studio.sized(studio.width, studio.height), level);
    const Pop& pop = TBL_POP[std::size_t(std::clamp(frame, 0, 4))];
    Image out(whole.width(), whole.height());
    stamp(out, whole, float(out.width()) / 2, float(out.height()) / 2, pop.scale / 1.12f);
    // White takes the badge's own alpha, so the flash stays inside its outline; the first frame is
    // four fifths white.
    if (pop.flash > 0)
        for (auto& p : out.pixels()) p = over(scaled(paint(WHITE, p.a), pop.flash * .8f), p);
    return out;
}

Image lightRay(const Studio& studio, int seed) {
    Box box = studio.box();
    auto streaks = studio.sampler(Noise::FBM, 6 + float(seed), 30 + seed);
    float length = studio.width, spread = studio.height * (.36f + .04f * float(seed));
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float t = std::clamp(x / length + .5f, 0.f, 1.f);
        // The ray widens with t, and the streaks are sampled at y / w, so they fan out with it
        // instead of running parallel.
        float w = 1.5f + spread * t;
        float body = bell(y, w) * std::pow(1 - t, .7f) * step(0, .04f, t) * step(1, .8f, t);
        float lines = .75f + .35f * streaks(x * .05f, y / w * 6);
        lay(out.pixels()[i], WHITE, body * lines);
    });
    return studio.finish(out);
}

Image vortex(const Studio& studio) {
    Box box = studio.box();
    float k = studio.width / 128;
    auto dust = studio.sampler(Noise::FBM, 14, 41);
    const Ramp DISC{{0, 0x000000}, {.25f, 0x1a0830}, {.55f, 0x6a2ca0}, {.8f, 0xd8a0ff}, {1, 0xffffff}};
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, r = std::hypot(x, y), a = std::atan2(y, x);
        // Arms wind in as a logarithmic spiral.
        float twist = a + 2.4f * std::log(r / 20 + .2f);
        // The dust is read at the twisted point, so its grain winds along the arms. The .2 inside
        // the logarithm keeps it finite at the centre, and a whole number of arms, three, hides
        // the jump of atan2.
        float u = r * std::cos(twist), v = r * std::sin(twist);
        float arms = .5f + .5f * std::cos(3 * twist);
        float heat = std::clamp(.35f * arms + .25f * dust(u, v) + .9f * bell(r - 18, 5), 0.f, 1.f) * step(62, 30, r);
        // The heart is opaque up to 14 points whatever its heat, and its colour is forced to black
        // within 15.
        float alpha = std::max(step(20, 14, r), heat * 1.2f);
        lay(out.pixels()[i], DISC(r < 15 ? 0 : heat), alpha);
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake::hud
