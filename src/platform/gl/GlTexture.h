#pragma once

#include "engine/display/Canvas.h"

#include <epoxy/gl.h>

#include <memory>

namespace vorlan {

/// Whether the GL context that a canvas draws with still exists. The canvas clears it as it goes, so the textures
/// it handed out free nothing after it.
struct GlContextLife {
    bool alive = true;
};

/// A picture on the graphics card. Lives as long as its last reference; freed with the GL context at the latest.
class GlTexture final : public Texture {
public:
    /// Uploads premultiplied RGBA, row by row from the top.
    GlTexture(std::shared_ptr<const GlContextLife> life, int width, int height, const std::uint8_t* rgba);
    ~GlTexture() override;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    GLuint id() const { return id_; }

private:
    std::shared_ptr<const GlContextLife> life_;
    int width_;
    int height_;
    GLuint id_ = 0;
};

}  // namespace vorlan
