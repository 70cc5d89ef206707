/*
 * Compiles a vertex and a fragment shader from shared sources, links them and hands uniform values
 * to the result. Build puts a preamble that fits the current context before each source and
 * reports the GL log on failure. The setters find locations through a cache and write to the
 * program in use, so Use must come before them.
 */
#include "platform/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace hh {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when GL reports a log length of zero.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// The first lines of every shader: the language of the context, then the variant's defines.
// Fragment shaders of OpenGL ES have no default float precision.
std::string Preamble(GLenum stage, std::string_view defines) {
    // The version line must come before anything else in the shader, so the defines can only
    // follow it.
    std::string text = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
    if (!epoxy_is_desktop_gl())
        text += stage == GL_FRAGMENT_SHADER ? "precision mediump float;\nprecision mediump int;\n"
                                            : "precision highp float;\nprecision highp int;\n";
    text += defines;
    return text;
}

// Returns 0 with error set on failure, leaving no shader object behind; otherwise the caller owns
// the shader.
GLuint Compile(GLenum stage, std::string_view defines, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const std::string preamble = Preamble(stage, defines);
    const char* parts[2] = {preamble.c_str(), source};
    // Without a length array GL reads both parts as null-terminated strings and joins them.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0)
        glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                      std::string& error, std::string_view defines) {
    std::string stageError;
    GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexSource, stageError);
    // A failed vertex shader skips this stage, so stageError holds its log.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, stageError) : 0;
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        error = "shader '" + std::string(name) + "', " + stageError;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader '" + std::string(name) + "' does not link: " + InfoLog(program_, true);
        return false;
    }
    return true;
}

// A uniform that GL does not find is cached as -1, which the glUniform calls silently ignore, so a
// variant without it can be set like the others.
GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end())
        it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    return it->second;
}

// glm stores matrices by column as GL expects, hence no transpose.
void GlProgram::Set(const char* uniform, const glm::mat3& m) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::Set(const char* uniform, const glm::mat4& m) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace hh
