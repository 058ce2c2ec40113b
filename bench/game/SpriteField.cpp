/*
 * Paints a small atlas, writes it as a PNG into the scratch folder, and fills the engine's scene
 * layer with sprites that move by a fixed amount each frame. The walkers keep their positions in
 * pixels of a 960 x 640 screen, and frame() converts these to stage points just before the engine
 * steps and draws. Nothing depends on the wall clock, so the n-th frame is the same however long
 * the earlier ones took.
 */
#include "SpriteField.h"

#include "engine/devices/Window.h"
#include "engine/display/Canvas.h"
#include "platform/images/Image.h"
#include "platform/text/MakeTextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace vorlan {
namespace {

constexpr int ATLAS_PIXELS = 256;
constexpr int CELL_PIXELS = 128;
constexpr double SPRITE_PIXELS = 16;
constexpr double FRAME_MS = 1000.0 / 60;
/// The workload's own screen: walkers bounce off its edges whatever size the canvas has.
constexpr double SCREEN_WIDTH = 960;
constexpr double SCREEN_HEIGHT = 640;

constexpr Sheet ATLAS{"atlas.png", 4, {CELL_PIXELS, CELL_PIXELS, 2}};

/// Four soft discs of different colours, one in each quarter, in straight alpha.
Image paintAtlas() {
    Image atlas{ATLAS_PIXELS, ATLAS_PIXELS, {}};
    atlas.rgba.reserve(std::size_t(ATLAS_PIXELS) * ATLAS_PIXELS * 4);
    // Pixels 0 to 127 have their middle at 63.5, which keeps each disc symmetrical in its cell.
    const double centre = (CELL_PIXELS - 1) / 2.0;
    for (int y = 0; y < ATLAS_PIXELS; ++y) {
        for (int x = 0; x < ATLAS_PIXELS; ++x) {
            const double radius = std::hypot(x % CELL_PIXELS - centre, y % CELL_PIXELS - centre) / (CELL_PIXELS / 2);
            // Fades from nearly 1 in the middle to 0 at 64 pixels. A cell's corner lies at a
            // radius of about 1.4, where the formula would go negative, hence the limit at 0.
            const double alpha = std::max(0.0, 1 - radius * radius);
            atlas.rgba.insert(atlas.rgba.end(),
                              {std::uint8_t(x < CELL_PIXELS ? 255 : 51), std::uint8_t(y < CELL_PIXELS ? 255 : 51),
                               std::uint8_t(153), std::uint8_t(255 * alpha)});
        }
    }
    return atlas;
}

// Returns the folder so that the constructor's initializer list can write the atlas before
// resources_ is built on it.
std::filesystem::path writeAtlas(const std::filesystem::path& scratch) {
    std::filesystem::create_directories(scratch);
    if (!writePng(scratch / ATLAS.image, paintAtlas()))
        throw std::runtime_error((scratch / ATLAS.image).string() +
                                 ": cannot write the sprite atlas; check the folder");
    return scratch;
}

/// The Park-Miller sequence from a seed of 1, as floats in 0..1, so that every program places the same walkers.
class Lehmer {
public:
    // The product stays below 2^45, so it cannot overflow 64 bits, and the prime modulus keeps the
    // seed from ever becoming 0. The first two seeds, 16807 and 282475249, give about 0.0000078
    // and 0.1315.
    float next() { return float(double(seed_ = seed_ * 16807 % 2147483647) / 2147483647.0); }

private:
    std::uint64_t seed_ = 1;
};

}  // namespace

SpriteField::SpriteField(Window& window, int count, const std::filesystem::path& scratch)
    : window_(window), texts_(makeTextRasterizer()), resources_({writeAtlas(scratch)}), engine_(resources_, *texts_) {
    Canvas& canvas = window.canvas();
    engine_.resize(canvas.width(), canvas.height());
    const double pointsPerPixel = 1 / engine_.stage().pixelsPerPoint();
    Lehmer random;
    walkers_.reserve(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        Walker walker{};
        // The six draws must keep this order, since each takes the next number of the sequence.
        // The first walker starts at about x 0.0075, y 84.2.
        walker.x = random.next() * SCREEN_WIDTH;
        walker.y = random.next() * SCREEN_HEIGHT;
        walker.dx = random.next() * 4 - 2;
        walker.dy = random.next() * 4 - 2;
        walker.angle = random.next() * 6.28f;
        walker.spin = random.next() * 0.2f - 0.1f;
        // Frames go round 1, 2, 3, 4 as i counts up; i = 3 gives 1 + 1 + 2 = 4.
        walker.sprite = &engine_.sceneLayer().add<Sprite>(ATLAS, 1 + i % 2 + i / 2 % 2 * 2);
        walker.sprite->xScale = walker.sprite->yScale = SPRITE_PIXELS / CELL_PIXELS * pointsPerPixel;
        walkers_.push_back(walker);
    }
}

SpriteField::~SpriteField() = default;

void SpriteField::frame() {
    events_.clear();
    window_.poll(events_);
    const Affine toPoints = engine_.stage().screenTransform().inverse();
    for (Walker& walker : walkers_) {
        walker.x += walker.dx;
        walker.y += walker.dy;
        walker.angle += walker.spin;
        // A walker may stand past the edge for one frame: from 959 with a speed of 1.5 it reaches
        // 960.5, turns, and is back at 959 on the next.
        if (walker.x < 0 || walker.x > SCREEN_WIDTH) walker.dx = -walker.dx;
        if (walker.y < 0 || walker.y > SCREEN_HEIGHT) walker.dy = -walker.dy;
        const Point at = toPoints.apply({walker.x, walker.y});
        walker.sprite->x = at.x;
        walker.sprite->y = at.y;
        walker.sprite->rotation = walker.angle * 180 / std::numbers::pi;
    }
    engine_.step(FRAME_MS);
    engine_.draw(window_.canvas());
}

}  // namespace vorlan
