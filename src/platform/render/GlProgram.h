#pragma once
// Internal to the render module (includes GL): a linked shader program with cached uniform
// locations, built from one source for OpenGL 3.3 core and OpenGL ES 3.0.

#include <epoxy/gl.h>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/RenderStats.h"

namespace hh {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false with the GL log in error, naming `name`.
    // The sources have no version line: the one of the current context (GLSL 3.30 core or
    // GLSL ES 3.00) goes first, then `defines` (lines of "#define NAME 1").
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string& error, std::string_view defines = {});
    void Use(RenderStats& stats) const {
        glUseProgram(program_);
        ++stats.programsBound;
    }

    GLint Location(const char* uniform);
    void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
    void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
    void Set(const char* uniform, glm::vec2 v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, glm::vec3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, glm::vec4 v) {
        glUniform4f(Location(uniform), v.x, v.y, v.z, v.w);
    }
    void Set(const char* uniform, const glm::mat3& m);
    void Set(const char* uniform, const glm::mat4& m);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace hh
