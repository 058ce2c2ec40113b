/*
 * Softens, measures, widens, moves and shrinks pixel grids, each time returning a new one and
 * leaving the input as it was. Blurring and distance measuring split the plane into lines: a
 * helper handles one row or column, and the public function runs it over both directions. Widening
 * a mask is distance measuring on its inverse, while moving and shrinking work on their own.
 */
#include "kit/Filters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vorlan::bake {
namespace {

// One running-sum box pass of radius r along a line of n values spaced `stride` apart.
void boxLine(float* line, int n, int stride, int r, std::vector<float>& scratch) {
    // Results wait in scratch because the sliding sum still has to subtract original values that
    // lie behind k.
    scratch.assign(std::size_t(n), 0);
    double sum = 0;
    float inv = 1.f / float(2 * r + 1);
    for (int k = 0; k <= std::min(r, n - 1); ++k) sum += line[k * stride];
    for (int k = 0; k < n; ++k) {
        scratch[std::size_t(k)] = float(sum) * inv;
        if (k + r + 1 < n) sum += line[(k + r + 1) * stride];
        if (k - r >= 0) sum -= line[(k - r) * stride];
    }
    for (int k = 0; k < n; ++k) line[k * stride] = scratch[std::size_t(k)];
}

// The squared distance transform of one line (lower envelope of parabolas).
void distanceLine(const float* f, float* d, int n, std::vector<int>& v, std::vector<float>& z) {
    // v lists the positions whose parabolas form the envelope, and v[k] is the lowest between z[k]
    // and z[k + 1].
    v.assign(std::size_t(n), 0);
    z.assign(std::size_t(n) + 1, 0);
    int k = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        float s;
        while (true) {
            int p = v[std::size_t(k)];
            // Where the two parabolas cross: with zeros at 0 and 4 this is 16 / 8 = 2, halfway
            // between.
            s = ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / float(2 * q - 2 * p);
            // The new parabola is already lower where the last one's stretch begins, so the last
            // one drops out and the one before it is tried.
            if (s <= z[std::size_t(k)] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        if (s <= z[std::size_t(k)]) s = z[std::size_t(k)];
        ++k;
        v[std::size_t(k)] = q;
        z[std::size_t(k)] = s;
        z[std::size_t(k) + 1] = std::numeric_limits<float>::infinity();
    }
    // The bounds in z rise, so k only moves forward with q, and the infinity at the end stops it.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[std::size_t(k) + 1] < float(q)) ++k;
        int p = v[std::size_t(k)];
        d[q] = float(q - p) * float(q - p) + f[p];
    }
}

}  // namespace

Field blur(const Field& in, float sigma) {
    if (sigma < .3f) return in;
    // Three box passes whose variances add up to sigma squared.
    int r = std::max(1, int(std::lround((std::sqrt(4.f * sigma * sigma + 1.f) - 1.f) / 2.f)));
    int w = in.width(), h = in.height();
    // Each pass carries values r pixels further, so three need a margin of 3r. Without it, light
    // that crosses the edge in one pass could not come back in the next. Sigma 2 gives r = 2 and a
    // margin of 6.
    int pad = 3 * r;
    Field wide(w + 2 * pad, h + 2 * pad);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) wide.at(x + pad, y + pad) = in.at(x, y);
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < wide.height(); ++y) boxLine(&wide.at(0, y), wide.width(), 1, r, scratch);
        for (int x = 0; x < wide.width(); ++x) boxLine(&wide.at(x, 0), wide.height(), wide.width(), r, scratch);
    }
    Field out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = wide.at(x + pad, y + pad);
    return out;
}

Field distanceInside(const Field& mask) {
    int w = mask.width(), h = mask.height();
    constexpr float FAR = 1e12f;
    Field f(w, h);
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = mask[i] >= .5f ? FAR : 0;
    std::vector<int> v;
    std::vector<float> z, line(std::size_t(std::max(w, h))), out(line.size());
    // Columns first, then rows over their squared results. A nearest zero 3 rows and 4 columns
    // away leaves 9, then 16 + 9 = 25, and the root at the end makes it 5. A mask with no pixel
    // below one half reads 1e6 throughout.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) line[std::size_t(y)] = f.at(x, y);
        distanceLine(line.data(), out.data(), h, v, z);
        for (int y = 0; y < h; ++y) f.at(x, y) = out[std::size_t(y)];
    }
    for (int y = 0; y < h; ++y) {
        distanceLine(&f.at(0, y), out.data(), w, v, z);
        for (int x = 0; x < w; ++x) f.at(x, y) = out[std::size_t(x)];
    }
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = std::sqrt(std::min(f[i], FAR));
    return f;
}

Field grow(const Field& mask, float width) {
    Field outside(mask.width(), mask.height());
    for (std::size_t i = 0; i < mask.size(); ++i) outside[i] = 1 - mask[i];
    Field d = distanceInside(outside);
    // The half pixel centres the soft edge on the new outline: for width 2, distances 1, 2 and 3
    // give 1, .5 and 0. The mask's own soft edge is lost, since only its one-half threshold
    // counts.
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = std::clamp(width + .5f - d[i], 0.f, 1.f);
    return d;
}

Field shift(const Field& in, float dx, float dy) {
    Field out(in.width(), in.height());
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            // Each target pixel looks back to its source, so no holes appear: with dx 1.5, pixel 4
            // reads the mean of pixels 2 and 3.
            float sx = float(x) - dx, sy = float(y) - dy;
            if (sx < -1 || sy < -1 || sx > float(in.width()) || sy > float(in.height())) continue;
            int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            float fx = sx - float(x0), fy = sy - float(y0);
            auto get = [&](int i, int j) {
                return (i < 0 || j < 0 || i >= in.width() || j >= in.height()) ? 0.f : in.at(i, j);
            };
            float top = get(x0, y0) + (get(x0 + 1, y0) - get(x0, y0)) * fx;
            float bottom = get(x0, y0 + 1) + (get(x0 + 1, y0 + 1) - get(x0, y0 + 1)) * fx;
            out.at(x, y) = top + (bottom - top) * fy;
        }
    return out;
}

Image downsample(const Image& in, int factor) {
    if (factor <= 1) return in;
    // Whole division drops leftover columns and rows: a width of 101 at factor 2 becomes 50.
    Image out(in.width() / factor, in.height() / factor);
    float k = 1.f / float(factor * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Rgba sum;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba& p = in.at(x * factor + i, y * factor + j);
                    sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
                }
            out.at(x, y) = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
        }
    return out;
}

}  // namespace vorlan::bake
