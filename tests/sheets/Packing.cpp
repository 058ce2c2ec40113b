/*
 * Packs small painted frames with packAtlas and checks how they are trimmed, shared and spaced.
 * The frame lists follow the order of INFO's groups, three dots and then the plate, and each frame
 * carries its picture at every scale.
 */
#include <gtest/gtest.h>

#include "Atlas.h"

namespace vorlan::bake {
namespace {

constexpr Sheet SHEET{"images/test.png", 4};
constexpr FrameGroup GROUPS[]{
    {.count = 3, .name = "dot/", .naming = Naming::fourDigits, .box = {10, 8}},
    {.name = "plate", .box = {6, 6}, .trimmed = false},
};
constexpr SheetInfo INFO{SHEET, GROUPS, {}};

/// A frame of `box` points with an opaque square of `size` points at (`x`, `y`), at each of the three scales.
Scaled square(Box box, int x, int y, int size, float red = 1) {
    Scaled frame;
    for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
        const int scale = TBL_SCALES[s];
        Image picture(box.width * scale, box.height * scale);
        // Points become pixels here: at scale 4 a square of 4 points at x 3 covers pixels 12 to
        // 27.
        for (int py = y * scale; py < (y + size) * scale; ++py)
            for (int px = x * scale; px < (x + size) * scale; ++px) picture.at(px, py) = {red, 0, 0, 1};
        frame[s] = cropVisible(std::move(picture), scale);
    }
    return frame;
}

TEST(Packing, TrimsToTheVisiblePixelsAndRemembersWhereTheyLay) {
    const Atlas atlas =
        packAtlas(INFO, {square({10, 8}, 3, 2, 4), square({10, 8}, 3, 2, 4, 0.5f), Scaled{}, square({6, 6}, 1, 1, 2)});
    const PlacedFrame& dot = atlas.frames[0];
    EXPECT_TRUE(dot.trimmed);
    // Positions and sizes are in points: the 10 by 8 box shrinks to the 4 by 4 square, and its
    // offset (3, 2) is kept.
    EXPECT_EQ(std::tuple(dot.sourceX, dot.sourceY, dot.width, dot.height), std::tuple(3, 2, 4, 4));
    EXPECT_TRUE(atlas.frames[2].empty);
    // An untrimmed frame keeps its whole box, transparent border and all.
    const PlacedFrame& plate = atlas.frames[3];
    EXPECT_FALSE(plate.trimmed);
    EXPECT_EQ(std::tuple(plate.width, plate.height), std::tuple(6, 6));
    for (std::size_t s = 0; s < TBL_SCALES.size(); ++s) {
        const int scale = TBL_SCALES[s];
        const Image& picture = atlas.pictures[s];
        EXPECT_EQ(picture.width(), atlas.size.width * scale);
        // A trimmed dot starts on the square itself, while the plate keeps its clear border, so
        // its square starts one point further in.
        EXPECT_EQ(picture.at(dot.x * scale, dot.y * scale).a, 1) << "scale " << scale;
        EXPECT_EQ(picture.at(plate.x * scale, plate.y * scale).a, 0) << "scale " << scale;
        EXPECT_EQ(picture.at((plate.x + 1) * scale, (plate.y + 1) * scale).a, 1) << "scale " << scale;
    }
}

TEST(Packing, StoresIdenticalPicturesOnceAndDifferentOnesApart) {
    const Scaled dot = square({10, 8}, 3, 2, 4);
    const Atlas atlas = packAtlas(INFO, {dot, square({10, 8}, 3, 2, 4, 0.5f), dot, square({6, 6}, 1, 1, 2)});
    // Frame 1 differs from the other dots in colour alone and still needs its own place, so two
    // dots and a plate make 3.
    EXPECT_EQ(atlas.storedPictures, 3);
    EXPECT_EQ(std::tuple(atlas.frames[0].x, atlas.frames[0].y), std::tuple(atlas.frames[2].x, atlas.frames[2].y));
    const PlacedFrame &a = atlas.frames[0], &b = atlas.frames[1];
    // Having GUTTER free along one axis is enough.
    EXPECT_TRUE(a.x + a.width + GUTTER <= b.x || b.x + b.width + GUTTER <= a.x || a.y + a.height + GUTTER <= b.y ||
                b.y + b.height + GUTTER <= a.y);
}

}  // namespace
}  // namespace vorlan::bake
