/*
 * Checks when a SheetCache lets go of the textures it has loaded. A frame asks for its sheets and
 * then calls endFrame() with a time set by the test, so long waits cost nothing. Sheets marked
 * with releaseWhenUnseen() may be dropped after UNSEEN_MS without being drawn; others stay.
 */
#include "engine/devices/Resources.h"
#include "engine/display/SheetCache.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vorlan {
namespace {

constexpr Sheet GROUND_A{"a.jpg", 1, {750, 450, 1}};
constexpr Sheet GROUND_B{"b.jpg", 1, {750, 450, 1}};
constexpr Sheet BUTTONS{"c.png", 1, {64, 64, 1}};

class SheetCacheTest : public ::testing::Test {
protected:
    SheetCacheTest() {
        // The files have to exist to be loaded, but hold only a word: the recording canvas counts
        // textures and needs no real pictures.
        for (const char* name : {"a.jpg", "b.jpg", "c.png"}) std::ofstream(folder.path() / name) << "picture";
        cache.releaseWhenUnseen(GROUND_A);
        cache.releaseWhenUnseen(GROUND_B);
    }

    /// One frame at `nowMs` that draws `sheets`.
    void frame(double nowMs, std::initializer_list<const Sheet*> sheets) {
        for (const Sheet* sheet : sheets) cache.texture(*sheet, canvas);
        cache.endFrame(nowMs);
    }

    // The order matters: resources reads from folder and cache from resources, so each is built
    // after what it uses and destroyed before it.
    test::TempDir folder;
    Resources resources{{folder.path()}};
    SheetCache cache{resources};
    test::RecordingCanvas canvas;
};

TEST_F(SheetCacheTest, AMarkedPictureGoesOnceNoFrameHasDrawnItForAWhileAndComesBackWhenDrawnAgain) {
    frame(0, {&GROUND_A, &BUTTONS});
    frame(1000, {&GROUND_B, &BUTTONS});
    EXPECT_EQ(cache.loadedTextures(), 3u) << "a ground just left stays a while, as after a pause";
    // Ground A was last drawn at 0, so this is one millisecond short of its limit and the next
    // frame is exactly on it.
    frame(SheetCache::UNSEEN_MS - 1, {&GROUND_B});
    EXPECT_EQ(cache.loadedTextures(), 3u);
    frame(SheetCache::UNSEEN_MS, {&GROUND_B});
    EXPECT_EQ(cache.loadedTextures(), 2u) << "the ground left behind goes; the buttons, unmarked, stay";
    // Two whole limits after the last frame, but ground B is drawn in this one and so is not
    // unseen.
    frame(3 * SheetCache::UNSEEN_MS, {&GROUND_B});
    EXPECT_EQ(cache.loadedTextures(), 2u) << "the ground in use stays however long it shows";
    const int made = canvas.texturesMade;
    frame(3 * SheetCache::UNSEEN_MS + 16, {&GROUND_A, &GROUND_B});
    // One more, not two: ground A is loaded again, while ground B still has its texture.
    EXPECT_EQ(canvas.texturesMade, made + 1) << "drawn again, it loads again";
}

}  // namespace
}  // namespace vorlan
