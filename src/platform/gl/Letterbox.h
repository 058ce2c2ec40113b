#pragma once

#include <algorithm>

namespace vorlan {

/// Where a frame of a fixed size lands on a surface of another: as large as fits, centred, with black bars on the
/// two sides that are left over. In the surface's pixels, from its top left.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox fit(int frameWidth, int frameHeight, int surfaceWidth, int surfaceHeight) {
        if (frameWidth <= 0 || frameHeight <= 0) return {};
        const double scale = std::min(double(surfaceWidth) / frameWidth, double(surfaceHeight) / frameHeight);
        const int width = std::max(1, int(frameWidth * scale + 0.5));
        const int height = std::max(1, int(frameHeight * scale + 0.5));
        return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
    }
};

}  // namespace vorlan
