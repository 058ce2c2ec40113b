/*
 * Paints whole nebula skies and the loose, see-through pieces of gas. ground does the main work:
 * formOf bends each point into the space its kind's gas flows in, a first pass colours gas and
 * stars, and four banks of dust are mixed over that, followed by shafts, vignette and dither.
 * intro and backdrop start from a finished ground and alter it. The loose pieces share the noise
 * and warps but build their own shapes, fade out before their box ends and go through
 * studio.finish.
 */
#include "gameplay/Nebula.h"

#include <cmath>
#include <vector>

#include "gameplay/Star.h"
#include "kit/Filters.h"
#include "kit/Random.h"
#include "kit/Shaping.h"
#include "kit/Stamp.h"
#include "kit/Warp.h"

namespace vorlan::bake::nebula {
namespace {

// The two ramps are read at the same heat and mixed by coolness, so accent shows in cool gas and
// in the windows. The last stop stands at 1.1 because heat can pass 1 near the star.
struct Palette {
    Ramp main;
    Ramp accent;
    float window;  // twice the bearing of the open sky
    Color starTint;
};

const std::array<Palette, 5> TBL_PALETTES{{
    {{{0, 0x1c0618},
      {.16f, 0x54101a},
      {.36f, 0xb33300},
      {.56f, 0xee7010},
      {.74f, 0xffb61c},
      {.88f, 0xffe61a},
      {1.1f, 0xfffbdc}},
     {{0, 0x14082a}, {.16f, 0x3c1244}, {.36f, 0x93254a}, {.56f, 0xea5a3c}, {.74f, 0xffae50}, {1.1f, 0xfffbdc}},
     1.5f,
     {1, 1, 1}},
    {{{0, 0x03120e},
      {.16f, 0x0a2c12},
      {.32f, 0x1a4d00},
      {.54f, 0x549a12},
      {.72f, 0xa8cc10},
      {.88f, 0xe6e600},
      {1.1f, 0xfbffdc}},
     {{0, 0x020e1c}, {.16f, 0x042c3a}, {.34f, 0x08605a}, {.56f, 0x26b07a}, {.74f, 0xa0e468}, {1.1f, 0xfbffdc}},
     -1.4f,
     {.7f, 1, 0}},
    {{{0, 0x100808},
      {.16f, 0x2c1808},
      {.32f, 0x4d3300},
      {.54f, 0xa86a0c},
      {.72f, 0xe2a614},
      {.88f, 0xffe600},
      {1.1f, 0xfffbdc}},
     {{0, 0x080c18}, {.16f, 0x16222e}, {.34f, 0x3a4644}, {.56f, 0x94845a}, {.74f, 0xe4bc58}, {1.1f, 0xfffbdc}},
     -1.2f,
     {1, .7f, 0}},
    {{{0, 0x1a0426},
      {.16f, 0x580634},
      {.36f, 0xb30033},
      {.55f, 0xee3c48},
      {.72f, 0xff9648},
      {.88f, 0xffe64d},
      {1.1f, 0xfffbe4}},
     {{0, 0x0e0630}, {.16f, 0x2e0e5c}, {.36f, 0x78209a}, {.56f, 0xdc48a4}, {.74f, 0xffa08c}, {1.1f, 0xfffbe4}},
     1.7f,
     {1, .5f, .7f}},
    {{{0, 0x060626},
      {.16f, 0x0e0e5c},
      {.32f, 0x1a1a99},
      {.54f, 0x5c4ccc},
      {.74f, 0xb399c8},
      {.9f, 0xf0d4e8},
      {1.1f, 0xffffff}},
     {{0, 0x03082a}, {.16f, 0x06246a}, {.34f, 0x0c54b4}, {.56f, 0x30a0e8}, {.76f, 0xa8d8f8}, {1.1f, 0xffffff}},
     -1.6f,
     {.5f, .4f, 1}},
}};

// One entry a bank, far to near: shade falls while cover rises, so a near bank is darker and hides
// more. Both tables must match the four passes in ground.
constexpr std::array<float, 4> TBL_BANK_SHADE{.76f, .62f, .44f, .22f};
constexpr std::array<float, 4> TBL_BANK_ALPHA{.6f, .76f, .88f, .94f};
// Distances in points at which a bank is sampled towards the star. TBL_RELIEF is worked out from
// these, entry by entry, so change the two together.
constexpr std::array<float, 5> TBL_REACH{.8f, 2, 4.5f, 10, 20};
// 2.4 / reach^0.6 for each reach: how steeply a difference in the bank turns into relief.
constexpr std::array<float, 5> TBL_RELIEF{2.73f, 1.58f, 0.977f, 0.602f, 0.397f};
constexpr Color STARLIGHT = Color::hex(0xfff6f0);

// Kinds count from 1 and wrap after five, so kind 6 shares the palette of kind 1; 0 and below are
// not valid.
const Palette& palette(int kind) {
    return TBL_PALETTES[std::size_t((kind - 1) % 5)];
}

// A nebula's character: the space its gas flows in (u, v), and what says where its dust stands.
struct Form {
    float u, v;
    // What a and b hold depends on the kind, so formOf and dustOf have to be changed together: a
    // is a distance or a height, b an angle for kinds 3 and 4 and a slanted x for the columns. c
    // stays 0.
    float a, b, c;
};

Form formOf(int kind, float x, float y, const Noise::Sampler& bend) {
    auto turn = [](float x, float y, float a, float& u, float& v) {
        u = x * std::cos(a) - y * std::sin(a), v = x * std::sin(a) + y * std::cos(a);
    };
    float u, v;
    switch (kind) {
    case 1:  // a cavern of cumulus
        turn(x, y, .3f, u, v);
        return {x, y, std::hypot(u / 1.6f, v), 0, 0};
    case 2:  // long curtains on a slant
        turn(x, y, .5f, u, v);
        // A wave 24 points high that repeats after about 471. Squeezing u to .3 below draws the
        // noise out along the curtains, and the absolute v puts dust on both sides of a clear
        // lane.
        v += 24 * std::sin(u / 75);
        return {u * .3f, v * 1.2f, std::abs(v), 0, 0};
    case 3: {  // a tilted whirlpool
        turn(x, y, .35f, u, v);
        // The 8 keeps the logarithm finite at the centre. The turn is none at q = 60 and grows
        // both ways from there, which winds the gas into a spiral; the doubled angle gives dustOf
        // two arms.
        float q = std::hypot(u, v * 1.5f) + 8, uu, vv;
        turn(u, v * 1.5f, 1.7f * std::log(q / 60), uu, vv);
        return {uu * .8f, vv * .8f, q, std::atan2(vv, uu) * 2, 0};
    }
    case 4: {  // petals of a burst shell
        float r = std::hypot(x / 1.35f, y), a = std::atan2(y, x);
        float q = 150 * std::pow(r / 150 + .02f, .8f);
        return {q * std::cos(a) * 1.2f, q * std::sin(a), r, a, 0};
    }
    default:  // columns rising from a bank
        return {x, y, y, x + .28f * y + 7 * bend(x, y), 0};
    }
}

// A quick hyperbolic tangent, close enough for light.
float softSign(float x) {
    // At 3 the fraction is exactly 1 (3 * 36 / 108), so the clamp joins without a step and the
    // result stays within -1 and 1.
    x = std::clamp(x, -3.f, 3.f);
    float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

// Where bank d of a kind's dust stands: above 0.
float dustOf(int kind, const Form& f, int d) {
    float depth = float(d);
    switch (kind) {
    // Deeper banks begin further out: in kind 1 bank 0 starts 84 from the middle and is 1 at 114,
    // and bank 3 starts at 174. In kind 4 the absolute sine of 2.5 times the angle gives five
    // petals and closes without a seam where the angle wraps.
    case 1: return (f.a - 84 - 30 * depth) / 30;
    case 2: return (f.a - 66 - 38 * depth) / 30;
    case 3: return 1.3f * std::sin(f.b + depth * .55f) + (f.a - 150 - 55 * depth) / 85;
    case 4: return (f.a - 52 - 33 * depth - 34 * std::abs(std::sin(2.5f * f.b + 1.3f * depth))) / 22;
    default: {
        // A row for each bank, so d must lie in 0 to 3, with pairs of position and height; a
        // height of 0 marks an unused slot.
        static constexpr float COLUMNS[4][3][2]{{{-70, 100}, {120, 150}, {215, 90}},
                                                {{-150, 215}, {60, 70}, {0, 0}},
                                                {{185, 200}, {-95, 85}, {0, 0}},
                                                {{-215, 110}, {0, 0}, {0, 0}}};
        float sum = 0;
        for (auto& c : COLUMNS[d])
            if (float t = std::abs((f.b - c[0]) / 27); c[1] > 0 && t < 3.5f) sum += c[1] * std::exp(-std::pow(t, 2.6f));
        // y grows downwards, so adding a column's height lifts the edge of the bank: bank 0 begins
        // at y = 105, but over the middle of its column of height 150 it begins at -45.
        return (f.a - 105 - 22 * depth + sum) / 42;
    }
    }
}

// Stars whose brightness follows a power law; the brightest few get spikes. Returns their cover, 0 to 1.
Field starField(const Box& box, std::uint64_t seed, float share) {
    Random random(seed);
    Field field = box.field();
    struct Kind {
        int count;
        float radius, power;
    };
    for (Kind k : {Kind{7000, .15f, .5f}, {380, .2f, 2.6f}, {46, .3f, 9}}) {
        // Counts are set for 480 by 320 points and follow the area: at 750 by 450 and share 1 the
        // 7000 faint stars become about 15380.
        int count = int(float(k.count) * share * box.width * box.height / (480 * 320));
        for (int n = 0; n < count; ++n) {
            float x = float(random.uniform(-box.width / 2, box.width / 2));
            float y = float(random.uniform(-box.height / 2, box.height / 2));
            // The power law gives many weak stars and a few strong ones; the cap at 7 keeps a rare
            // draw from flooding its surroundings.
            float power = k.power * float(std::min(1 + random.pareto(1.7), 7.0));
            // A point of light blurred: a sharp heart and a halo six times wider.
            float sigma = std::max(k.radius, .5f / box.scale), halo = k.radius * 6;
            float heart = power / (2 * PI * 16 * sigma * sigma), wide = power * 1.1f / (2 * PI * 16 * halo * halo);
            // The halo is cut off at 2.5 of its widths, where little is left, so a star costs a
            // small square of pixels instead of the whole field. The loops clip that square to the
            // box.
            int reach = int(std::ceil(halo * 2.5f * box.scale));
            int cx = int(box.column(x)), cy = int(box.row(y));
            for (int j = std::max(0, cy - reach); j <= std::min(box.rows() - 1, cy + reach); ++j)
                for (int i = std::max(0, cx - reach); i <= std::min(box.columns() - 1, cx + reach); ++i) {
                    float dx = box.x(i) - x, dy = box.y(j) - y, d2 = dx * dx + dy * dy;
                    field.at(i, j) +=
                        heart * std::exp(-d2 / (2 * sigma * sigma)) + wide * std::exp(-d2 / (2 * halo * halo));
                }
        }
    }
    int spiked = int(16 * share * box.width * box.height / (480 * 320));
    for (int n = 0; n < spiked; ++n) {
        float sx = float(random.uniform(-box.width / 2, box.width / 2));
        float sy = float(random.uniform(-box.height / 2, box.height / 2)), size = float(random.uniform(1.5, 4.5));
        int reach = int(size * 4 * box.scale);
        int cx = int(box.column(sx)), cy = int(box.row(sy));
        for (int j = std::max(0, cy - reach); j <= std::min(box.rows() - 1, cy + reach); ++j)
            for (int i = std::max(0, cx - reach); i <= std::min(box.columns() - 1, cx + reach); ++i) {
                float dx = std::abs(box.x(i) - sx), dy = std::abs(box.y(j) - sy);
                // Two thin crossed strokes, long along one axis and .22 across the other, over a
                // round glow that falls off slowly.
                field.at(i, j) += 1.6f * (std::exp(-dx / size - dy / .22f) + std::exp(-dy / size - dx / .22f)) +
                                  2.5f / std::pow(1 + (dx * dx + dy * dy) * 7 / size, 1.15f);
            }
    }
    // Overlapping stars were simply added up; this folds the sum below 1 without a hard clip, so 2
    // becomes .86.
    for (float& v : field.values()) v = 1 - std::exp(-v);
    return field;
}

// Keeps six tenths of the colour and replaces the rest by the tint at the same brightness: white
// under the tint (.7, 1, 0) becomes (.88, 1, .6).
Color monotone(Color c, Color tint) {
    return c * .6f + tint * (c.luma() * .4f);
}

}  // namespace

Image ground(const Studio& studio, int kind) {
    const Palette& pal = palette(kind);
    // Steps of 1000 leave room for the offsets added below, of which the largest is 170, so kinds
    // do not share these noises.
    std::uint64_t seed = std::uint64_t(kind) * 1000;
    // Soft gas needs no supersampling; it is painted at the picture's own resolution.
    Box box{studio.width, studio.height, studio.scale};
    std::size_t n = std::size_t(box.columns()) * box.rows();
    auto bend = studio.sampler(Noise::SOFT, 60, 2);
    auto windowNoise = studio.sampler(Noise::FBM, 130, seed), coolNoise = studio.sampler(Noise::SOFT, 260, seed + 1);
    Warp far1(studio.noise, Noise::SOFT, 150, 17, seed + 2), far2(studio.noise, Noise::SOFT, 42, 3.5f, seed + 3);
    auto gasNoise = studio.sampler(Noise::FBM, 120, seed + 4);
    auto thread1 = studio.sampler(Noise::FBM, 170, seed + 170), thread2 = studio.sampler(Noise::FBM, 95, seed + 95);
    Field stars = starField(box, seed, 1);
    // The forms are stored because the four banks read them again, and bending each point anew
    // would repeat the costly part.
    std::vector<Form> forms(n);
    Field glowField = box.field(), cool = box.field(), window = box.field();
    std::vector<Color> colour(n);
    // Reads cool[i], so that entry has to be filled before a pixel asks for its colour.
    auto colourOf = [&](std::size_t i, float heat) { return mix(pal.main(heat), pal.accent(heat), cool[i]); };
    forEachInBands(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x / 1.25f, y);
        forms[i] = formOf(kind, x, y, bend);
        const Form& f = forms[i];
        // Brightest at the star, .91, and down to .55 at r = 106; it never falls below .19, which
        // keeps the corners from going black.
        float glow = .19f + .72f / (1 + std::pow(r / 106, 1.9f));
        // Two windows in the dust open on cool, starry space.
        float w = step(.25f, 1.2f, std::cos(2 * std::atan2(y, x / 1.4f) + pal.window) + .25f * windowNoise(f.u, f.v)) *
                  step(55, 190, r);
        // A window counts as fully cool whatever the noise says, so open sky takes the accent
        // colours.
        cool[i] = std::max(step(-.2f, 1.8f, coolNoise(x, y)) * step(45, 170, r), w);
        window[i] = w, glowField[i] = glow;
        float p, q, pp, qq;
        // A broad warp feeds a finer one, so small curls ride on the large bends.
        far1(f.u, f.v, p, q);
        far2(p, q, pp, qq);
        float gas = gasNoise(pp, qq);
        // The exponential peaks where the noise crosses zero, which draws thin filaments along
        // those lines.
        float threads = std::exp(-std::abs(thread1(pp, qq)) * 4) + std::exp(-std::abs(thread2(pp, qq)) * 4);
        // Gas and threads are held to .4 of their strength near the star, so they do not break up
        // its glow, and reach full strength at 110 points.
        float heat = glow + (.06f * gas + .085f * threads - .045f) * (.4f + .6f * step(15, 110, r)) - .125f * w;
        // Stars drown in bright gas: full cover below a heat of .45, none above .85.
        colour[i] = mix(colourOf(i, heat), STARLIGHT, stars[i] * step(.85f, .45f, heat));
    });
    // Four banks of dust, far to near, each darker than the last and lit from the star.
    for (int d = 0; d < 4; ++d) {
        // Banks take seeds ten apart and use five each, so no two share a pattern.
        std::uint64_t s = seed + 20 + std::uint64_t(d) * 10;
        Warp bankWarp1(studio.noise, Noise::SOFT, 90, 6, s), bankWarp2(studio.noise, Noise::FBM, 16, .8f, s + 1);
        auto puff = studio.sampler(Noise::PUFF, 44 + 11 * float(d), s + 2),
             fbm = studio.sampler(Noise::FBM, 100, s + 3);
        auto edgeNoise = studio.sampler(Noise::SOFT, 110, s + 4);
        Field body = box.field();
        // The bank is completed first because the next pass samples it away from its own pixel.
        forEachInBands(box, [&](std::size_t i, float, float) {
            const Form& f = forms[i];
            float p, q, pp, qq;
            bankWarp1(f.u, f.v, p, q);
            bankWarp2(p, q, pp, qq);
            // The cap of 2.6 lies below the 3.6 a full window takes away, so a window opens even
            // the thickest dust, down to -1 before the noise. The columns, where kind % 5 is 0,
            // are exempt and stand across the windows.
            body[i] = std::min(dustOf(kind, f, d), 2.6f) - (kind % 5 != 0 ? 3.6f * window[i] : 0) +
                      .66f * puff(pp, qq) + .3f * fbm(pp, qq);
        });
        forEachInBands(box, [&](std::size_t i, float x, float y) {
            // A unit step towards the star at the origin; the added 1 avoids dividing by zero
            // there.
            float toward = std::hypot(x, y) + 1, ux = -x / toward, uy = -y / toward;
            // Sampling the bank towards the star: what stands in front shades, the differences give relief.
            float depth = 0, relief = 0;
            for (std::size_t k = 0; k < TBL_REACH.size(); ++k) {
                float reach = TBL_REACH[k];
                float ahead = box.sample(body, x + ux * reach, y + uy * reach);
                // Dust between this point and the star adds up, each sample counting at most 1.5.
                // Five full samples make 4.65, which leaves about a hundredth of the direct light
                // in the heat below.
                depth += std::clamp(ahead, 0.f, 1.5f) * .62f;
                // Positive where the bank drops away towards the star, so the slope faces its
                // light. Taking off reach / 45 makes a steady fall of that grade count as flat,
                // and the average over five distances stays within -1 and 1.
                relief += softSign((body[i] - ahead - reach / 45) * TBL_RELIEF[k]) / 5;
            }
            // Noise makes the border crisp in some places and misty in others. The cover starts at
            // body = -.25 edge and is full at .75 edge: with edge .4, from -.1 to .3.
            float edge = .14f + .9f * step(-.7f, 1.3f, edgeNoise(x, y));
            float alpha = step(0, 1, (body[i] + edge * .25f) / edge) * TBL_BANK_ALPHA[std::size_t(d)];
            float glow = glowField[i];
            float heat =
                glow * (TBL_BANK_SHADE[std::size_t(d)] + .36f * relief) + std::exp(-depth) * (.22f + .22f * glow);
            // A faint lit haze that begins well outside the dust, at -1.3, and gives way as the
            // bank's own cover takes over.
            float b = step(-1.3f, .2f, body[i]);
            colour[i] = mix(colour[i], colourOf(i, glow + .2f), .25f * b * b * (1 - alpha));
            colour[i] = mix(mix(colour[i], colourOf(i, heat), alpha), STARLIGHT, stars[i] * alpha * .25f);
        });
    }
    // Shafts of light bind the banks together; the vignette is clear in the middle.
    auto shaftNoise = studio.sampler(Noise::SOFT, 2 * PI / 13, seed + 5);
    Image out(box.columns(), box.rows());
    forEachInBands(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x / 1.25f, y);
        // Noise taken by bearing gives beams that run out from the star; they fade in between 5
        // and 60 points so that they do not meet in a hard knot.
        float shafts = step(-.6f, 2, spokes(shaftNoise, x, y, 0)) * std::exp(-r / 105) * step(5, 60, r);
        Color c = mix(colour[i], pal.main(glowField[i] * .3f + .7f), .42f * shafts);
        c = mix(c, pal.main(0), .4f * step(190, 330, std::hypot(x, y)));
        // A triangular dither that depends on the pixel alone.
        Random dither(seed * 7919 + i);
        // The difference of two draws stays within one step of an 8-bit channel, enough to break
        // up bands in slow gradients. The three channels share it, so no coloured specks appear.
        float noise = float(dither.unit() - dither.unit()) / 255;
        out.pixels()[i] = paint(c + Color{noise, noise, noise}, 1);
    });
    // Returned without studio.finish because the box already has the picture's resolution.
    return out;
}

