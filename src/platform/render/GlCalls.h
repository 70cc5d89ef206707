#pragma once
// Internal to the render module (includes GL): the renderer's draw calls and buffer uploads,
// each counted into the frame's RenderStats as it is made.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "platform/render/RenderStats.h"

namespace hh::GlCalls {

// Triangles from the bound element buffer (32-bit indices), `count` indices from `first`.
inline void DrawTriangles(RenderStats& stats, uint32_t first, uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
    ++stats.draws;
    stats.triangles += count / 3;
}

inline void BufferData(RenderStats& stats, GLenum target, size_t bytes, const void* data,
                       GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    stats.bufferBytes += static_cast<long long>(bytes);
}

inline void BufferSubData(RenderStats& stats, GLenum target, size_t bytes, const void* data) {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    stats.bufferBytes += static_cast<long long>(bytes);
}

}  // namespace hh::GlCalls
