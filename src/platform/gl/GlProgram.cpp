/*
 * Builds a program in two steps: each source goes through `compile`, then the constructor links
 * the two shaders and keeps only the program. A failure at either step throws, and whatever GL
 * objects exist by then are deleted first, because the destructor does not run for an object whose
 * constructor threw.
 */
#include "platform/gl/GlProgram.h"

#include <stdexcept>
#include <string>

namespace vorlan {

namespace {

GLuint compile(std::string_view name, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length goes along because a `string_view` need not end in a zero.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint done = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done) return shader;
    std::string log(1024, '\0');
    GLsizei written = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &written, log.data());
    // `written` leaves out the closing zero, so the message ends with the log's text; a log over
    // 1024 bytes arrives shortened.
    log.resize(static_cast<std::size_t>(written));
    glDeleteShader(shader);
    throw std::runtime_error("the " + std::string(name) + " shader does not compile on this GL driver: " + log);
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute places take effect only at the next link, so these calls must stay before
    // `glLinkProgram`.
    glBindAttribLocation(program_, POSITION, "aPosition");
    glBindAttribLocation(program_, UV, "aUv");
    glBindAttribLocation(program_, COLOR, "aColor");
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program_);
        throw std::runtime_error("the " + std::string(name) + " shader does not link on this GL driver");
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

}  // namespace vorlan
