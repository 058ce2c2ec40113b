/*
 * Draws small frames on the canvas of a headless window and checks the pixels read back, the
 * number of draw calls and the handling of images and textures. A drawing test begins a frame,
 * draws its quads, ends the frame and only then reads pixels, since none can be read earlier.
 * Expected colours are worked out by hand for blending over a known background. Draw-call counts
 * show what the canvas batches together or leaves out, which the pixels alone would not reveal.
 */
#include "HeadlessCanvas.h"
#include "JpegFile.h"
#include "platform/images/Image.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace vorlan::test {

namespace {

using GlCanvas = HeadlessCanvas;

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};

TextureRef solidTexture(Canvas& canvas, int width, int height, std::array<std::uint8_t, 4> rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return canvas.createTexture(width, height, pixels);
}

TEST_F(GlCanvas, HoldsEachChannelOfTheTintToOneAndBlendsPremultiplied) {
    struct Case {
        Color color;
        std::array<int, 4> expected;
    };
    // Each channel is held to 0..1 before blending, so 2 counts as 1, -1 as 0 and an alpha of 3 as
    // 1. White at alpha 0.5 over black gives 0.5 * 255 = 128, and the frame itself stays opaque:
    // 0.5 + 1 * 0.5 = 1.
    for (auto [color, expected] : {Case{{1, 0, 0, 1}, {255, 0, 0, 255}},
                                   {{2, -1, 0.5, 1}, {255, 0, 128, 255}},
                                   {{1, 1, 1, 0.5}, {128, 128, 128, 255}},
                                   {{0, 1, 0, 3}, {0, 255, 0, 255}}}) {
        canvas().begin(BLACK);
        canvas().draw(rect(10, 10, 50, 50, color));
        canvas().end();
        EXPECT_TRUE(near(at(30, 30), expected)) << color.r << "," << color.g << "," << color.b << "," << color.a;
        EXPECT_TRUE(near(at(80, 30), {0, 0, 0, 255})) << "outside the quad";
    }
}

TEST_F(GlCanvas, MultipliesATextureByTheColour) {
    const auto texture = solidTexture(canvas(), 4, 4, {200, 100, 50, 255});
    ASSERT_TRUE(texture);
    // Only red is halved, 200 * 0.5 = 100. The texture has a single colour, so stretching 4 texels
    // over 60 pixels cannot alter the result.
    auto quad = rect(0, 0, 60, 60, {0.5, 1, 1, 1}, Fill::TEXTURE);
    quad.texture = texture.get();
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    EXPECT_TRUE(near(at(30, 30), {100, 100, 50, 255}));
}

TEST_F(GlCanvas, MonotoneMixesTheColourWithItsLuminanceTimesTheTint) {
    struct Case {
        Color tint;
        double strength;
        std::array<int, 4> expected;
    };
    // Pure red has a luminance of 0.299.
    for (auto [tint, strength, expected] : {Case{{0, 0, 1, 1}, 1, {0, 0, 76, 255}},
                                            {{0, 0, 1, 1}, 0.5, {128, 0, 38, 255}},
                                            {{1, 1, 1, 1}, 1, {76, 76, 76, 255}},
                                            {{1, 1, 1, 1}, 0, {255, 0, 0, 255}}}) {
        auto quad = rect(0, 0, 60, 60, {1, 0, 0, 1});
        // The result is colour * (1 - strength) + luminance * tint * strength. For red with a blue
        // tint at 0.5 that is 255 * 0.5 = 128 red and 0.299 * 255 * 0.5 = 38 blue.
        quad.monotone = Monotone{tint, strength};
        canvas().begin(BLACK);
        canvas().draw(quad);
        canvas().end();
        EXPECT_TRUE(near(at(30, 30), expected)) << "strength " << strength;
    }
}

