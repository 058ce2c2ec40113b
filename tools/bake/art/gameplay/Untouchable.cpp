/*
 * Draws the ringed world whole, a quarter of it broken off, and a small plain mark of it. The
 * planet and the shard both read their surface from World, in units where the globe has radius 19,
 * so a shard carries the land found at its own place. Each painter first works out coverage fields
 * over the box, then grows or blurs them into ink and shade, and lays the colours in a last pass,
 * because the ink goes under shapes that must be known in full first.
 */
#include "gameplay/Untouchable.h"

#include <cmath>

#include "kit/Color.h"
#include "kit/Filters.h"
#include "kit/Light.h"
#include "kit/Ramp.h"
#include "kit/Shape.h"
#include "kit/Shaping.h"
#include "kit/Warp.h"

namespace vorlan::bake::untouchable {
namespace {

const Ramp LAND{{-1.5f, 0x0868b8}, {-.1f, 0x10a8d0}, {.36f, 0x68f0dc}, {.42f, 0xf8f0c0},
                {.56f, 0x78d870},  {1.3f, 0x209868}, {2.4f, 0x187058}};
const Ramp RING{{25, 0x48a8dc}, {30, 0xf4ffff}, {35, 0x90e4ec}};
const Ramp BROKEN{{0, 0xfff0a0}, {1, 0xff7a18}, {2.6f, 0x501020}};
constexpr Color INK = Color::hex(0x150a24), AIR = Color::hex(0x78e4ff), NIGHT = Color::hex(0x182858);
constexpr Color CITY = Color::hex(0xffd070), HAZE = Color::hex(0xa8f0ff);
constexpr float TILT = .35f, RADIUS = 19;

// The world's own colour at a point of a radius-19 disc, before its ring.
struct World {
    explicit World(const Studio& s)
        : landWarp(s.noise, Noise::FBM, 8, .7f, 2),
          cloudWarp(s.noise, Noise::FBM, 5, .7f, 3),
          land(s.sampler(Noise::FBM, 7, 21)),
          clouds(s.sampler(Noise::FBM, 3.6f, 9)),
          lights(s.sampler(Noise::FBM, 1.2f, 5)) {}

    // Clouds go on before day and night, so they darken with the land; the sea's glint and the
    // city lights are added afterwards, so the night does not dim them. Haze comes last and
    // thickens towards the limb.
    Color operator()(float x, float y) const {
        float r = std::hypot(x, y) / RADIUS, z = std::sqrt(clamp01(1 - r * r));
        Vec3 n{x / RADIUS, y / RADIUS, z};
        float c = std::cos(TILT), s = std::sin(TILT);
        // Dividing by 1 + z reads the map as on a ball: at half scale in the middle and full scale
        // at the limb, so features crowd there.
        float u = x / (1 + z), v = y / (1 + z), p = u * c - v * s, q = u * s + v * c;
        float wx, wy, cx, cy, sx, sy;
        landWarp(p, q, wx, wy);
        float height = land(wx, wy) - .1f;
        Color colour = LAND(height);
        cloudWarp(p * .4f, q * 1.3f, cx, cy);
        float cloud = step(.3f, 1.9f, clouds(cx, cy));
        // Clouds cast their shadow a little down and to the right of themselves.
        cloudWarp((p - .5f) * .4f, (q - .6f) * 1.3f, sx, sy);
        float shadow = step(.3f, 1.9f, clouds(sx, sy));
        colour = mix(colour * (1 - .4f * shadow), Color{1, 1, 1}, cloud);
        float day = step(0, .9f, n.dot(KEY));
        colour = colour * mix(NIGHT, Color{1.08f, 1.08f, 1.08f}, day);
        if (height < .36f) colour += Color{1, 1, 1} * (std::pow(facing(n, KEY + Vec3{0, 0, 1}), 50.f) * .4f);
        // Lights need land over .45, just past the beach stop at .42, and day under .4. The glint
        // above keeps to heights under .36, the water.
        if (height > .45f) colour += CITY * (step(1.1f, 1.9f, lights(p, q)) * step(.4f, .1f, day));
        return mix(colour, HAZE, std::pow(1 - z, 2.2f) * (.55f + .45f * day));
    }

