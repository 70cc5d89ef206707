#pragma once
// Internal to the render module: GLSL sources of the renderer's programs.

namespace hh {

struct GlShaders {
    // Meshes: lit (sky-and-ground ambient, wrapped diffuse, soft highlight and rim, point
    // lights, emission, fog) or unlit.
    static const char* const kSurfaceVertex;
    static const char* const kSurfaceFragment;
    // The solid border of outlined materials: the mesh pushed out along its smoothed normals
    // by a fixed number of pixels.
    static const char* const kOutlineVertex;
    static const char* const kOutlineFragment;
    // Full-screen darkening of the corners.
    static const char* const kVignetteVertex;
    static const char* const kVignetteFragment;
    // UI images and distance-field text in screen pixels.
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace hh
