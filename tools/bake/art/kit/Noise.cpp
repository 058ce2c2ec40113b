/*
 * Sums octaves of lattice noise into one tile for each kind, brings the tile to mean 0 and
 * deviation 1, and hands out samplers that read it turned, sized and shifted. `sampler()` asks
 * `tile()` for the field; the first request for a kind builds it through `addOctave()`, and later
 * ones return the stored one. A sampler keeps a pointer into the Noise that made it, so it must
 * not outlive that Noise.
 */
#include "kit/Noise.h"

#include <cmath>
#include <vector>

#include "kit/Random.h"
#include "kit/Shaping.h"

namespace vorlan::bake {
namespace {

struct Character {
    int octaves;
    float gain;
    bool cellular;
};

// Indexed by `Noise::Kind`, so the rows must keep the order of the enum. Octave k has 4 << k cells
// a side, so eight octaves end at 512 cells of one pixel; a ninth would make the cell size in
// `addOctave()` zero and divide by it.
constexpr std::array<Character, 4> TBL_CHARACTERS{{
    {.octaves = 8, .gain = .56f, .cellular = false},
    {.octaves = 3, .gain = .42f, .cellular = false},
    {.octaves = 7, .gain = .5f, .cellular = true},
    {.octaves = 1, .gain = 1, .cellular = true},
}};

// Adds one seamless octave of `cells` by `cells` lattice cells, weighted by `weight`, to the tile.
void addOctave(Field& tile, int cells, std::uint64_t seed, bool cellular, float weight) {
    Random random(seed);
    std::vector<float> a(std::size_t(cells) * cells), b(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = float(random.unit()), b[k] = float(random.unit());
    int n = Noise::TILE / cells;
    // Wraps cell numbers at the borders, negative ones too, which makes the tile seamless: with 4
    // cells, -1 becomes 3 and 4 becomes 0.
    auto index = [cells](int i, int j) {
        return std::size_t(((j % cells) + cells) % cells) * cells + std::size_t(((i % cells) + cells) % cells);
    };
    for (int y = 0; y < Noise::TILE; ++y) {
        int cy = y / n;
        float fy = (float(y % n) + .5f) / float(n);
        for (int x = 0; x < Noise::TILE; ++x) {
            int cx = x / n;
            float fx = (float(x % n) + .5f) / float(n);
            float value = 0;
            if (cellular) {
                // Above any distance that can win: the point in the pixel's own cell is less than
                // 2 away, squared.
                float best = 9;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        std::size_t k = index(cx + i, cy + j);
                        float dx = float(i) + a[k] - fx, dy = float(j) + b[k] - fy;
                        best = std::min(best, dx * dx + dy * dy);
                    }
                value = -best;
            } else {
                for (int j = 0; j <= 1; ++j)
                    for (int i = 0; i <= 1; ++i) {
                        std::size_t k = index(cx + i, cy + j);
                        float ux = fx - float(i), uy = fy - float(j);
                        // The weight is 1 at the corner and falls smoothly to 0 one cell away, so
                        // neighbouring cells meet without a crease.
                        float w = step(1, 0, std::abs(ux)) * step(1, 0, std::abs(uy));
                        float angle = a[k] * 2 * PI;
                        value += w * (std::cos(angle) * ux + std::sin(angle) * uy);
                    }
            }
            tile.at(x, y) += weight * value;
        }
    }
}

}  // namespace

const Field& Noise::tile(Kind kind) const {
    // Threads that ask for the same kind meanwhile wait here until its tile is stored.
    std::call_once(made_[kind], [&] {
        const Character& c = TBL_CHARACTERS[kind];
        Field t(TILE, TILE);
        float weight = 1;
        for (int k = 0; k < c.octaves; ++k, weight *= c.gain)
            addOctave(t, 4 << k, std::uint64_t(k + 7 + 100 * kind), c.cellular, weight);
        double sum = 0, square = 0;
        for (float v : t.values()) sum += v, square += double(v) * v;
        double mean = sum / double(t.size());
        float deviation = float(std::sqrt(square / double(t.size()) - mean * mean));
        for (float& v : t.values()) v = (v - float(mean)) / deviation;
        tiles_[kind] = std::move(t);
    });
    return tiles_[kind];
}

Noise::Sampler Noise::sampler(Kind kind, float size, std::uint64_t seed) const {
    Random random(seed * 7919 + std::uint64_t(kind));
    Sampler s;
    s.tile_ = &tile(kind);
    float angle = float(random.unit()) * 2 * PI;
    // The coarsest octave has 4 cells across the tile, 128 pixels each, and `size` points are made
    // to span one: size 64 gives 2 tile pixels a point. `size` must not be 0.
    float k = float(TILE) / 4 / size;
    s.c_ = std::cos(angle) * k;
    s.s_ = std::sin(angle) * k;
    s.ox_ = float(random.unit()) * TILE;
    s.oy_ = float(random.unit()) * TILE;
    return s;
}

}  // namespace vorlan::bake
