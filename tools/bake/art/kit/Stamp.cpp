/*
 * Draws a turned and scaled picture by working backwards: for each target pixel near the piece,
 * `stamp()` finds the matching point in the piece, `read()` blends the four pixels round it, and
 * the result is laid over the target. Going from target to source leaves no gaps when the piece is
 * enlarged.
 */
#include "kit/Stamp.h"

#include <algorithm>
#include <cmath>

#include "kit/Color.h"

namespace vorlan::bake {
namespace {

Rgba read(const Image& image, float x, float y) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    auto get = [&](int i, int j) {
        return (i < 0 || j < 0 || i >= image.width() || j >= image.height()) ? Rgba{} : image.at(i, j);
    };
    auto blend = [](Rgba a, Rgba b, float t) {
        return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return blend(blend(get(x0, y0), get(x0 + 1, y0), fx), blend(get(x0, y0 + 1), get(x0 + 1, y0 + 1), fx), fy);
}

}  // namespace

void stamp(Image& onto, const Image& piece, float cx, float cy, float scale, float alpha, float angle) {
    if (piece.empty() || scale <= 0) return;
    // Half the diagonal reaches the corners at any angle: a 30 by 40 piece at scale 1 needs 25
    // pixels each way.
    float half = .5f * std::hypot(float(piece.width()), float(piece.height())) * scale;
    int x0 = std::max(0, int(cx - half)), x1 = std::min(onto.width() - 1, int(cx + half) + 1);
    int y0 = std::max(0, int(cy - half)), y1 = std::min(onto.height() - 1, int(cy + half) + 1);
    float c = std::cos(angle), s = std::sin(angle);
    float pw = float(piece.width()) / 2, ph = float(piece.height()) / 2;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (float(x) + .5f - cx) / scale, dy = (float(y) + .5f - cy) / scale;
            // The offset is turned by minus `angle` to get back into the piece. The half pixels
            // convert between pixel centres and indices: in a piece 5 wide, the centre gives u =
            // 2, the middle column.
            float u = dx * c + dy * s + pw - .5f, v = -dx * s + dy * c + ph - .5f;
            Rgba p = read(piece, u, v);
            if (p.a <= 0) continue;
            onto.at(x, y) = over(scaled(p, alpha), onto.at(x, y));
        }
}

}  // namespace vorlan::bake
