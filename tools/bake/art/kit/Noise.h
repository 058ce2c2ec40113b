#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>

#include "kit/Field.h"

namespace vorlan::bake {

/// Seamless noise of mean 0 and deviation 1, read at any point. Four characters serve every recipe: `FBM` (eight
/// octaves of gradient noise, gain .56: gas, wear, land), `SOFT` (three octaves, gain .42: slow bends), `PUFF`
/// (seven octaves of negated squared cell distances, gain .5: billows of smoke and dust) and `CELL` (one octave of
/// cells: grit). Each character is one square tile, made on its first use; a painter reads it through a Sampler
/// that places, turns and sizes it by seed. One Noise serves all the painters of a bake and lives as long as the
/// bake; it is safe to read from several threads.
class Noise {
public:
    enum Kind { FBM, SOFT, PUFF, CELL };

    /// The noise of one kind, seed and feature size, ready to read at points.
    class Sampler {
    public:
        float operator()(float x, float y) const {
            float u = (x * c_ - y * s_) + ox_, v = (x * s_ + y * c_) + oy_;
            float fu = std::floor(u), fv = std::floor(v);
            int i = int(fu) & (TILE - 1), j = int(fv) & (TILE - 1);
            int i1 = (i + 1) & (TILE - 1), j1 = (j + 1) & (TILE - 1);
            float tu = u - fu, tv = v - fv;
            float top = tile_->at(i, j) + (tile_->at(i1, j) - tile_->at(i, j)) * tu;
            float bottom = tile_->at(i, j1) + (tile_->at(i1, j1) - tile_->at(i, j1)) * tu;
            return top + (bottom - top) * tv;
        }

    private:
        friend class Noise;
        const Field* tile_ = nullptr;
        float c_ = 1, s_ = 0, ox_ = 0, oy_ = 0;
    };

    static constexpr int TILE = 512;

    /// Noise whose largest features measure about `size` points.
    Sampler sampler(Kind kind, float size, std::uint64_t seed) const;

private:
    const Field& tile(Kind kind) const;

    mutable std::array<std::once_flag, 4> made_;
    mutable std::array<Field, 4> tiles_;
};

/// Noise that varies round the centre and hardly at all outwards, for rays and flames: read it from a sampler
/// made with feature size 2 pi / count. (ox, oy) moves the pattern; walking it round a circle loops an animation.
inline float spokes(const Noise::Sampler& s, float x, float y, float drift = .004f, float ox = 0, float oy = 0) {
    float r = std::hypot(x, y) + 1e-3f, k = (1 + r * drift) / r;
    return s(x * k + ox, y * k + oy);
}

}  // namespace vorlan::bake
