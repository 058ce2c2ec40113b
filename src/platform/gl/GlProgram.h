#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace vorlan {

/// One linked shader program of the canvas, with the attribute places every program of the canvas shares. It needs
/// the GL context it was made in to be current, and lives as long as its canvas.
class GlProgram {
public:
    static constexpr GLuint POSITION = 0;
    static constexpr GLuint UV = 1;
    static constexpr GLuint COLOR = 2;

    /// Throws std::runtime_error with the compiler's log when a shader does not compile or link.
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    /// -1 when the program has no such uniform, which GL then ignores.
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace vorlan
