#pragma once

#include "engine/display/Canvas.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTexture.h"
#include "platform/images/Image.h"

#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace vorlan {

/// The canvas on OpenGL ES 2. It draws every frame into a picture of its own fixed size, from which a window shows
/// it scaled and a test reads it back; when the window's surface has exactly the frame's size it draws straight onto
/// the screen instead, which spares a software driver a pass over every pixel, and keeps the frame's quads so that
/// a capture can draw it again off screen. Consecutive quads that share their program, texture and effects go out
/// in one draw call; the buffers are made once, so a frame like the last allocates nothing here. Needs its GL
/// context to be current for its whole life, and lives as long as the window that made it.
class GlCanvas final : public Canvas {
public:
    /// Compiles and warms up the shaders of the first frame; the others follow in the next frames. `show` runs after
    /// each frame is finished. `isOnScreen`, asked as each frame begins, says whether the bound default framebuffer
    /// has the frame's size and is shown as it is; none means never. Throws std::runtime_error when the driver
    /// cannot make the picture or a shader, here or as a frame begins or draws.
    GlCanvas(int width, int height, std::function<void()> show, std::function<bool()> isOnScreen = {});
    ~GlCanvas() override;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }

    TextureRef loadImage(const std::filesystem::path& file) override;
    /// Reads and premultiplies the picture on a thread of its own.
    void readAhead(const std::filesystem::path& file) override;
    TextureRef createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;

    void begin(Color background) override;
    void draw(const DrawQuad& quad) override;
    void end() override;

    bool capture(const std::filesystem::path& png) override;
    std::optional<std::array<std::uint8_t, 4>> pixel(int x, int y) override;
    int drawCalls() const override { return finishedDrawCalls_; }

    /// Draws the last finished frame onto the bound default framebuffer of this size, letterboxed in black; a frame
    /// drawn on screen is there already.
    void present(int surfaceWidth, int surfaceHeight);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    /// What quads must share to go out in one draw call. Plain values, so comparing them allocates nothing.
    struct Batch {
        int program = 0;
        GLuint texture = 0;
        GLuint mask = 0;
        std::array<float, 6> screenToMask{};
        std::array<float, 4> monotone{};
        std::array<float, 8> gradientColors{};
        std::array<float, 5> gradientShape{};
        float ringInner = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// Where a program keeps each value of a batch; looked up once, as a lookup by name costs more than a draw.
    struct Uniforms {
        GLint screenToMask, monotone, inner, outer, centre, radii, aspect, ringInner;
    };

    /// One draw call of a frame drawn on screen, kept to draw it again.
    struct KeptBatch {
        Batch batch;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    static constexpr int MAX_QUADS = 2048;
    static constexpr int PROGRAMS = 8;  ///< Four fills, each with and without a mask.

    /// Whether the quad lies wholly off the frame, so that drawing it would cost a batch and show nothing.
    bool outside(const DrawQuad& quad) const;
    /// Whether the quad covers the whole frame with no transparency, so that nothing drawn before it shows.
    bool hidesTheFrame(const DrawQuad& quad) const;
    /// The program of that index, made when first asked for.
    GlProgram& program(int index);
    GlProgram& presentProgram();
    void warmUp();
    /// Draws with a program that has not drawn yet, so that the driver finishes compiling it now.
    void warm(int program);
    void flush();
    void bindBatch();
    void drawVertices(const Vertex* vertices, std::size_t count);
    /// Makes the picture hold the last finished frame, drawing it again there if it went on screen.
    void redrawOffScreen();

    int width_;
    int height_;
    std::function<void()> show_;
    std::function<bool()> isOnScreen_;
    std::shared_ptr<GlContextLife> life_ = std::make_shared<GlContextLife>();
    GLuint frameBuffer_ = 0;
    GLuint frameTexture_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint presentBuffer_ = 0;
    std::array<std::unique_ptr<GlProgram>, PROGRAMS> programs_;  ///< Fill by fill, each without and then with a mask.
    std::array<Uniforms, PROGRAMS> uniforms_{};                  ///< Of each program.
    std::unique_ptr<GlProgram> presentProgram_;
    std::vector<Vertex> vertices_;
    /// Pictures being read ahead, by their files.
    std::vector<std::pair<std::filesystem::path, std::future<std::optional<Image>>>> readingAhead_;
    std::vector<int> coldPrograms_;  ///< Not yet drawn with on this canvas's target.
    TextureRef blank_;               ///< What a cold program is warmed with.
    Batch batch_;
    bool drawsOnScreen_ = false;
    bool isRedrawn_ = false;
    Color background_;
    std::vector<Vertex> keptVertices_;
    std::vector<KeptBatch> keptBatches_;
    int drawCalls_ = 0;
    int finishedDrawCalls_ = 0;
    bool finished_ = false;
};

}  // namespace vorlan