TEST_F(GlCanvas, AVignetteHasATransparentCentre) {
    // Radii are fractions of the quad's size, measured from its centre. The corner lies about 0.7
    // away, beyond the outer radius, so it takes the outer colour in full.
    const RadialGradient vignette{.inner = {0, 0, 0, 0}, .outer = {0, 0, 0, 1}, .innerRadius = 0.2, .outerRadius = 0.5};
    auto quad = rect(0, 0, WIDTH, HEIGHT, WHITE, Fill::GRADIENT);
    quad.gradient = &vignette;
    canvas().begin(WHITE);
    canvas().draw(quad);
    canvas().end();
    EXPECT_TRUE(near(at(WIDTH / 2, HEIGHT / 2), {255, 255, 255, 255})) << "centre";
    EXPECT_TRUE(near(at(1, 1), {0, 0, 0, 255})) << "corner";
    // Halfway between the radii, a third of the way along x from the centre: 0.35 from it.
    EXPECT_TRUE(near(at(int(WIDTH * 0.85), HEIGHT / 2), {128, 128, 128, 255}, 6)) << "halfway";
}

TEST_F(GlCanvas, AGradientStretchesAlongXByItsAspect) {
    const RadialGradient wide{.inner = {1, 1, 1, 1}, .outer = {0, 0, 0, 1}, .outerRadius = 0.5, .aspect = 2};
    // In a quad of 100 by 80, x = 75 and y = 60 both lie 0.25 of its size from the centre, so the
    // two pixels below differ only through the aspect.
    auto quad = rect(0, 0, 100, 80, WHITE, Fill::GRADIENT);
    quad.gradient = &wide;
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    // 0.25 along x counts as 0.5, the outer radius; 0.25 along y only halfway.
    EXPECT_TRUE(near(at(75, 40), {0, 0, 0, 255}, 6));
    EXPECT_TRUE(near(at(50, 60), {128, 128, 128, 255}, 6));
}

TEST_F(GlCanvas, AMaskClipsByItsAlphaAndEverythingOutsideIt) {
    std::vector<std::uint8_t> halves;
    // Two texels side by side, the left opaque and the right transparent.
    for (int x = 0; x < 2; ++x) halves.insert(halves.end(), {255, 255, 255, std::uint8_t(x == 0 ? 255 : 0)});
    // The transform takes frame positions to mask coordinates, u = x / 80 and v = (y - 20) / 40,
    // so the mask covers x from 0 to 80 and y from 20 to 60. The pixel at (10, 10) gets v = -0.25
    // and the one at (100, 40) gets u = 1.25, both outside.
    const Mask mask{canvas().createTexture(2, 1, halves), Affine{1.0 / 80, 0, 0, 1.0 / 40, 0, -20.0 / 40}};
    auto quad = rect(0, 0, WIDTH, HEIGHT, {1, 0, 0, 1});
    quad.mask = &mask;
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    EXPECT_TRUE(near(at(10, 40), {255, 0, 0, 255})) << "opaque half";
    EXPECT_TRUE(near(at(70, 40), {0, 0, 0, 255})) << "transparent half";
    EXPECT_TRUE(near(at(10, 10), {0, 0, 0, 255})) << "above the mask";
    EXPECT_TRUE(near(at(100, 40), {0, 0, 0, 255})) << "right of the mask";
}

TEST_F(GlCanvas, ARingLeavesItsMiddleAndItsOutsideEmpty) {
    auto quad = rect(20, 0, 80, 80, WHITE, Fill::ELLIPSE);
    // A fraction of the outer radius: the quad is 80 wide, so the ring runs from 20 to 40 around
    // (60, 40). The pixel 30 to the right lies in the band, and the one at (22, 2) is about 54
    // away, outside.
    quad.ringInner = 0.5;
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    EXPECT_TRUE(near(at(60, 40), {0, 0, 0, 255})) << "middle";
    EXPECT_TRUE(near(at(60 + 30, 40), {255, 255, 255, 255})) << "band";
    EXPECT_TRUE(near(at(22, 2), {0, 0, 0, 255})) << "corner of the quad";

    quad.ringInner = 0;
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    EXPECT_TRUE(near(at(60, 40), {255, 255, 255, 255})) << "a full ellipse";
}

