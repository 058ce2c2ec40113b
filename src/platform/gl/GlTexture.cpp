/*
 * Uploads a picture into a GL texture, which is still bound when the constructor returns, and
 * deletes it only while the shared flag says that the context exists.
 */
#include "platform/gl/GlTexture.h"

namespace vorlan {

GlTexture::GlTexture(std::shared_ptr<const GlContextLife> life, int width, int height, const std::uint8_t* rgba)
    : life_(std::move(life)), width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Pictures of any size, without mipmaps, are all that ES 2 allows with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GlTexture::~GlTexture() {
    // After the context has gone, the same number could name a texture of another context.
    if (life_->alive) glDeleteTextures(1, &id_);
}

}  // namespace vorlan
