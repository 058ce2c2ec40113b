/*
 * Blurs, grows and shifts coverage masks, each into a new mask so that the source stays usable.
 * Everything beyond the edges counts as 0, so shapes near a border fade or are cut there.
 */
#include "ui/Mask.h"

#include <cmath>

namespace vorlan::bake {

namespace {

/// One box pass of width 2 * radius + 1 along rows (`step` 1) or columns.
void boxPass(std::vector<float>& values, int length, int lines, int stride, int step, int radius) {
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + std::size_t(l) * stride;
        // The line is copied first because results overwrite the values the window still has to
        // read.
        for (int i = 0; i < length; ++i) line[i] = start[std::size_t(i) * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += line[std::clamp(i, 0, length - 1)] * (i >= 0 && i < length);
        for (int i = 0; i < length; ++i) {
            start[std::size_t(i) * step] = sum / float(2 * radius + 1);
            const int in = i + radius + 1;
            const int out = i - radius;
            // The window slides by one: the value entering on the right is added and the one
            // leaving on the left dropped, so the cost does not grow with the radius.
            sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
        }
    }
}

}  // namespace

Mask Mask::blurred(float deviation) const {
    Mask result = *this;
    if (deviation <= 0.1f) return result;
    // Three boxes of this width have the wanted deviation.
    const int radius = std::max(1, int(std::lround((std::sqrt(4 * deviation * deviation + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(result.values_, width_, height_, width_, 1, radius);
        boxPass(result.values_, height_, width_, 1, width_, radius);
    }
    return result;
}

Mask Mask::grown(float radius) const {
    Mask result(width_, height_);
    const int reach = int(std::ceil(radius));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach && best < 1; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float distance = std::sqrt(float(dx * dx + dy * dy));
                    // Coverage falls off over the last pixel, so that the grown edge stays smooth.
                    const float weight = std::clamp(radius + 0.5f - distance, 0.f, 1.f);
                    if (weight > 0) best = std::max(best, sample(x + dx, y + dy) * weight);
                }
            result.at(x, y) = best;
        }
    return result;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask result(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) result.at(x, y) = sample(x - dx, y - dy);
    return result;
}

}  // namespace vorlan::bake
