/*
 * Paints the star's pictures pixel by pixel, from formulas in points round the centre in which the
 * disc has radius 20. Each painter makes its noise samplers, walks the studio's box and lays
 * colours one over another, so the order of the lay calls is the stacking order. The halo, the
 * body and the burst share one flame field, which returns a bare strength that the caller turns
 * into colour and cover. Nothing is kept here between calls: a frame is worked out from the
 * studio, its number and the count.
 */
#include "gameplay/Star.h"

#include <array>
#include <cmath>

#include "kit/Color.h"
#include "kit/Ramp.h"
#include "kit/Shaping.h"

namespace vorlan::bake::star {
namespace {

constexpr float RADIUS = 20;
const Ramp GLOW{{20, 0xffe880}, {60, 0xffd060}};
const Ramp FLAMES{{.1f, 0xffa828}, {.35f, 0xffdc60}, {.6f, 0xfff6c8}};
const Ramp CORONA{{21, 0xfffff8}, {44, 0xfff4c4}};
const Ramp FACE{{.1f, 0xffa820}, {.42f, 0xffd040}, {.64f, 0xfff088}, {.84f, 0xfffce0}, {1, 0xffffff}};
constexpr Color SPIKE = Color::hex(0xfffff0), LIMB = Color::hex(0xfffff4), GRANULE = Color::hex(0xfff4c0);

// The flame field round the disc at a phase of its loop; `reach` stretches it.
struct Flames {
    Flames(const Studio& studio)
        : warpX(studio.sampler(Noise::SOFT, 11, 3)),
          warpY(studio.sampler(Noise::SOFT, 11, 503)),
          tongues(studio.sampler(Noise::FBM, 2 * PI / 17, 4)) {}

    // Gives 1 on the disc and falls off outside it, where a point is first turned by .012 radians
    // per point of distance, so the tongues curl. The noise n stretches the fall: at reach 1 the
    // exponential drops to 1/e after 10.5 points for n = 0 and after 16 for n = 1. Phase enters
    // through its cosine and sine alone, so a full turn of it closes the loop.
    float operator()(float x, float y, float phase, float reach = 1) const {
        float r = std::hypot(x, y), out = std::max(r - RADIUS, 0.f);
        float a = out * .012f, c = std::cos(a), s = std::sin(a);
        float u = x * c - y * s, v = x * s + y * c;
        // The warp drifts round a small circle too, so the tongues writhe as well as turn.
        float ox = .35f * std::cos(phase), oy = .35f * std::sin(phase);
        // The warp grows with the distance from the rim and is nothing on the disc, so the tongues
        // stay rooted there.
        float p = u + out * .07f * warpX(u + 9 * ox, v + 9 * oy), q = v + out * .07f * warpY(u + 9 * ox, v + 9 * oy);
        float n = spokes(tongues, p, q, .01f, ox, oy);
        return std::exp(-out / (10.5f * reach * std::exp(.42f * n))) * step(64 * reach, 34 * reach, r);
    }

    Noise::Sampler warpX, warpY, tongues;
};

// Stops one step short of a full turn: with 24 frames the last sits at 345 degrees and the next
// would be frame 0 again. The count must not be zero.
float phaseOf(int frame, int count) {
    return 2 * PI * float(frame) / float(count);
}

}  // namespace

Image glow(const Studio& studio) {
    Box box = studio.box();
    auto rays = studio.sampler(Noise::SOFT, 2 * PI / 20, 5);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float hx, float hy) {
        // The box's points are doubled, so the disc takes radius 10 in this picture and the fade
        // at 62 ends 31 points from the centre.
        float x = hx * 2, y = hy * 2, r = std::hypot(x, y), out_ = std::max(r - RADIUS, 0.f);
        float fade = step(62, 32, r);
        float ray = std::exp(-out_ / (15 * std::exp(.55f * spokes(rays, x, y, 0))));
        float spikes = 0;
        for (int k = 0; k < 4; ++k) {
            float length = std::array<float, 4>{62, 40, 54, 36}[std::size_t(k)];
            float a = .2f + float(k) * PI / 4, c = std::cos(a), s = std::sin(a);
            float u = x * c - y * s, v = x * s + y * c;
            float taper = clamp01(1 - std::abs(u) / length);
            // Each bar runs both ways from the centre, so four make eight spikes. Halfway along
            // the 62 point one taper is .5 and the width .7; the .1 keeps 0 / 0 from arising at
            // the tip.
            spikes += std::exp(-std::abs(v) / (2.4f * taper * taper + .1f)) * taper * 1.25f;
        }
        Rgba& p = out.pixels()[i];
        // Wide glows stay paler than the brightest sky: under normal blending a darker one reads as soot.
        lay(p, GLOW(r), (.35f * std::exp(-out_ / 20) + .5f * ray) * fade);
        lay(p, SPIKE, spikes * step(RADIUS, RADIUS + 6, r));
    });
    return studio.finish(out);
}

Image halo(const Studio& studio, int frame, int count) {
    Box box = studio.box();
    Flames flames(studio);
    float phase = phaseOf(frame, count);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        if (std::hypot(x, y) > 50) return;
        float f = flames(x, y, phase) * step(50, 38, std::hypot(x, y));
        lay(out.pixels()[i], FLAMES(f), step(.04f, .6f, f) * .95f);
    });
    return studio.finish(out);
}

