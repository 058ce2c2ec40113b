/*
 * Models the block as convex solids and looks straight through them, pixel by pixel. hull turns a
 * cloud of points into face planes; side then finds the face met from the front or from behind,
 * and paintIce builds its colour from the two. Where solids overlap, top keeps the depth of the
 * nearest so far and colour belongs to that one. Outline, frosted rim and glint need the finished
 * silhouette and depths, so they come in a last pass.
 */
#include "gameplay/Ice.h"

#include <array>
#include <cmath>
#include <vector>

#include "kit/Color.h"
#include "kit/Glint.h"
#include "kit/Light.h"
#include "kit/Ramp.h"
#include "kit/Random.h"
#include "kit/Shaping.h"

namespace vorlan::bake {
namespace {

const Ramp COLD{{0, 0x060a2c}, {.2f, 0x0c2664}, {.4f, 0x1260ac}, {.6f, 0x2cb4e4}, {.8f, 0xa4f0ff}, {1, 0xffffff}};
constexpr Color INK = Color::hex(0x150a24), FROST_RIM = Color::hex(0xc4f6ff), GLINT = Color::hex(0xa0f0ff);

// The plane ax + by + cz + d = 0. With the normal outward the sum is negative inside the solid.
struct Plane {
    float a, b, c, d;
};

// The faces of the convex hull of a few points, with outward normals.
std::vector<Plane> hull(const std::vector<Vec3>& points) {
    std::vector<Plane> faces;
    std::size_t n = points.size();
    // Tries the plane through every three points and keeps those with the whole cloud on one side.
    // Twenty points make 1140 triples, each checked against all the points, which is fine for
    // small clouds but grows with the fourth power.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k) {
                Vec3 p = points[i], u{points[j].x - p.x, points[j].y - p.y, points[j].z - p.z},
                     v{points[k].x - p.x, points[k].y - p.y, points[k].z - p.z};
                Vec3 normal{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
                // Three points in a line, or two that coincide, span no plane and would give
                // unit() a zero vector.
                if (normal.dot(normal) < 1e-10f) continue;
                normal = normal.unit();
                float d = -normal.dot(p);
                int above = 0, below = 0;
                for (auto& q : points) {
                    float s = normal.dot(q) + d;
                    above += s > 1e-4f, below += s < -1e-4f;
                }
                // Points on both sides mean that the plane cuts through the solid. The small
                // tolerance above lets points that lie in the plane count for neither side.
                if (above && below) continue;
                if (above) normal = normal * -1, d = -d;
                // Faces with more than three corners turn up repeatedly: the flat hexagon at a
                // crystal's foot comes from 20 triples but must be stored once, or side would find
                // an edge at distance 0 all over it.
                bool known = false;
                for (auto& f : faces)
                    known = known || (std::abs(f.a - normal.x) + std::abs(f.b - normal.y) + std::abs(f.c - normal.z) +
                                          std::abs(f.d - d) <
                                      1e-3f);
                if (!known) faces.push_back({normal.x, normal.y, normal.z, d});
            }
    return faces;
}

// One side of a convex solid seen along z at a point: how far it stands out, its normal, and how far the point
// lies from the nearest edge of its face.
struct Side {
    // These defaults stand for a miss; the hugely negative depth makes paintIce skip the point.
    float depth = -1e9f;
    Vec3 normal;
    float edge = 99;
};

Side side(const std::vector<Plane>& faces, float x, float y, float sign) {
    std::array<float, 64> z{};
    std::array<int, 64> index{};
    int count = 0, first = -1;
    Side out;
    float best = 1e9f;
    for (std::size_t k = 0; k < faces.size() && count < 64; ++k) {
        const Plane& f = faces[k];
        // Drops faces that look away or stand edge-on, which also keeps the division by f.c sound.
        if (f.c * sign <= 1e-3f) continue;
        float h = -(f.a * x + f.b * y + f.d) / f.c * sign;
        z[std::size_t(count)] = h, index[std::size_t(count)] = int(k);
        // Of the planes facing the viewer the lowest bounds a convex solid. Depth counts towards
        // the viewer, so with sign -1 it is -z: a slab from z = -3 to z = 5 gives 5 in front and 3
        // behind, and their sum 8 is its thickness. Outside the silhouette that sum is not
        // positive.
        if (h < best) best = h, first = count;
        ++count;
    }
    if (first < 0) return out;
    const Plane& top = faces[std::size_t(index[std::size_t(first)])];
    out.depth = best;
    out.normal = {top.a, top.b, top.c};
    for (int k = 0; k < count; ++k) {
        if (k == first) continue;
        const Plane& f = faces[std::size_t(index[std::size_t(k)])];
        // The height gap divided by the difference in slope is the distance to the line where the
        // two planes meet: a gap of 2 and slopes 4 apart give .5 point. The tiny addend guards
        // against parallel faces.
        float apart = std::hypot(f.a / f.c - top.a / top.c, f.b / f.c - top.b / top.c) + 1e-6f;
        out.edge = std::min(out.edge, (z[std::size_t(k)] - best) / apart);
    }
    return out;
}

}  // namespace

Image paintIce(const Studio& studio, int seed) {
    Random random(std::uint64_t(seed) * 17 + 3);
    float size = studio.width * .8f, radius = size / 2;
    bool large = studio.width > 50;
    std::vector<std::vector<Vec3>> solids;
    std::vector<Vec3> ball;
    float shrink = large ? .95f : .92f;
    for (int k = 0; k < 20; ++k) {
        // Heights run evenly from .95 to -.95 while the angle advances by about the golden angle,
        // which covers the ball without clumps; the random parts roughen it.
        float nz = 1 - (float(k) + .5f) / 10, a = float(k) * 2.4f + float(random.uniform(-.45, .45));
        float s = std::sqrt(1 - nz * nz), grow = float(random.uniform(.82, 1.02));
        ball.push_back(Vec3{std::cos(a) * s, std::sin(a) * s, nz * .8f} * (grow * radius * shrink));
    }
    solids.push_back(ball);
    for (int k = 0; k < 4; ++k) {
        // Six-sided crystals lean out of the block.
        float a = float(seed) + float(k) * 1.5f + float(random.uniform(-.5, .5));
        float length = float(random.uniform(1, 1.17)) - (large ? .12f : 0), w = float(random.uniform(.26, .38));
        float lean = float(random.uniform(.08, .3));
        std::vector<Vec3> points;
        auto add = [&](float u, float v, float z) {
            // Leans the crystal's axis towards the viewer, then turns it by a in the picture
            // plane. Lengths are in radii until the last factor.
            float uu = u * std::cos(lean) - z * std::sin(lean), zz = u * std::sin(lean) + z * std::cos(lean);
            points.push_back(Vec3{uu * std::cos(a) - v * std::sin(a), uu * std::sin(a) + v * std::cos(a), zz} * radius);
        };
        for (float at : {0.f, length * .7f})
            for (int j = 0; j < 6; ++j)
                add(at, w * std::cos(float(j) * PI / 3 + float(k)), w * std::sin(float(j) * PI / 3 + float(k)));
        add(length, .06f, 0);
        solids.push_back(points);
    }
    std::vector<std::vector<Plane>> faces;
    for (auto& s : solids) faces.push_back(hull(s));

    Box box = studio.box();
    auto frostNoise = studio.sampler(Noise::FBM, 14, seed);
    auto crackNoise = studio.sampler(Noise::FBM, radius * 1.6f, seed + 1);
    std::size_t n = std::size_t(box.columns()) * box.rows();
    std::vector<Color> colour(n);
    Field top = box.field(-99), solid = box.field();
    forEach(box, [&](std::size_t i, float x, float y) {
        float frost = frostNoise(x, y);
        for (auto& f : faces) {
            Side front = side(f, x, y, 1), back = side(f, x, y, -1);
            // Skips a solid that the line of sight misses, or that lies behind what is already
            // painted here.
            if (front.depth + back.depth <= 0 || front.depth <= top[i]) continue;
            Vec3 nv = front.normal;
            float p = x - nv.x * radius * .3f, q = y - nv.y * radius * .3f;  // refraction
            Side inner = side(f, p, q, -1);
            float thick = std::clamp((front.depth + back.depth) / radius, 0.f, 2.f), key = facing(nv, KEY);
            float cracks = std::exp(-std::abs(crackNoise(p, q)) * 13);
            Vec3 in = inner.normal * -1;
            // A sum of lights that COLD turns into colour: key light on the front face, thinness,
            // back faces seen through the shifted point, the glow at lower right, cracks, frost
            // and edges. Thinness alone adds .3 at thickness 0 but just .027 at one radius.
            float cold =
                .3f * std::pow(key, 4.f) + .3f * std::exp(-thick * 2.4f) +
                .36f * std::pow(facing(in, {-.6f, -.7f, .3f}), 3.f) +
                .34f * bell(std::hypot(p - radius * .35f, q - radius * .4f), radius * .42f) +
                .07f * std::exp(-inner.edge / .5f) + .11f * cracks + .018f * frost +
                std::exp(-front.edge / 1.6f) * (.09f + .035f * frost) +
                bell(front.edge, .24f) * (.05f + .6f * std::pow(key, 3.f) * step(radius, -radius * .6f, x + y)) +
                .42f * std::pow(facing(nv, KEY + Vec3{0, 0, .2f}), 12.f) * step(radius * .3f, -radius * .7f, x + y);
            colour[i] = COLD(cold);
            top[i] = front.depth;
            solid[i] = 1;
        }
    });
    // Blurring alpha once more makes rim fall below 1 near the silhouette, which tells the last
    // pass where to mix in frost.
    Field alpha = blur(solid, .07f * box.scale), rim = blur(alpha, .65f * box.scale), line = keyline(box, alpha);
    // One glint, on the corner nearest the light.
    std::size_t brightest = 0;
    float best = -1e9f;
    forEach(box, [&](std::size_t i, float x, float y) {
        // Depth less .4 of x + y favours points that stand out and lie to the upper left; the
        // solid test keeps the glint on the ice.
        if (solid[i] > 0 && top[i] - (x + y) * .4f > best) best = top[i] - (x + y) * .4f, brightest = i;
    });
    float gx = box.x(int(brightest % std::size_t(box.columns()))),
          gy = box.y(int(brightest / std::size_t(box.columns())));
    Image out(box.columns(), box.rows());
    forEach(box, [&](std::size_t i, float x, float y) {
        Rgba& p = out.pixels()[i];
        lay(p, INK, line[i]);
        lay(p, mix(colour[i], FROST_RIM, .9f * step(.97f, .6f, rim[i])), alpha[i]);
        Glint g = Glint::at(x - gx, y - gy, studio.width, .32f);
        lay(p, GLINT, g.glow);
        lay(p, Color{1, 1, 1}, g.white);
    });
    return studio.finish(out);
}

}  // namespace vorlan::bake
