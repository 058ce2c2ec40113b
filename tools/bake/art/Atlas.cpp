/*
 * Turns painted frames into one atlas picture per scale. `cropVisible` first cuts a painted
 * picture down to save memory. `packAtlas` then finds one rectangle per frame in base pixels,
 * merges frames whose pixels are identical, packs the remaining rectangles and copies their
 * pixels. The layout is settled once at base scale and multiplied by 1, 2 and 4, so a frame's
 * place agrees in all three pictures. Frame numbers start at 1 while the vectors start at 0, hence
 * the many `n - 1`.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace vorlan::bake {

namespace {

/// An alpha that is written as 0 in eight bits counts as transparent.
constexpr float VISIBLE = 0.5f / 255;

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< half-open
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

/// The visible pixels of `picture`, half-open, in its own pixels.
Rect visiblePixels(const Image& picture) {
    // Starts inside out, so the first visible pixel sets all four sides. If there is none, `x1`
    // stays -1, which the return turns into an empty rectangle.
    Rect found{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), -1, -1};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y).a > VISIBLE) {
                found.x0 = std::min(found.x0, x);
                found.y0 = std::min(found.y0, y);
                found.x1 = std::max(found.x1, x + 1);
                found.y1 = std::max(found.y1, y + 1);
            }
    return found.x1 < 0 ? Rect{} : found;
}

/// The visible pixels of a frame painted at `scale`, in base pixels, rounded outwards.
Rect visibleBase(const Painted& painted, int scale) {
    const Rect found = visiblePixels(painted.pixels);
    if (found.empty()) return {};
    // Moves from the cropped picture's own pixels to those of the frame's box.
    const int x0 = painted.x + found.x0, y0 = painted.y + found.y0;
    const int x1 = painted.x + found.x1, y1 = painted.y + found.y1;
    // At scale 4, pixels 5 to 9 become base pixels 1 to 3, which cover 4 to 12. Rounding the far
    // side down would cut off visible pixels.
    return {x0 / scale, y0 / scale, (x1 + scale - 1) / scale, (y1 + scale - 1) / scale};
}

/// Calls `visit` with every pixel of `rect` at every scale, transparent outside the painted picture.
template <typename Visit>
void eachPixel(const Scaled& painted, const Rect& rect, Visit visit) {
    // The fixed order of scales, rows and columns lets `sameContents` pair up the pixels of two
    // frames by counting.
    for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
        const int scale = TBL_SCALES[s];
        for (int y = rect.y0 * scale; y < rect.y1 * scale; ++y)
            for (int x = rect.x0 * scale; x < rect.x1 * scale; ++x) visit(painted[s].at(x, y));
    }
}

// Narrows the search for identical pictures; it does not decide it. The shape is not hashed, so a
// 2 x 3 and a 3 x 2 area of one colour get the same value, and `sameContents` has to tell them
// apart.
std::uint64_t contentHash(const Scaled& painted, const Rect& rect) {
    std::uint64_t hash = 1469598103934665603ull;
    eachPixel(painted, rect, [&](const Rgba& pixel) {
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            hash = (hash ^ std::bit_cast<std::uint32_t>(channel)) * 1099511628211ull;
    });
    return hash;
}

bool sameContents(const Scaled& a, const Rect& rectA, const Scaled& b, const Rect& rectB) {
    // Has to come first: with equal sizes both walks visit the same number of pixels, so `i` below
    // stays within `pixels`.
    if (rectA.x1 - rectA.x0 != rectB.x1 - rectB.x0 || rectA.y1 - rectA.y0 != rectB.y1 - rectB.y0) return false;
    std::vector<Rgba> pixels;
    eachPixel(a, rectA, [&](const Rgba& pixel) { pixels.push_back(pixel); });
    std::size_t i = 0;
    bool same = true;
    eachPixel(b, rectB, [&](const Rgba& pixel) {
        const Rgba& other = pixels[i++];
        same = same && pixel.r == other.r && pixel.g == other.g && pixel.b == other.b && pixel.a == other.a;
    });
    return same;
}

// One attempt at a layout. Each rectangle's `id` is the index of its stored picture, and `size`
// leaves out the gutter at the right and bottom edges.
struct Packing {
    Box size;
    std::vector<stbrp_rect> rects;
};

/// Packs into a strip `width` wide; nothing when the rectangles do not fit under the largest side.
std::optional<Packing> packInto(int width, int heuristic, std::vector<stbrp_rect> rects) {
    // Packing is done in base pixels, so the limit at four times the scale is divided by 4: 4096
    // becomes 1024.
    const int limit = MAX_ATLAS_SIDE / 4;
    // The packer works in this storage through `context`, so it must live until the packing is
    // done.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, limit, nodes.data(), int(nodes.size()));
    stbrp_setup_heuristic(&context, heuristic);
    // Zero means that at least one rectangle found no place, and a partial layout is of no use.
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return std::nullopt;
    Box size;
    for (const stbrp_rect& rect : rects) {
        // `w` and `h` include the gutter, which is not needed at the outer edge: a rectangle at 0
        // with `w` 21 takes up 20.
        size.width = std::max(size.width, rect.x + rect.w - GUTTER);
        size.height = std::max(size.height, rect.y + rect.h - GUTTER);
    }
    return Packing{size, std::move(rects)};
}

}  // namespace

Painted cropVisible(Image picture, int scale) {
    Rect visible = visiblePixels(picture);
    if (visible.empty()) return {};
    // Moves the left and top sides back to a whole base pixel: at scale 4, 10 becomes 8.
    visible.x0 -= visible.x0 % scale;
    visible.y0 -= visible.y0 % scale;
    // With nothing to cut off, the picture is moved along instead of copied.
    if (visible.x0 == 0 && visible.y0 == 0 && visible.x1 == picture.width() && visible.y1 == picture.height())
        return {std::move(picture), 0, 0};
    Image cropped(visible.x1 - visible.x0, visible.y1 - visible.y0);
    for (int y = 0; y < cropped.height(); ++y)
        for (int x = 0; x < cropped.width(); ++x) cropped.at(x, y) = picture.at(visible.x0 + x, visible.y0 + y);
    return {std::move(cropped), visible.x0, visible.y0};
}

Atlas packAtlas(const SheetInfo& info, const std::vector<Scaled>& frames) {
    const int count = info.frameCount();
    std::vector<Rect> rects(count);
    // For each frame the index of its stored picture, or -1 until one is found.
    std::vector<int> storedOf(count, -1);
    std::vector<Rect> stored;
    // The number, from 1, of the frame that first showed each stored picture; its pixels are the
    // ones copied into the atlas.
    std::vector<int> storedFrame;
    std::map<std::uint64_t, std::vector<int>> seen;  // hash → stored pictures with it
    Atlas atlas;
    atlas.frames.resize(count);

    for (int n = 1; n <= count; ++n) {
        const Box box = info.box(n, 1);
        Rect rect{0, 0, box.width, box.height};
        if (info.trimmed(n)) {
            Rect visible{};
            for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
                const Rect found = visibleBase(frames[n - 1][s], TBL_SCALES[s]);
                // A scale with nothing visible must not pull the joint rectangle towards the
                // corner at 0, 0.
                if (found.empty()) continue;
                visible = visible.empty() ? found
                                          : Rect{std::min(visible.x0, found.x0), std::min(visible.y0, found.y0),
                                                 std::max(visible.x1, found.x1), std::max(visible.y1, found.y1)};
            }
            // Rounding outwards can pass the edge of the box, so the rectangle is cut back to it.
            visible.x1 = std::min(visible.x1, box.width);
            visible.y1 = std::min(visible.y1, box.height);
            atlas.frames[n - 1].empty = visible.empty();
            // An empty frame still needs a rectangle of its own to point at.
            rect = visible.empty() ? Rect{0, 0, 1, 1} : visible;
        }
        rects[n - 1] = rect;
        std::vector<int>& candidates = seen[contentHash(frames[n - 1], rect)];
        // Candidates share a hash but differ from each other, as a picture joins the list only
        // when it matched none, so at most one can match here.
        for (int candidate : candidates)
            if (sameContents(frames[storedFrame[candidate] - 1], stored[candidate], frames[n - 1], rect))
                storedOf[n - 1] = candidate;
        // First sight of this picture. `stored` and `storedFrame` grow together, so one index
        // serves both.
        if (storedOf[n - 1] < 0) {
            storedOf[n - 1] = int(stored.size());
            candidates.push_back(storedOf[n - 1]);
            stored.push_back(rect);
            storedFrame.push_back(n);
        }
    }
    atlas.storedPictures = int(stored.size());

    std::vector<stbrp_rect> packRects;
    long area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The gutter is added on the right and bottom only, which is enough to part neighbours: a
        // 20 x 10 picture asks for 21 x 11.
        const int w = stored[i].x1 - stored[i].x0 + GUTTER;
        const int h = stored[i].y1 - stored[i].y0 + GUTTER;
        packRects.push_back({.id = int(i), .w = w, .h = h});
        area += long(w) * h;
        widest = std::max(widest, w);
    }
    // Try strips of many widths; keep the one with the shortest longest side, and of those the smallest.
    std::optional<Packing> best;
    const int limit = MAX_ATLAS_SIDE / 4;
    // No strip narrower than the widest rectangle can work. Steps are 2 pixels at first and grow
    // with the width, to 10 at 640. The end lies one gutter past the limit, because the last
    // gutter is cut off again.
    for (int width = std::max(widest, 8); width <= limit + GUTTER; width += std::max(2, width / 64)) {
        // Skips strips that are too small even when filled without gaps: an area of 300000 cannot
        // fit in 256 x 1024, which is 262144.
        if (long(width) * limit < area) continue;
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            auto packing = packInto(std::min(width, limit + GUTTER), heuristic, packRects);
            if (!packing) continue;
            auto score = [](Box size) {
                // Pairs compare by longest side first, then by area: 512 x 512 beats 600 x 300
                // although it is larger. On a tie the earlier, narrower strip stays.
                return std::pair(std::max(size.width, size.height), long(size.width) * size.height);
            };
            if (!best || score(packing->size) < score(best->size)) best = std::move(packing);
        }
    }
    if (!best)
        throw std::runtime_error(
            fmt::format("vorlan: {}: the frames do not fit in {} pixels a side at @4x; "
                        "give the sheet smaller boxes or split it",
                        info.sheet.image, MAX_ATLAS_SIDE));
    atlas.size = best->size;
    // Back in `id` order, so that `best->rects[i]` belongs to `stored[i]`; the copying and the
    // frame table below both index it that way.
    std::sort(best->rects.begin(), best->rects.end(), [](auto& a, auto& b) { return a.id < b.id; });

    for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
        const int scale = TBL_SCALES[s];
        Image picture(atlas.size.width * scale, atlas.size.height * scale);
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const Rect& rect = stored[i];
            const Painted& from = frames[storedFrame[i] - 1][s];
            // The place is scaled along with the picture: base pixel 21 is pixel 84 at scale 4.
            const int atX = best->rects[i].x * scale;
            const int atY = best->rects[i].y * scale;
            // Runs in pixels of the frame's box, not of the cropped picture; `from.at` supplies
            // transparent ones where the crop has none.
            for (int y = rect.y0 * scale; y < rect.y1 * scale; ++y)
                for (int x = rect.x0 * scale; x < rect.x1 * scale; ++x)
                    picture.at(atX + x - rect.x0 * scale, atY + y - rect.y0 * scale) = from.at(x, y);
        }
        atlas.pictures[s] = std::move(picture);
    }

    for (int n = 1; n <= count; ++n) {
        const Rect& rect = rects[n - 1];
        // Merged frames share one place in the atlas, yet each keeps its own source offset, so the
        // same picture can sit elsewhere in each box. Sizes taken from `rect` still fit, because
        // only pictures of equal size are merged.
        const stbrp_rect& place = best->rects[storedOf[n - 1]];
        PlacedFrame& frame = atlas.frames[n - 1];
        frame.x = place.x;
        frame.y = place.y;
        frame.width = rect.x1 - rect.x0;
        frame.height = rect.y1 - rect.y0;
        frame.trimmed = info.trimmed(n);
        frame.sourceX = rect.x0;
        frame.sourceY = rect.y0;
        frame.source = info.box(n, 1);
    }
    return atlas;
}

}  // namespace vorlan::bake