Image intro(const Studio& studio, int kind) {
    Image out = ground(studio, kind);
    Color tint = palette(kind).starTint;
    // Takes the picture by value, so the tint changes its own copy; alpha is left alone and the
    // outline stays as painted.
    auto tinted = [&](Image picture) {
        for (Rgba& p : picture.pixels()) {
            Color c = monotone({p.r, p.g, p.b}, tint);
            p.r = c.r, p.g = c.g, p.b = c.b;
        }
        return picture;
    };
    float cx = float(out.width()) / 2, cy = float(out.height()) / 2;
    // Stamped back to front: glow, halo, core, body. The core alone goes in untinted. Zooms need
    // no supersampling factor here, unlike in paintExplosion, because the ground is at picture
    // resolution too.
    stamp(out, tinted(star::glow(studio.sized(64, 64))), cx, cy, 2);
    stamp(out, tinted(star::halo(studio.sized(128, 128), 5, 24)), cx, cy, 1);
    stamp(out, star::core(studio.sized(48, 48)), cx, cy, .95f);
    stamp(out, tinted(star::body(studio.sized(96, 96), 30, 110)), cx, cy, 1);
    return out;
}

Image backdrop(const Studio& studio, int which) {
    Image out = ground(studio, which == 0 ? 1 : 5);
    // Backdrop 1 is dimmed to about half, with blue held a little higher so that it turns colder
    // as it darkens.
    if (which == 1)
        for (Rgba& p : out.pixels()) p = {p.r * .55f, p.g * .55f, p.b * .62f, 1};
    return out;
}