    Warp landWarp, cloudWarp;
    Noise::Sampler land, clouds, lights;
};

}  // namespace

Image planet(const Studio& studio) {
    Box box = studio.box();
    // Fit the tilted ring's width and the world's height into the box, leaving room for the ink.
    float k = std::min((studio.width - 3) / 2 / 30.5f, (studio.height - 3) / 2 / RADIUS);
    World world(studio);
    std::size_t n = std::size_t(box.columns()) * box.rows();
    Field disc = box.field(), band = box.field(), front = box.field(), shadowOnWorld = box.field();
    std::vector<Color> ringColour(n);
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, r = std::hypot(x, y) / RADIUS;
        disc[i] = step(1.01f, .99f, r);
        float c = std::cos(TILT), s = std::sin(TILT), u = x * c - y * s, v = x * s + y * c;
        // Dividing v by .3 undoes the ring's flattening, so d is its true radius: v = 9 at u = 0
        // gives 30, the palest stop of RING.
        float d = std::hypot(u, v / .3f);
        band[i] = step(25, 25.6f, d) * step(35.5f, 35, d) * (.94f + .05f * std::sin(d * 3.4f)) *
                  (1 - .8f * bell(d - 32.4f, .5f));
        front[i] = v >= 0;
        float planetShadow = (v < 0 && u > 0) ? .65f * step(21, 15, std::abs(u - 5)) : 0;
        ringColour[i] = RING(d) * (1 - planetShadow);
        shadowOnWorld[i] = v > 0 ? band[i] : 0;
    });
    // Lengths are in the world's units; k turns them into points and box.scale turns points into
    // pixels. The shadow is the ring's near half alone, dropped 1.6 units, as the far half lies
    // behind the globe.
    shadowOnWorld = blur(shift(shadowOnWorld, .4f * k * box.scale, 1.6f * k * box.scale), .4f * k * box.scale);
    Field solid = box.field();
    for (std::size_t i = 0; i < n; ++i) solid[i] = std::max(disc[i], band[i]);
    // Growing the union of globe and ring gives one ink line round both, with none where the ring
    // crosses the globe.
    Field shade = blur(solid, 1.6f * k * box.scale), line = grow(solid, .5f * box.scale);
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, r = std::hypot(x, y) / RADIUS;
        Rgba& p = out.pixels()[i];
        lay(p, INK, .45f * shade[i] + .6f * line[i]);
        lay(p, AIR, std::exp(-std::max(r - 1, 0.f) * 7.5f) * .9f);
        // The far half goes under the globe and the near half over it, so these three steps must
        // keep their order.
        if (!front[i]) lay(p, ringColour[i], band[i]);
        if (disc[i] > 0) lay(p, world(x, y) * (1 - .5f * shadowOnWorld[i]), disc[i]);
        if (front[i]) lay(p, ringColour[i], band[i]);
    });
    return studio.finish(out);
}

Image shard(const Studio& studio, int piece) {
    Box box = studio.box();
    float k = studio.width / 24 * .95f;
    World world(studio);
    Warp crack(studio.noise, Noise::FBM, 9, .9f, 4);
    // A piece is the quarter turn that starts at a. Turning by -a below puts its two sides on the
    // axes, so min(u, v) is the depth from the nearer broken side, and negative outside the piece.
    float a = float(piece) * PI / 2 + .5f;
    // The piece's middle lies at the box's centre.
    float mx = 8.5f * std::cos(a + PI / 4), my = 8.5f * std::sin(a + PI / 4);
    Image out(box.columns(), box.rows());
    Field mask = box.field(), edge = box.field();
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k + mx, y = py / k + my, wx, wy;
        // The crack is read at the whole world's coordinates, so neighbouring pieces break along
        // the same line. The outer rim uses the unwarped x and y and stays round.
        crack(x, y, wx, wy);
        float c = std::cos(-a), s = std::sin(-a), u = wx * c - wy * s, v = wx * s + wy * c;
        float inside = std::min(u, v);
        mask[i] = step(0, .3f, inside) * step(19.6f, 19, std::hypot(x, y));
        edge[i] = inside;
    });
    Field line = grow(mask, .5f * box.scale);
    forEach(box, [&](std::size_t i, float px, float py) {
        Rgba& p = out.pixels()[i];
        lay(p, INK, line[i] * .8f);
        if (mask[i] <= 0) return;
        lay(p, world(px / k + mx, py / k + my), mask[i]);
        lay(p, BROKEN(edge[i]), mask[i] * step(3, 1.8f, edge[i]));
    });
    return studio.finish(out);
}

Image strikeMark(const Studio& studio, bool spent) {
    Box box = studio.box();
    // In a 36 point box k is 1.25: the tilted ring reaches about 16.6 points sideways, and its ink
    // nearly 18, the box's edge.
    float k = studio.width / 36 * 1.25f;
    const Ramp ball = spent ? Ramp{{0, 0x787088}, {14, 0x383048}} : Ramp{{0, 0xe8ffff}, {5, 0x58d4f4}, {14, 0x1458c0}};
    Field globe = box.field(), ring = box.field();
    forEach(box, [&](std::size_t i, float px, float py) {
        float x = px / k, y = py / k, c = std::cos(TILT), s = std::sin(TILT);
        float u = x * c - y * s, v = x * s + y * c, d = std::hypot(u, v / .34f);
        globe[i] = step(7.6f, 7.4f, std::hypot(x, y));
        // The globe is cut out of the ring's far half here, so the whole ring can be laid in one
        // go after it.
        ring[i] = step(10.4f, 10.8f, d) * step(14, 13.7f, d) * (v > 0 ? 1 : 1 - globe[i]);
    });
    Field both = box.field();
    for (std::size_t i = 0; i < both.size(); ++i) both[i] = std::max(globe[i], ring[i]);
    Field outline = grow(both, 1.1f * k * box.scale), ringLine = grow(ring, .6f * k * box.scale);
    // The box shrinks by k while its scale grows by k, so the path is written in the mark's units
    // and the pixel size stays the same. An unspent mark keeps an empty field, which lays nothing.
    Field cross =
        spent ? shape(Box{box.width / k, box.height / k, box.scale * k}, "M-7 -7 L7 7", {.line = 3.2f, .mirror = true})
              : box.field();
    Field crossLine = spent ? grow(cross, 1 * k * box.scale) : box.field();
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float px, float py) {
        Rgba& p = out.pixels()[i];
        lay(p, INK, outline[i]);
        lay(p, ball(std::hypot(px / k + 3, py / k + 4)), globe[i]);
        lay(p, INK, ringLine[i]);
        lay(p, spent ? Color::hex(0x8c849c) : Color{1, 1, 1}, ring[i]);
        lay(p, INK, crossLine[i]);
        lay(p, Color::hex(0xff3848), cross[i]);
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake::untouchable
