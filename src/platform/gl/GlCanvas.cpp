/*
 * Turns the quads of a frame into batched OpenGL draw calls, then shows the result or reads it
 * back. begin() chooses and clears the target, draw() gathers vertices under the pending batch_,
 * and flush() sends them when the next quad needs other state, the buffer is full or end() closes
 * the frame. Everything that draws goes through drawVertices(), which takes its state from batch_,
 * so batch_ must keep describing what waits in vertices_. Reading back works only between end()
 * and the next begin().
 */
#include "platform/gl/GlCanvas.h"

#include "platform/gl/FillShaders.h"
#include "platform/gl/Letterbox.h"
#include "platform/images/Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vorlan {

namespace {

// Indexed by the number of the fill, as the names below are, so both must keep the order of Fill.
// program() halves its index to get here: 5 gives 2, the gradient, and being odd asks for the
// masked variant.
constexpr std::array<std::string_view, 4> TBL_FILL_SOURCES{FillShaders::SOLID, FillShaders::TEXTURE,
                                                           FillShaders::GRADIENT, FillShaders::ELLIPSE};
constexpr std::array<const char*, 4> TBL_FILL_NAMES{"solid", "texture", "gradient", "ellipse"};

constexpr GLint TEXTURE_UNIT = 0;
constexpr GLint MASK_UNIT = 1;

float unit(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

// Clamps before multiplying: red 1 at alpha 0.5 becomes {0.5, 0, 0, 0.5}, the form that the
// blending set up in begin() expects.
std::array<float, 4> premultiplied(const Color& color) {
    const float alpha = unit(color.a);
    return {unit(color.r) * alpha, unit(color.g) * alpha, unit(color.b) * alpha, alpha};
}

// The cast is unchecked, so every texture drawn here has to be a GlTexture, as those from
// createTexture() are. Null gives 0, the name GL keeps for no texture.
GLuint textureId(const Texture* texture) {
    return texture ? static_cast<const GlTexture*>(texture)->id() : 0;
}

}  // namespace

// Tests the box around the corners, so a turned quad may pass although it misses the frame; that
// costs a little drawing but never loses a visible quad. Touching an edge counts as outside: on a
// frame 800 wide, a quad starting at x = 800 covers no pixel.
bool GlCanvas::outside(const DrawQuad& quad) const {
    double left = quad.corners[0].x;
    double right = left;
    double top = quad.corners[0].y;
    double bottom = top;
    for (const Point& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return right <= 0 || bottom <= 0 || left >= width_ || top >= height_;
}

// Answers yes only when sure, since draw() throws away waiting quads on its word. Textures may
// have clear pixels and an ellipse leaves its corners bare, so neither qualifies. A gradient must
// not be null here; draw() checks that first.
bool GlCanvas::hidesTheFrame(const DrawQuad& quad) const {
    if (quad.mask || quad.color.a < 1) return false;
    if (quad.fill == Fill::GRADIENT && (quad.gradient->inner.a < 1 || quad.gradient->outer.a < 1)) return false;
    if (quad.fill != Fill::SOLID && quad.fill != Fill::GRADIENT) return false;
    // Every corner of the frame lies inside the quad: on the inner side of each edge, or on the edge.
    const auto& c = quad.corners;
    // Twice the signed area, whose sign tells which way the corners run. For (0,0), (800,0),
    // (800,600), (0,600) it is 960000. Multiplying each edge test by it makes "inside"
    // non-negative for either direction, and a quad without area is refused.
    double turning = 0;
    for (std::size_t i = 0; i < 4; ++i) turning += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    if (turning == 0) return false;
    for (const Point at :
         {Point{0, 0}, Point{double(width_), 0}, Point{double(width_), double(height_)}, Point{0, double(height_)}}) {
        for (std::size_t edge = 0; edge < 4; ++edge) {
            const Point& from = c[edge];
            const Point& to = c[(edge + 1) % 4];
            if (((to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x)) * turning < 0) return false;
        }
    }
    return true;
}

GlCanvas::GlCanvas(int width, int height, std::function<void()> show, std::function<bool()> isOnScreen)
    : width_(width), height_(height), show_(std::move(show)), isOnScreen_(std::move(isOnScreen)) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width <= 0 || height <= 0 || width > largest || height > largest)
        throw std::runtime_error("a frame of " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels is more than this GL driver can draw (at most " + std::to_string(largest) +
                                 "); choose a smaller --size");

    glGenTextures(1, &frameTexture_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    // The default minifying filter wants mipmaps, which this texture has none of, and ES 2 samples
    // sizes that are not powers of two only when clamped to the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(
            "this GL driver cannot draw into a picture; install Mesa's drivers "
            "(libgl1-mesa-dri) or update the graphics driver");

    std::vector<GLushort> indices;
    indices.reserve(MAX_QUADS * 6);
    // Two triangles per quad, sharing the diagonal from corner 0 to corner 2, so corners must come
    // in order around the quad. The last quad starts at vertex 8188 and ends at 8191, well within
    // a GLushort; a larger MAX_QUADS must keep that true.
    for (GLushort quad = 0; quad < MAX_QUADS; ++quad) {
        const GLushort first = quad * 4;
        for (GLushort corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Reserves room for a full batch, as glBufferSubData() in drawVertices() can fill a buffer but
    // not enlarge it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(MAX_QUADS * 4 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
    // Ordered for a triangle strip: bottom left, bottom right, top left, top right.
    constexpr std::array<float, 8> wholeSurface{-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &presentBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, presentBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(wholeSurface), wholeSurface.data(), GL_STATIC_DRAW);
    vertices_.reserve(MAX_QUADS * 4);

    warmUp();
}

GlCanvas::~GlCanvas() {
    for (auto& built : programs_) built.reset();
    presentProgram_.reset();
    glDeleteBuffers(1, &presentBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteTextures(1, &frameTexture_);
    // Textures made here share life_ and may outlive the canvas. Even blank_, a member, is
    // released only after this body has run, when the flag is already down.
    life_->alive = false;
}

GlProgram& GlCanvas::program(int index) {
    auto& built = programs_[std::size_t(index)];
    if (built) return *built;
    const auto fill = std::size_t(index / 2);
    const bool masked = index % 2 == 1;
    // MASK has to be defined ahead of the head, because finish() tests for it there.
    const std::string fragment = std::string(masked ? "#define MASK\n" : "") + std::string(FillShaders::FRAGMENT_HEAD) +
                                 std::string(TBL_FILL_SOURCES[fill]);
    built = std::make_unique<GlProgram>(std::string(TBL_FILL_NAMES[fill]) + (masked ? " masked" : ""),
                                        FillShaders::VERTEX, fragment);
    // glUniform calls act on the program in use, so this comes before them. The texture units and
    // the frame size never change afterwards, which is why they are set once here and not for each
    // batch.
    built->use();
    glUniform1i(built->uniform("uTexture"), TEXTURE_UNIT);
    glUniform1i(built->uniform("uMask"), MASK_UNIT);
    glUniform2f(built->uniform("uScreen"), float(width_), float(height_));
    uniforms_[std::size_t(index)] = {built->uniform("uScreenToMask"), built->uniform("uMonotone"),
                                     built->uniform("uInner"),        built->uniform("uOuter"),
                                     built->uniform("uCentre"),       built->uniform("uRadii"),
                                     built->uniform("uAspect"),       built->uniform("uRingInner")};
    return *built;
}

GlProgram& GlCanvas::presentProgram() {
    if (presentProgram_) return *presentProgram_;
    presentProgram_ =
        std::make_unique<GlProgram>("present", FillShaders::PRESENT_VERTEX, FillShaders::PRESENT_FRAGMENT);
    presentProgram_->use();
    glUniform1i(presentProgram_->uniform("uTexture"), TEXTURE_UNIT);
    return *presentProgram_;
}

// A driver finishes compiling a shader when it first draws with it, which would stall the first frame that does.
// A software driver compiles one for each kind of target, so they are warmed on the target the frames will use.
// Only the fills of every screen are made and warmed before the first frame; the others follow one a frame, as the
// frame begins, long before a screen draws with them.
void GlCanvas::warmUp() {
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    blank_ = createTexture(1, 1, white);
    // All eight start cold. begin() and the loop below draw with 0 and 2, which leaves 1, 3, 4, 5,
    // 6 and 7 for the frames that follow. blank_ must exist by then, as begin() already warms with
    // it.
    for (int program = 0; program < PROGRAMS; ++program) coldPrograms_.push_back(program);
    begin({0, 0, 0, 0});
    for (const Fill fill : {Fill::SOLID, Fill::TEXTURE}) warm(int(fill) * 2);
    // Waits for the driver to carry out the drawing, so that its cost falls here and not in the
    // first frame.
    glFinish();
    finished_ = false;
    keptVertices_.clear();
    keptBatches_.clear();
}

void GlCanvas::warm(int program) {
    // A transparent quad leaves the target as it was.
    const Batch drawing = batch_;
    batch_ = Batch{.program = program, .texture = textureId(blank_.get()), .mask = textureId(blank_.get())};
    // Zeroed vertices have colour and alpha 0, and with this blending such a quad adds nothing and
    // keeps all of what is there.
    std::array<Vertex, 4> corners{};
    for (int corner = 0; corner < 4; ++corner) corners[std::size_t(corner)] = {float(corner % 2), float(corner / 2)};
    drawVertices(corners.data(), corners.size());
    batch_ = drawing;
}

namespace {

// Touches no GL, so it can run on a thread where the context is not current.
std::optional<Image> readPremultiplied(const std::filesystem::path& file) {
    auto image = readImage(file);
    if (image) premultiply(image->rgba);
    return image;
}

}  // namespace

// A file already being read is not started twice. Files are matched by path as written, so another
// spelling of the same path counts as another file.
void GlCanvas::readAhead(const std::filesystem::path& file) {
    for (const auto& [reading, image] : readingAhead_) {
        if (reading == file) return;
    }
    readingAhead_.emplace_back(file, std::async(std::launch::async, readPremultiplied, file));
}

TextureRef GlCanvas::loadImage(const std::filesystem::path& file) {
    std::optional<Image> image;
    const auto ahead = std::find_if(readingAhead_.begin(), readingAhead_.end(),
                                    [&file](const auto& reading) { return reading.first == file; });
    if (ahead != readingAhead_.end()) {
        // Waits if the reading is not done yet. The entry then goes, as a future gives its result
        // once; loading the same file again reads it from disk.
        image = ahead->second.get();
        readingAhead_.erase(ahead);
    } else {
        image = readPremultiplied(file);
    }
    if (!image) return nullptr;
    return createTexture(image->width, image->height, image->rgba);
}

TextureRef GlCanvas::createTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // The signs are checked before the casts, which would turn a negative size into a huge one. A
    // picture of 2 x 2 needs at least 16 bytes.
    if (width <= 0 || height <= 0 || width > largest || height > largest ||
        rgba.size() < std::size_t(width) * std::size_t(height) * 4)
        return nullptr;
    return std::make_shared<GlTexture>(life_, width, height, rgba.data());
}

void GlCanvas::begin(Color background) {
    // Asked once and kept for the whole frame, so that flush(), present() and the read-back agree
    // on where it was drawn.
    drawsOnScreen_ = isOnScreen_ && isOnScreen_();
    isRedrawn_ = false;
    background_ = background;
    keptVertices_.clear();
    keptBatches_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, drawsOnScreen_ ? 0 : frameBuffer_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Warms at most one program a frame, after the target and blending are set and before the
    // clear. drawVertices() takes it off the list, so the next frame gets the next one.
    if (!coldPrograms_.empty()) warm(coldPrograms_.front());
    const auto clear = premultiplied(background);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    vertices_.clear();
    drawCalls_ = 0;
    finished_ = false;
}

void GlCanvas::draw(const DrawQuad& quad) {
    if (quad.color.a <= 0 || outside(quad)) return;
    // Only what the fill uses is filled in; the rest stays at its default, so a stray texture on a
    // solid quad does not split a batch. The early returns below leave batch_ and the waiting
    // vertices untouched.
    Batch next{.program = int(quad.fill) * 2 + (quad.mask ? 1 : 0)};
    if (quad.fill == Fill::TEXTURE) {
        if (!quad.texture) return;
        next.texture = textureId(quad.texture);
    }
    if (quad.mask) {
        if (!quad.mask->texture) return;
        next.mask = textureId(quad.mask->texture.get());
        const Affine& m = quad.mask->screenToMask;
        next.screenToMask = {float(m.a), float(m.b), float(m.c), float(m.d), float(m.tx), float(m.ty)};
    }
    if (quad.monotone) {
        const auto& tint = quad.monotone->tint;
        next.monotone = {unit(tint.r), unit(tint.g), unit(tint.b), unit(quad.monotone->strength)};
    }
    if (quad.fill == Fill::GRADIENT) {
        if (!quad.gradient) return;
        const RadialGradient& gradient = *quad.gradient;
        const auto inner = premultiplied(gradient.inner);
        const auto outer = premultiplied(gradient.outer);
        std::copy(inner.begin(), inner.end(), next.gradientColors.begin());
        std::copy(outer.begin(), outer.end(), next.gradientColors.begin() + 4);
        next.gradientShape = {float(gradient.centre.x), float(gradient.centre.y), float(gradient.innerRadius),
                              float(gradient.outerRadius), float(gradient.aspect)};
    }
    if (quad.fill == Fill::ELLIPSE) next.ringInner = unit(quad.ringInner);
    // A software driver pays for every pixel it fills: what an opaque quad over the whole frame hides is not drawn.
    // The quad is still blended, as a shader without blending would be one more for the driver to compile.
    if (drawCalls_ == 0 && hidesTheFrame(quad)) vertices_.clear();

    // Must come before batch_ changes, since flush() draws the waiting vertices with the old one.
    // With 2048 quads waiting, the next one sends them first even if its state is the same.
    if (!vertices_.empty() && (!(next == batch_) || vertices_.size() == MAX_QUADS * 4)) flush();
    batch_ = next;
    const auto color = premultiplied(quad.color);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        vertices_.push_back({float(quad.corners[corner].x), float(quad.corners[corner].y), float(quad.uv[corner].x),
                             float(quad.uv[corner].y), color[0], color[1], color[2], color[3]});
    }
}

void GlCanvas::bindBatch() {
    program(batch_.program).use();
    const Uniforms& uniform = uniforms_[std::size_t(batch_.program)];
    glActiveTexture(GL_TEXTURE0 + MASK_UNIT);
    glBindTexture(GL_TEXTURE_2D, batch_.mask);
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    const auto& m = batch_.screenToMask;
    // GL takes matrices column by column, so the offsets go last: x in the mask is a * x + c * y +
    // tx. For a mask 200 pixels wide starting at x = 100, a is 0.005 and tx is -0.5, and screen x
    // 200 lands at 0.5, its middle.
    const std::array<float, 9> screenToMask{m[0], m[1], 0, m[2], m[3], 0, m[4], m[5], 1};
    glUniformMatrix3fv(uniform.screenToMask, 1, GL_FALSE, screenToMask.data());
    glUniform4fv(uniform.monotone, 1, batch_.monotone.data());
    glUniform4fv(uniform.inner, 1, batch_.gradientColors.data());
    glUniform4fv(uniform.outer, 1, batch_.gradientColors.data() + 4);
    glUniform2fv(uniform.centre, 1, batch_.gradientShape.data());
    glUniform2fv(uniform.radii, 1, batch_.gradientShape.data() + 2);
    glUniform1f(uniform.aspect, batch_.gradientShape[4]);
    glUniform1f(uniform.ringInner, batch_.ringInner);

    // The attribute pointers below refer to whichever array buffer is bound when they are set, and
    // present() leaves its own bound with two attributes switched off. So all of this is set again
    // for each batch.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(GlProgram::POSITION);
    glEnableVertexAttribArray(GlProgram::UV);
    glEnableVertexAttribArray(GlProgram::COLOR);
    glVertexAttribPointer(GlProgram::POSITION, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(GlProgram::UV, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(GlProgram::COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

void GlCanvas::drawVertices(const Vertex* vertices, std::size_t count) {
    std::erase(coldPrograms_, batch_.program);
    bindBatch();
    // Writes into vertexBuffer_, which bindBatch() has just left bound.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(count * sizeof(Vertex)), vertices);
    // Three quads are 12 vertices and so 18 indices.
    glDrawElements(GL_TRIANGLES, GLsizei(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

void GlCanvas::flush() {
    if (vertices_.empty()) return;
    drawVertices(vertices_.data(), vertices_.size());
    if (drawsOnScreen_) {
        // The start is taken before the vertices are appended: batches of 8 and then 4 vertices
        // are kept as 0 with 8 and 8 with 4.
        keptBatches_.push_back({batch_, keptVertices_.size(), vertices_.size()});
        keptVertices_.insert(keptVertices_.end(), vertices_.begin(), vertices_.end());
    }
    ++drawCalls_;
    vertices_.clear();
}

void GlCanvas::redrawOffScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    // The picture is bound even when there is nothing to draw again, because the callers read from
    // it next. isRedrawn_ lets a second pixel() of the same frame skip the drawing.
    if (!drawsOnScreen_ || isRedrawn_) return;
    isRedrawn_ = true;
    glViewport(0, 0, width_, height_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto clear = premultiplied(background_);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    const Batch shown = batch_;
    // Goes to drawVertices() and not through flush(), which would append to the very lists being
    // walked and count the calls again.
    for (const KeptBatch& kept : keptBatches_) {
        batch_ = kept.batch;
        drawVertices(keptVertices_.data() + kept.firstVertex, kept.vertexCount);
    }
    batch_ = shown;
}

void GlCanvas::end() {
    flush();
    finishedDrawCalls_ = drawCalls_;
    // Set before show_ runs, so that the callback can already read the frame back.
    finished_ = true;
    if (show_) show_();
}

void GlCanvas::present(int surfaceWidth, int surfaceHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawsOnScreen_) return;
    glViewport(0, 0, surfaceWidth, surfaceHeight);
    // The frame replaces what is beneath it, whatever its alpha; begin() turns blending on again.
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Letterbox box = Letterbox::fit(width_, height_, surfaceWidth, surfaceHeight);
    // GL counts the viewport from the bottom, the box from the top: a box at y = 50 and 600 high
    // on a surface of 701 starts at 51.
    glViewport(box.x, surfaceHeight - box.y - box.height, box.width, box.height);
    presentProgram().use();
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, presentBuffer_);
    // These still point into the quad buffer, and the present shader reads only the position.
    glDisableVertexAttribArray(GlProgram::UV);
    glDisableVertexAttribArray(GlProgram::COLOR);
    glEnableVertexAttribArray(GlProgram::POSITION);
    glVertexAttribPointer(GlProgram::POSITION, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

std::optional<std::array<std::uint8_t, 4>> GlCanvas::pixel(int x, int y) {
    if (!finished_ || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    std::array<std::uint8_t, 4> rgba{};
    redrawOffScreen();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Callers count y from the top and GL from the bottom, so in a frame 600 high y = 0 reads row
    // 599.
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

bool GlCanvas::capture(const std::filesystem::path& png) {
    if (!finished_) return false;
    const std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> upsideDown(row * std::size_t(height_));
    redrawOffScreen();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    Image image{width_, height_, std::vector<std::uint8_t>(upsideDown.size())};
    // Copies the rows in reverse order, as GL returns the bottom one first.
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.rgba.data() + row * std::size_t(y), upsideDown.data() + row * std::size_t(height_ - 1 - y),
                    row);
    // PNG stores colour that is not multiplied by alpha, unlike the frame.
    unpremultiply(image.rgba);
    return writePng(png, image);
}

}  // namespace vorlan