Image band(const Studio& studio, int seed) {
    Box box = studio.box();
    Warp warp(studio.noise, Noise::SOFT, 50, 4, seed);
    auto dust = studio.sampler(Noise::FBM, 45, seed + 1);
    // Twice the size at half the scale gives the same columns and rows as box, so stars[i] fits
    // the pixel i below while the stars come out half as large.
    Field stars = starField({box.width * 2, box.height * 2, box.scale / 2}, std::uint64_t(seed), .2f);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float p, q;
        warp(x, y, p, q);
        float d = step(-.3f, 2, dust(p, q));
        // The last two factors leave the middle 20 points above and below the centre empty, so the
        // band shows as an upper and a lower patch. These limits are in points and do not scale
        // with the studio.
        float feather = step(32, 8, std::abs(x)) * step(96, 75, std::abs(y)) * step(20, 70, std::abs(y));
        Rgba& px = out.pixels()[i];
        lay(px, Color::hex(0x100408), .15f * d * feather);
        lay(px, Color{1, 1, 1}, .7f * feather * stars[i]);
    });
    return studio.finish(out);
}

Image glow(const Studio& studio) {
    Box box = studio.box();
    float radius = studio.width / 2;
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y) / radius;
        // The bell alone would still leave about .016 at the rim and show the box; the step takes
        // it to 0 there.
        lay(out.pixels()[i], Color{1, 1, 1}, .4f * std::exp(-r * r * 3.2f) * step(1, .8f, r));
    });
    return studio.finish(out);
}

