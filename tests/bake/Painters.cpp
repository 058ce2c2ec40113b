/*
 * Paints real frames of the gameplay sheets and checks what can be told without looking at them:
 * the size, that something is drawn, smooth loops and repeatable results. One registry of painters
 * serves all the tests, and a painter is looked up in it by its sheet. Two measures, averaged over
 * the pixels, turn pictures into numbers that can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SheetPainter.h"
#include "sheets/Catalogue.h"

namespace vorlan::bake {
namespace {

// Filled at the first call and kept until the program ends, so references to its painters stay
// valid.
const PainterRegistry& gameplay() {
    static const PainterRegistry painters = [] {
        PainterRegistry registry;
        addGameplayPainters(registry);
        return registry;
    }();
    return painters;
}

// The mean over the pixels of the summed differences of the four channels, 0 for equal pictures.
// Both must have the same size, because `b` is read at the indices of `a`.
double difference(const Image& a, const Image& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba &p = a.pixels()[i], &q = b.pixels()[i];
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
    return total / double(a.pixels().size());
}

double cover(const Image& image) {
    double total = 0;
    for (const Rgba& p : image.pixels()) total += p.a;
    return total / double(image.pixels().size());
}

TEST(GameplayPainters, FillEachFrameGroupsBoxWithAPicture) {
    const SheetInfo* sheets[] = {&infoStar::INFO, &infoObstacles::INFO, &infoUtilGameplay::INFO, &infoNebula::INFO};
    for (const SheetInfo* info : sheets) {
        const SheetPainter* painter = gameplay().find(info->sheet);
        ASSERT_NE(painter, nullptr) << info->sheet.image;
        // Frames are numbered from 1 straight through the groups. With groups of 3 and 2 frames,
        // the loop tries 1 and 3, then 4 and 5.
        int number = 1;
        for (const FrameGroup& group : info->groups) {
            // The first and the last frame of every group, at the base size and at twice it.
            for (int frame : {number, number + group.count - 1}) {
                if (!info->isDrawn(frame)) continue;
                for (int scale : {1, 2}) {
                    Image picture = painter->paint(frame, scale);
                    Box box = info->box(frame, scale);
                    ASSERT_EQ(picture.width(), box.width) << info->frameName(frame) << " at " << scale;
                    ASSERT_EQ(picture.height(), box.height) << info->frameName(frame) << " at " << scale;
                    EXPECT_GT(cover(picture), .002) << info->frameName(frame) << " at " << scale << " is empty";
                }
            }
            number += group.count;
        }
    }
}

TEST(GameplayPainters, RunLoopsOnFromTheirLastFrameIntoTheirFirst) {
    for (FrameRun run : {infoStar::BODY, infoStar::HALO, infoUtilGameplay::POWERUP, infoObstacles::BOT}) {
        const SheetPainter* painter = gameplay().find(*run.sheet);
        Image first = painter->paint(run.start, 1), second = painter->paint(run.start + 1, 1);
        Image last = painter->paint(run.start + run.count - 1, 1);
        // The change between the first two frames serves as the measure of normal motion. If it is
        // .05, the change from the last frame back to the first must stay below .08.
        double step = difference(first, second), jump = difference(last, first);
        EXPECT_GT(step, 0) << "frame " << run.start << " does not move";
        EXPECT_LT(jump, 1.6 * step) << "the loop from frame " << run.start << " jumps at its end";
    }
}

TEST(GameplayPainters, PaintTheSamePixelsEveryTime) {
    const SheetPainter* painter = gameplay().find(infoObstacles::SHEET);
    Image a = painter->paint(infoObstacles::SHIP_LARGE.number, 1),
          b = painter->paint(infoObstacles::SHIP_LARGE.number, 1);
    // Exactly 0, so a painter may carry nothing over from one call to the next that changes the
    // picture.
    EXPECT_EQ(difference(a, b), 0);
}

}  // namespace
}  // namespace vorlan::bake