Image core(const Studio& studio) {
    Box box = studio.box();
    auto puff = studio.sampler(Noise::PUFF, 2.2f, 7), fbm = studio.sampler(Noise::FBM, 7, 8);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y), out_ = std::max(r - RADIUS, 0.f);
        float z = std::sqrt(clamp01(1 - (r / 20.3f) * (r / 20.3f)));
        float p = x / (1 + z), q = y / (1 + z);
        float grain = .04f * puff(p, q) + .03f * fbm(p, q);
        Rgba& px = out.pixels()[i];
        lay(px, CORONA(r), .55f * std::exp(-out_ / 2.2f) * step(24, 21, r));
        // z is 1 in the middle and 0 at the limb, so without grain the ramp is read from 1.21,
        // past its white stop, down to .16, near its orange one.
        lay(px, FACE(.16f + 1.05f * z + grain), step(20.4f, 19.4f, r));
    });
    return studio.finish(out);
}

Image body(const Studio& studio, int frame, int count) {
    Box box = studio.box();
    auto puff = studio.sampler(Noise::PUFF, 2.2f, 7), fbm = studio.sampler(Noise::FBM, 7, 8);
    auto limb = studio.sampler(Noise::FBM, 2 * PI / 8, 9);
    auto warpX = studio.sampler(Noise::SOFT, 4, 6), warpY = studio.sampler(Noise::SOFT, 4, 506);
    Flames flames(studio);
    float phase = phaseOf(frame, count);
    float ox = 2.5f * std::cos(phase), oy = 2.5f * std::sin(phase);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y), out_ = std::max(r - RADIUS, 0.f);
        if (r > 27) return;
        float z = std::sqrt(clamp01(1 - (r / 20.3f) * (r / 20.3f)));
        // The face is read off a sphere, so the cells crowd towards the limb; the loop walks the noise in a circle.
        float u = x / (1 + z) + ox, v = y / (1 + z) + oy;
        float p = u + .25f * warpX(u, v), q = v + .25f * warpY(u, v);
        float grain = .06f * puff(p, q) + .05f * fbm(p, q);
        float disc = step(20.4f, 19.4f, r);
        // Only grain above zero shows, at .18 strength in the middle, where z is over .9, rising
        // to .48 at the limb, where it is under .3.
        float cells = step(.0f, .16f, grain) * (.18f + .3f * step(.9f, .3f, z));
        float rim = bell(r - 20.3f, 1.1f) * clamp01(.8f + .3f * spokes(limb, x, y, .004f, ox * .3f, oy * .3f));
        // Twice the phase still ends on a whole turn, so the corona runs through its loop two
        // times without a jump.
        float corona = .45f * std::exp(-out_ / 2.5f) + .5f * std::pow(flames(x, y, phase * 2), 1.3f) * step(31, 27, r);
        Rgba& px = out.pixels()[i];
        lay(px, CORONA(r), corona * step(27, 23, r) * step(19, 20.5f, r));
        lay(px, GRANULE, disc * cells);
        lay(px, LIMB, rim * .8f);
    });
    return studio.finish(out);
}

Image flame(const Studio& studio, int frame, int count) {
    Box box = studio.box();
    Flames flames(studio);
    // The half frame keeps t off both ends, where fade is 0 and the picture would be empty: ten
    // frames run from .05 to .95.
    float t = (float(frame) + .5f) / float(count);
    float reach = .7f + 1.5f * (1 - (1 - t) * (1 - t) * (1 - t)), fade = std::pow(1 - t, 1.3f) * step(0, .06f, t);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float f = flames(x, y, 1.3f + t * 1.2f, reach);
        float r = std::hypot(x, y);
        if (r > 62) return;
        f *= step(62, 48, r);
        Rgba& px = out.pixels()[i];
        lay(px, GLOW(r), .35f * fade * std::exp(-std::max(r - RADIUS, 0.f) / (14 * reach)) * step(62, 44, r));
        // As the burst dies its tongues draw back into their bright cores instead of turning to a grey veil.
        float low = .06f + .4f * t;
        lay(px, FLAMES(f + .15f), step(low, low + .4f, f) * (.35f + .65f * fade) * step(1, .8f, t));
    });
    return studio.finish(out);
}

Image blast(const Studio& studio, int frame, int count) {
    Box box = studio.box();
    auto tear = studio.sampler(Noise::FBM, 2 * PI / 9, 11);
    // Here t does reach 1 on the last frame; max() avoids a division by zero when there is a
    // single frame.
    float t = float(frame) / float(std::max(count - 1, 1));
    float swell = 1 - (1 - t) * (1 - t) * (1 - t);
    // The ring starts inside the ball, 18 against 20, passes its edge when swell is about .29 and
    // ends at 31 against 26.
    float ball = 20 + 6 * swell, ring = 18 + 13 * swell;
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        float r = std::hypot(x, y);
        float torn = step(-.6f, .8f, spokes(tear, x, y));
        Rgba& px = out.pixels()[i];
        lay(px, Color::hex(0xfff4c8), .8f * (1 - t) * std::exp(-std::max(r - ball, 0.f) / 4));
        lay(px, Color::hex(0xffffff), step(ball + .5f, ball - 1.5f, r) * (1 - .8f * t * t));
        lay(px, Color::hex(0xfffbe8), bell(r - ring, 1.2f + 1.5f * swell) * torn * step(0, .25f, t) * (1.1f - t));
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake::star