Image wisp(const Studio& studio, int form) {
    Box box = studio.box();
    float k = studio.width / 128;
    Random random(std::uint64_t(form) * 97 + 11);
    float stretch = float(random.uniform(.45, 1)), turn = float(random.uniform(0, PI));
    // Wisps differ by form: stretch and turn are drawn from it, the first warp cycles through 5, 8
    // and 11, and seeds ten apart keep their noises separate.
    Warp warp1(studio.noise, Noise::SOFT, 55, 5 + float(form % 3) * 3, 100 + form * 10);
    Warp warp2(studio.noise, Noise::SOFT, 14, .9f, 101 + form * 10);
    auto gas = studio.sampler(Noise::FBM, 40, 102 + form * 10), veil = studio.sampler(Noise::FBM, 70, 103 + form * 10);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k;
        float u = x * std::cos(turn) - y * std::sin(turn), v = x * std::sin(turn) + y * std::cos(turn);
        float p, q, pp, qq;
        warp1(u * stretch, v, p, q);
        warp2(p, q, pp, qq);
        float g = .5f * step(-.6f, 2, gas(pp, qq)) + .5f * std::exp(-std::abs(veil(pp, qq)) * 3.5f);
        // The fade follows the turned axes, so the wisp is a slanted ellipse, at most 62 long from
        // the middle and narrower across.
        lay(out.pixels()[i], Color{1, 1, 1}, .4f * g * step(62, 8, std::hypot(u, v * (1.2f + stretch * .6f))));
    });
    return studio.finish(out);
}

