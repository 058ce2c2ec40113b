/*
 * Piles shapes into a relief and shades it as metal with glowing lamps. Height, alpha, lamp and
 * colour grids share one pixel index, and each building call edits what earlier calls left there,
 * so the order of calls is the layering: lamps and grooves must follow the plates they sit in.
 * Rendering only reads the grids, so one hull can give several parts in turn.
 */
#include "kit/Hull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/Filters.h"
#include "kit/Light.h"
#include "kit/Shaping.h"

namespace vorlan::bake {
namespace {

constexpr Color INK = Color::hex(0x150a24), PALE = Color::hex(0xa4acc8), WHITE_HOT = Color::hex(0xfff4f4);
constexpr Color RIM = Color::hex(0xffe0c0);

// Falls from 1.9 in the dark through 1.1 at shine .35 to .5 in full light. In the dark, channels
// of .5 and .25 become about .27 and .07, so their ratio widens from 2 to nearly 4.
float exponent(float shine) {
    return shine < .35f ? lerp(1.9f, 1.1f, shine / .35f) : lerp(1.1f, .5f, (shine - .35f) / .65f);
}

}  // namespace

// Keeps a reference to the studio, which must outlive the hull. Dividing the size by unit and
// multiplying the scale by it leaves the pixel count alone: 120 points at scale 2 with unit 4
// become 30 units at 8 pixels each, still 240.
Hull::Hull(const Studio& studio, float unit, ShapeStyle symmetry) : studio_(studio), symmetry_(symmetry) {
    Box outer = studio.box();
    box_ = {outer.width / unit, outer.height / unit, outer.scale * unit};
    height_ = box_.field(), alpha_ = box_.field(), lamps_ = box_.field();
    albedo_.assign(height_.size(), {});
}

Field Hull::mask(std::string_view path, float line, ShapeStyle symmetry) const {
    symmetry.line = line;
    return shape(box_, path, symmetry);
}

void Hull::plate(std::string_view path, float z, Color colour, float bevel, float roof) {
    plate(path, z, colour, bevel, roof, symmetry_);
}

void Hull::plate(std::string_view path, float z, Color colour, float bevel, float roof, ShapeStyle symmetry) {
    Field m = mask(path, 0, symmetry);
    Field inside = distanceInside(m);
    // Pixels become hull units, so that bevel and roof give the same relief at every scale.
    for (float& v : inside.values()) v /= box_.scale;
    inside = blur(inside, .2f * box_.scale);
    // A slight crown, so that no face is one flat tone.
    Field crown = blur(m, 2.2f * box_.scale), edge = blur(m, .3f * box_.scale);
    for (std::size_t i = 0; i < m.size(); ++i) {
        // The bevel stops rising once its width is reached, while the roof goes on to the middle.
        // At z 1, bevel .7 and roof .25, a point 2 units in stands at 1 + .63 + .5, plus up to 1.6
        // of crown.
        float top = z + std::min(inside[i], bevel) * .9f + inside[i] * roof + crown[i] * 1.6f;
        // The plate replaces the height below it instead of adding to it, so a later plate with a
        // lower z cuts into an earlier one.
        height_[i] += (top - height_[i]) * m[i];
        // The blurred edge reaches past the plate and darkens what lies around it, which leaves a
        // seam between plates.
        albedo_[i] = mix(albedo_[i] * (1 - .8f * edge[i]), colour, m[i]);
        alpha_[i] = std::max(alpha_[i], m[i]);
        // A plate covers the lamps that were set before it.
        lamps_[i] *= 1 - m[i];
    }
}

void Hull::groove(std::string_view path, float line) {
    groove(path, line, symmetry_);
}

void Hull::groove(std::string_view path, float line, ShapeStyle symmetry) {
    Field m = mask(path, line, symmetry), soft = blur(m, .08f * box_.scale);
    for (std::size_t i = 0; i < m.size(); ++i) {
        // The cut is taken from whatever height is there, so it follows the plate's slope; alpha
        // stays as it was.
        height_[i] -= .22f * soft[i];
        albedo_[i] *= 1 - .7f * m[i];
    }
}

void Hull::lamp(std::string_view path, float line) {
    lamp(path, line, symmetry_);
}

void Hull::lamp(std::string_view path, float line, ShapeStyle symmetry) {
    // The groove is .7 wider than the lamp, which leaves a dark border round the light.
    groove(path, line + .7f, symmetry);
    Field m = mask(path, line, symmetry);
    for (std::size_t i = 0; i < m.size(); ++i) lamps_[i] = std::max(lamps_[i], m[i]);
}

void Hull::eye(float radius, float z, float cy) {
    char path[96];
    std::snprintf(path, sizeof path, "O0 %.3f %.3f O0 %.3f %.3f", cy, radius * 1.42f, cy, radius);
    // The empty symmetry keeps the hull's own from being applied to the eye.
    plate(path, z, PALE, radius, 0, {});
    auto rays = studio_.sampler(Noise::FBM, 2 * PI / 20, 1);
    forEach(box_, [&](std::size_t i, float px, float py) {
        float x = px / radius, y = (py - cy) / radius, r = std::hypot(x, y);
        // Brightest at the centre and falling with the square of the radius; the narrow upright
        // ellipse, .2 by .74 of the radius, cuts out the pupil.
        float iris =
            (1.12f - .85f * r * r + .09f * spokes(rays, x, y)) * step(.8f, 1.2f, std::hypot(x / .2f, y / .74f));
        // Blackens the ball inside the socket. Rendering reads this black to hold the haze back
        // from the pupil.
        albedo_[i] *= step(.95f, 1.05f, r);
        if (r < 1) lamps_[i] = std::clamp(iris, 0.f, 1.1f);
    });
}

Image Hull::render(Part part, HullLighting lighting) const {
    const Box& b = box_;
    std::size_t n = height_.size();
    Field h = height_;
    auto normal = normals(b, blur(h, .06f * b.scale));
    Field sun = daylight(b, h, 5), broad = blur(h, 1.2f * b.scale);
    Field glow = blur(lamps_, 1.6f * b.scale), core = blur(lamps_, .25f * b.scale), rim = blur(alpha_, .35f * b.scale);
    Field haze = bloom(b, lamps_, {{.5f, .9f}, {1.6f, .45f}, {4, .3f}});
    Field line = keyline(b, alpha_);
    auto wearNoise = studio_.sampler(Noise::FBM, 6, 2);
    float reach = std::max(b.width, b.height);
    Image out(b.columns(), b.rows());
    forEach(b, [&](std::size_t i, float x, float y) {
        Vec3 nv = normal[i];
        // A cast shadow still leaves 35 percent of the key light.
        float s = .35f + .65f * sun[i], wear = 1 + .03f * wearNoise(x, y), sweep = 1.02f - .3f * (x + y) / reach * 2;
        float shine = std::pow(facing(nv, KEY), 2.4f) * s * sweep * wear;
        Color a = albedo_[i];
        // Shade by exponent: shadows deepen in hue instead of turning grey.
        float e = exponent(std::clamp(shine, 0.f, 1.f));
        Color c{std::pow(std::max(a.r, 1e-3f), e), std::pow(std::max(a.g, 1e-3f), e),
                std::pow(std::max(a.b, 1e-3f), e)};
        c *= .5f + .62f * std::sqrt(shine);
        c += lighting.bounce * (Color{.4f, .4f, .4f} + a * .5f) * std::pow(facing(nv, {.6f, .8f, 0}), 2.5f);
        float gloss = std::max({a.r, a.g, a.b}) * .9f + .12f;
        c += Color{1, 1, 1} * (std::pow(facing(nv, KEY + Vec3{0, 0, .4f}), 34.f) * s * gloss * wear * .8f);
        c += lighting.fill * (std::pow(facing(nv, {.8f, -.5f, .25f}), 4.f) * gloss * .6f);
        // Darkens what lies below its surroundings and lifts ridges slightly: 1 unit below the
        // local mean gives .58.
        c *= std::clamp(1 + (h[i] - broad[i]) * .42f, .3f, 1.1f);
        if (part != Part::LIGHTS) {
            c += lighting.light * (glow[i] * (part == Part::BODY ? .25f : .7f));
            c += RIM * (step(.97f, .55f, rim[i]) * (.25f + facing(nv, {-.6f, -.8f, 0})) * .55f);
        }
        Color hot = mix(lighting.light, WHITE_HOT, step(.55f, 1.05f, lamps_[i] * .45f + core[i] * .6f));
        // The pupil stays dark under the haze.
        float keepDark = step(-.3f, .2f, std::max({a.r, a.g, a.b}) + 1 - alpha_[i]);
        Rgba& p = out.pixels()[i];
        if (part != Part::LIGHTS) {
            lay(p, INK, line[i]);
            lay(p, c, alpha_[i]);
        }
        if (part == Part::BODY) {
            lay(p, lighting.light * .55f, lamps_[i] * .9f);
        } else {
            // This part has no metal to carry the lamps' glow, so the glow is laid as paint of its
            // own, held within the hull's alpha.
            if (part == Part::LIGHTS) lay(p, lighting.light, glow[i] * .7f * alpha_[i]);
            lay(p, lighting.light, haze[i] * keepDark);
            lay(p, hot, lamps_[i] * 1.3f);
        }
    });
    (void)n;
    return studio_.finish(out);
}

}  // namespace vorlan::bake
