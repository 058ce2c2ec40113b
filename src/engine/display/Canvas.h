#pragma once

#include "engine/display/Geometry.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace vorlan {

/// A picture that the canvas holds on the graphics card. It is freed when the last reference goes; a reference
/// may outlive its canvas, and then it holds nothing.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;   ///< In pixels.
    virtual int height() const = 0;  ///< In pixels.
};
using TextureRef = std::shared_ptr<Texture>;

/// `mix(colour, luminance * tint, strength)`, applied after the fill colour.
struct Monotone {
    Color tint;
    double strength = 1;
};

/// A radial gradient over a rectangle, in the rectangle's own 0..1 space. Each colour carries its own alpha, so a
/// vignette's centre is transparent. The distance is measured from the centre, with x stretched by `aspect`, and
/// runs from `inner` (all inner colour) to `outer` (all outer colour, and beyond).
struct RadialGradient {
    Color inner;
    Color outer;
    Point centre{0.5, 0.5};
    double innerRadius = 0;
    double outerRadius = 1;
    double aspect = 1;
};

/// Clips what is drawn by the alpha of a picture. `screenToMask` maps a point in screen pixels to the mask's
/// texture space (0..1 inside the picture; outside it everything is clipped).
struct Mask {
    TextureRef texture;
    Affine screenToMask;
};

/// What a quad is filled with.
enum class Fill : std::uint8_t {
    SOLID,     ///< The colour alone.
    TEXTURE,   ///< The texture, multiplied by the colour.
    GRADIENT,  ///< The gradient, multiplied by the colour.
    ELLIPSE,   ///< The colour inside the ellipse that fits the quad's 0..1 space; a ring when `ringInner` > 0.
};

/// One quad of the frame. Corners run top left, top right, bottom right, bottom left, in screen pixels; `uv` are
/// texture coordinates for a texture, and the quad's own 0..1 space for the other fills. The canvas may batch
/// consecutive quads that share their texture, fill and effects, so order is all that matters.
struct DrawQuad {
    std::array<Point, 4> corners;
    std::array<Point, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    Fill fill = Fill::SOLID;
    const Texture* texture = nullptr;
    Color color;  ///< Straight alpha; multiplies the fill, its alpha already includes the parents'.
    std::optional<Monotone> monotone;
    const RadialGradient* gradient = nullptr;
    const Mask* mask = nullptr;
    /// For `ELLIPSE`: the inner radius of a ring as a fraction of the outer one; 0 fills the whole ellipse.
    double ringInner = 0;
};

/// Draws the frames of the game: on a window, or off screen for tests and the headless game. Lives as long as the
/// window or the test that made it. Everything runs on the game's one thread.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The size of what is drawn, in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// A picture file (PNG or JPEG), or nothing when it cannot be read. Pixels are premultiplied on upload.
    virtual TextureRef loadImage(const std::filesystem::path& file) = 0;
    /// Starts reading a picture file that `loadImage` will soon be asked for, beside the game, so that loading it
    /// then waits less or not at all. A canvas that cannot does nothing.
    virtual void readAhead(const std::filesystem::path& /*file*/) {}
    /// A picture made in memory: premultiplied RGBA, row by row from the top.
    virtual TextureRef createTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;

    virtual void begin(Color background) = 0;
    virtual void draw(const DrawQuad& quad) = 0;
    /// Finishes the frame; a window shows it.
    virtual void end() = 0;

    /// The last finished frame as PNG. False when the file cannot be written.
    virtual bool capture(const std::filesystem::path& png) = 0;
    /// Reads back the last finished frame: premultiplied RGBA, row by row from the top.
    virtual std::optional<std::array<std::uint8_t, 4>> pixel(int x, int y) = 0;
    /// How many draw calls the last finished frame took.
    virtual int drawCalls() const = 0;
};

}  // namespace vorlan