Image ownPiece(const Studio& studio, int kind, int layer) {
    const Palette& pal = palette(kind);
    Box box = studio.box();
    float k = studio.width / 128;
    int seed = kind * 50 + layer * 7;
    Warp warp1(studio.noise, Noise::SOFT, 70, 4, seed), warp2(studio.noise, Noise::FBM, 30, .8f, seed + 1);
    auto puff = studio.sampler(Noise::PUFF, 40, seed + 2), fbm = studio.sampler(Noise::FBM, 60, seed + 3);
    auto veil = studio.sampler(Noise::FBM, 40, seed + 4);
    // Multiplying y by more than 1 flattens the cloud: layer 3 is widest for its height, layer 4
    // slightly flattened, the others round.
    float stretch = layer == 3 ? 1.5f : layer == 4 ? 1.15f : 1;
    Field body = box.field();
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, p, q, pp, qq;
        warp1(x, y * stretch, p, q);
        warp2(p, q, pp, qq);
        body[i] = 1 - std::hypot(x, y * stretch) / 50 + .45f * puff(pp, qq) + .2f * fbm(pp, qq);
    });
    // Light is taken from this blurred copy, so it follows the large billows; the sharp body would
    // turn fine grain into speckle.
    Field soft = blur(body, 1.5f * k * box.scale);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, p, q;
        warp1(x, y, p, q);
        // Lit from the middle of the screen below, where the star mostly stands: billows facing it glow.
        float lit = soft[i] - box.sample(soft, px - 3 * k, py - 3 * k);
        float threads = std::exp(-std::abs(veil(p, q)) * 4);
        float heat = .4f + .25f * body[i] + .6f * lit + .08f * threads;
        // The last step ends at 64, half the 128-point layout, so the cloud is gone before the box
        // cuts it. Layer 3 is also the thinnest in cover.
        float alpha = step(-.3f, 1, body[i]) * (layer == 3 ? .45f : .62f) * step(64, 40, std::hypot(x, y));
        lay(out.pixels()[i], pal.main(heat), alpha);
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake::nebula
