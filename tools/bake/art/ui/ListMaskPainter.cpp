#include "ui/ListMaskPainter.h"

#include <algorithm>

namespace vorlan::bake {

namespace {

/// The black border that a mask needs all round, and the fades at the window's ends, in points.
constexpr double BORDER = 4;
constexpr double FADE_TOP = 14;
constexpr double FADE_BOTTOM = 10;

}  // namespace

Image ListMaskPainter::paint(int scale) const {
    Image mask(BOX.width * scale, BOX.height * scale);
    for (int y = 0; y < mask.height(); ++y) {
        const double point = (y + 0.5) / scale;
        const double fromTop = (point - BORDER) / FADE_TOP;
        const double fromBottom = (BOX.height - BORDER - point) / FADE_BOTTOM;
        const float value = float(std::clamp(std::min(fromTop, fromBottom), 0.0, 1.0));
        for (int x = 0; x < mask.width(); ++x) {
            const double across = (x + 0.5) / scale;
            const bool inside = across > BORDER && across < BOX.width - BORDER;
            const float v = inside ? value : 0;
            mask.at(x, y) = {v, v, v, 1};
        }
    }
    return mask;
}

}  // namespace vorlan::bake