TEST_F(GlCanvas, BatchesConsecutiveQuadsThatShareEverything) {
    const auto red = solidTexture(canvas(), 1, 1, {255, 0, 0, 255});
    const auto blue = solidTexture(canvas(), 1, 1, {0, 0, 255, 255});
    // The colours differ, and at half alpha no quad hides another, so a single draw call shows
    // that neither colour nor blending ends a batch.
    auto solid = [](int i) { return rect(i, 0, 1, 1, {0.1 * i, 1, 1, 0.5}); };
    auto textured = [&](int i, const TextureRef& texture) {
        auto quad = rect(i, 0, 1, 1, WHITE, Fill::TEXTURE);
        quad.texture = texture.get();
        return quad;
    };
    auto monotone = [](int i, double strength) {
        auto quad = rect(i, 0, 1, 1, WHITE);
        quad.monotone = Monotone{{1, 0, 0, 1}, strength};
        return quad;
    };
    // Moves a quad down by the height of the frame, just past its lower edge.
    auto below = [](DrawQuad quad) {
        for (auto& corner : quad.corners) corner.y += HEIGHT;
        return quad;
    };
    struct Case {
        const char* name;
        std::vector<DrawQuad> quads;
        int drawCalls;
    };
    // A change of texture, kind of fill or monotone strength starts a new draw call. Quads that
    // are invisible or off the frame must be dropped before they are compared with the batch:
    // those in the last case differ from the solids around them and would otherwise split them.
    for (const auto& [name, quads, drawCalls] : {
             Case{"nothing", {}, 0},
             Case{"solids of different colours", {solid(0), solid(1), solid(2), solid(3)}, 1},
             Case{"one texture", {textured(0, red), textured(1, red), textured(2, red)}, 1},
             Case{"two textures in turn", {textured(0, red), textured(1, blue), textured(2, red)}, 3},
             Case{"a solid between textures", {textured(0, red), solid(1), textured(2, red)}, 3},
             Case{"monotone of two strengths", {monotone(0, 1), monotone(1, 1), monotone(2, 0.5)}, 2},
             Case{"invisible quads", {solid(0), rect(1, 0, 1, 1, {1, 1, 1, 0}), solid(2)}, 1},
             Case{"quads off the frame",
                  {solid(0), textured(-5, red), textured(WIDTH, blue), below(monotone(0, 1)), solid(2)},
                  1},
         }) {
        canvas().begin(BLACK);
        for (const auto& quad : quads) canvas().draw(quad);
        canvas().end();
        EXPECT_EQ(canvas().drawCalls(), drawCalls) << name;
    }
}

TEST_F(GlCanvas, DrawsNothingOfWhatAnOpaqueQuadOverTheWholeFrameHides) {
    const auto red = solidTexture(canvas(), 1, 1, {255, 0, 0, 255});
    auto textured = [&](double x, double y, Color color) {
        auto quad = rect(x, y, 10, 10, color, Fill::TEXTURE);
        quad.texture = red.get();
        return quad;
    };
    // Only a gradient with both colours opaque can hide what is below it. In the one after it the
    // centre lets the frame through.
    const RadialGradient opaque{.inner = BLACK, .outer = BLACK};
    const RadialGradient clearCentre{.inner = {0, 0, 0, 0}, .outer = BLACK};
    auto gradient = [&](const RadialGradient& shape) {
        auto quad = rect(-10, -10, WIDTH + 20, HEIGHT + 20, WHITE, Fill::GRADIENT);
        quad.gradient = &shape;
        return quad;
    };
    // Its quad reaches well beyond the frame, but the hole leaves the middle of the frame
    // uncovered.
    auto ring = rect(-200, -200, WIDTH + 400, HEIGHT + 400, BLACK, Fill::ELLIPSE);
    ring.ringInner = 0.5;
    // Turns the corners about the centre of the frame, so a quad that just fits the frame uncovers
    // its corners at the smallest turn, while one with 100 to spare on each side still covers them
    // at 30 degrees.
    auto turned = [](DrawQuad quad, double degrees) {
        const double radians = degrees * 3.14159265358979 / 180;
        for (auto& corner : quad.corners) {
            const Point from{corner.x - WIDTH / 2.0, corner.y - HEIGHT / 2.0};
            corner = {WIDTH / 2.0 + from.x * std::cos(radians) - from.y * std::sin(radians),
                      HEIGHT / 2.0 + from.x * std::sin(radians) + from.y * std::cos(radians)};
        }
        return quad;
    };
    struct Case {
        const char* name;
        DrawQuad over;
        bool hides;
    };
    // Hiding takes full opacity and cover of the whole frame. An alpha of 0.99 or one missing
    // column is enough to rule it out, and a quad shrunk to a point has no area to cover anything
    // with.
    for (const auto& [name, over, hides] : {
             Case{"the frame exactly", rect(0, 0, WIDTH, HEIGHT, BLACK), true},
             Case{"an opaque gradient beyond it", gradient(opaque), true},
             Case{"a large quad turned", turned(rect(-100, -100, WIDTH + 200, HEIGHT + 200, BLACK), 30), true},
             Case{"the frame turned a little", turned(rect(0, 0, WIDTH, HEIGHT, BLACK), 2), false},
             Case{"short of one edge", rect(0, 0, WIDTH - 1, HEIGHT, BLACK), false},
             Case{"nearly opaque", rect(0, 0, WIDTH, HEIGHT, {0, 0, 0, 0.99}), false},
             Case{"a gradient with a clear centre", gradient(clearCentre), false},
             Case{"a ring", ring, false},
             Case{"a point", rect(30, 30, 0, 0, BLACK), false},
         }) {
        canvas().begin(BLACK);
        // Textured, so it cannot share a batch with the quad over it, and its own draw call can be
        // counted.
        canvas().draw(textured(10, 10, WHITE));
        canvas().draw(over);
        // Half of the red texture over black gives 128 in every case, since each cover either is
        // black here or leaves the black background showing.
        canvas().draw(textured(55, 35, {1, 1, 1, 0.5}));
        canvas().end();
        // What lies under goes out in a draw call of its own unless it was left out.
        EXPECT_EQ(canvas().drawCalls(), hides ? 2 : 3) << name;
        EXPECT_TRUE(near(at(60, 40), {128, 0, 0, 255})) << name << ": what lies over it still blends";
    }
}

