#pragma once
// Internal to the render module: GLSL sources of the renderer's programs, without their
// version line (GlProgram adds the one of the context: GLSL 3.30 core or GLSL ES 3.00).

namespace hh {

struct GlShaders {
    // Meshes: lit (sky-and-ground ambient, the sun's wrapped diffuse, soft highlight and rim,
    // the item's point lights, emission, fog) or unlit; variants by defines (see the source).
    static const char* const kSurfaceVertex;
    static const char* const kSurfaceFragment;
    // The solid border of outlined materials: the mesh pushed out along its smoothed normals
    // by a fixed number of pixels.
    static const char* const kOutlineVertex;
    static const char* const kOutlineFragment;
    // The background where no mesh was drawn, its corners darkened as every scene program
    // darkens its own pixels.
    static const char* const kBackgroundVertex;
    static const char* const kBackgroundFragment;
    // UI images and distance-field text in screen pixels.
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace hh