TEST_F(GlCanvas, KeepsDrawingPastOneBufferOfQuads) {
    canvas().begin(BLACK);
    for (int i = 0; i < 5000; ++i) canvas().draw(rect(i % WIDTH, 0, 1, HEIGHT, WHITE));
    canvas().draw(rect(0, 0, 10, 10, {1, 0, 0, 1}));
    canvas().end();
    // 5001 quads of one kind in three draw calls mean that a buffer holds between 1667 and 2500 of
    // them. The red quad comes last, so its pixel also shows that the order survives from one
    // buffer to the next.
    EXPECT_EQ(canvas().drawCalls(), 3);
    EXPECT_TRUE(near(at(5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(100, 50), {255, 255, 255, 255}));
}

TEST_F(GlCanvas, ReadsBackNothingOutsideTheFrameOrBeforeItEnds) {
    canvas().begin(BLACK);
    EXPECT_FALSE(canvas().pixel(0, 0)) << "before the end";
    canvas().end();
    // Valid coordinates run from 0 to WIDTH - 1 and HEIGHT - 1. Anything else gives an empty
    // result, not a clamped pixel.
    EXPECT_TRUE(canvas().pixel(0, 0));
    EXPECT_TRUE(canvas().pixel(WIDTH - 1, HEIGHT - 1));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {WIDTH, 0}, {0, HEIGHT}}) EXPECT_FALSE(canvas().pixel(x, y));
}

TEST_F(GlCanvas, CapturesTheFrameTopDownAsPng) {
    canvas().begin(BLACK);
    // Only the top ten rows are red, which makes the frame differ from its mirror image. OpenGL
    // reads rows from the bottom up, so the capture has to reverse them.
    canvas().draw(rect(0, 0, WIDTH, 10, {1, 0, 0, 1}));
    canvas().end();
    TempDir folder;
    ASSERT_TRUE(canvas().capture(folder / "frame.png"));
    const auto image = readImage(folder / "frame.png");
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, WIDTH);
    ASSERT_EQ(image->height, HEIGHT);
    EXPECT_EQ(image->rgba[0], 255) << "the top row is red";
    // Four bytes per pixel, so this is the red byte of the first pixel in the last row.
    EXPECT_EQ(image->rgba[std::size_t(WIDTH) * (HEIGHT - 1) * 4], 0) << "the bottom row is black";
    // A capture does not create missing folders; it reports failure.
    EXPECT_FALSE(canvas().capture(folder / "no folder" / "frame.png"));
}

TEST_F(GlCanvas, LoadsPicturesPremultipliedWhetherReadAheadOrNot) {
    TempDir folder;
    Image half{2, 2, {}};
    // The file holds straight alpha, white at 128. Loading has to multiply the colour down to 128,
    // because premultiplied blending adds it as it stands and would otherwise give full white.
    for (int i = 0; i < 4; ++i) half.rgba.insert(half.rgba.end(), {255, 255, 255, 128});
    ASSERT_TRUE(writePng(folder / "half.png", half));
    for (const bool isReadAhead : {false, true}) {
        if (isReadAhead) {
            canvas().readAhead(folder / "half.png");
            // Reading ahead a missing file must do no harm by itself; the failure shows when the
            // image is loaded.
            canvas().readAhead(folder / "missing.png");
        }
        const auto texture = canvas().loadImage(folder / "half.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 2);
        auto quad = rect(0, 0, WIDTH, HEIGHT, WHITE, Fill::TEXTURE);
        quad.texture = texture.get();
        canvas().begin(BLACK);
        canvas().draw(quad);
        canvas().end();
        EXPECT_TRUE(near(at(60, 40), {128, 128, 128, 255})) << "half-transparent white over black";
        EXPECT_FALSE(canvas().loadImage(folder / "missing.png"));
    }
}

TEST_F(GlCanvas, LoadsPhotographsAndRefusesWhatIsNoPicture) {
    TempDir folder;
    writeSolidJpeg(folder / "photo.jpg", 16, 8, 40, 160, 220);
    const auto photo = canvas().loadImage(folder / "photo.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 16);
    EXPECT_EQ(photo->height(), 8);
    auto quad = rect(0, 0, WIDTH, HEIGHT, WHITE, Fill::TEXTURE);
    quad.texture = photo.get();
    canvas().begin(BLACK);
    canvas().draw(quad);
    canvas().end();
    // JPEG is lossy, so even a solid colour may come back a little off.
    EXPECT_TRUE(near(at(60, 40), {40, 160, 220, 255}, 4));

    for (const char* name : {"header.jpg", "scan.jpg"}) std::filesystem::copy_file(folder / "photo.jpg", folder / name);
    // Cut at 40 bytes the file ends within its headers. The other copy keeps its headers and loses
    // only the last 8 bytes, so the failure shows up late in decoding and must still refuse the
    // whole picture.
    std::filesystem::resize_file(folder / "header.jpg", 40);
    std::filesystem::resize_file(folder / "scan.jpg", std::filesystem::file_size(folder / "photo.jpg") - 8);
    { std::ofstream(folder / "words.png") << "not a picture"; }
    for (const char* name : {"header.jpg", "scan.jpg", "words.png"})
        EXPECT_FALSE(canvas().loadImage(folder / name)) << name;
}

TEST_F(GlCanvas, RefusesTexturesItCannotHold) {
    // 16 bytes are exactly 2 * 2 pixels of four bytes; 3 * 2 would need 24.
    const std::vector<std::uint8_t> four(16, 255);
    EXPECT_TRUE(canvas().createTexture(2, 2, four));
    EXPECT_FALSE(canvas().createTexture(3, 2, four)) << "too few bytes";
    EXPECT_FALSE(canvas().createTexture(0, 2, four));
    EXPECT_FALSE(canvas().createTexture(1 << 20, 1, four));
}

// A plain TEST, because it has to open a window of its own and destroy it halfway.
TEST(GlCanvasLife, ATextureOutlivesItsCanvasHarmlessly) {
    TextureRef texture;
    {
        auto window = openWindow({.size = {32, 32}, .headless = true});
        texture = window->canvas().createTexture(1, 1, std::vector<std::uint8_t>(4, 255));
        ASSERT_TRUE(texture);
    }
    // The size is kept in the texture itself, so it can be read without the canvas.
    EXPECT_EQ(texture->width(), 1);
    // Releasing it now must not call into the graphics context, which went with the window.
    texture.reset();
}

}  // namespace

}  // namespace vorlan::test
