#pragma once
// RenderStats: what one drawn frame cost the graphics driver, counted by the renderer as it
// issues its calls. A phone's tiled GPU pays for draw calls, re-sent buffers, state changes
// and above all fragments, so these are the figures to watch (bench_render_frame reports them,
// the window shows them with --stats).

#include <string>

namespace hh {

struct RenderStats {
    int draws = 0;       // draw calls of the whole frame
    int sceneDraws = 0;  // of those, the 3D scene's
    long long triangles = 0;
    long long bufferBytes = 0;  // vertex and index data sent to the driver
    int programsBound = 0;
    int texturesBound = 0;
    // Fragment shader runs as the driver counts them (pipeline statistics); -1 where it
    // cannot (OpenGL ES, or counting not asked for).
    long long fragments = -1;
    long long sceneFragments = -1;
    // Of the scene's, those that passed the depth and stencil tests: what a GPU that tests
    // depth before shading (as a phone's does) shades. Software rasterisers count every
    // fragment a triangle covers above, hidden or not.
    long long scenePassed = -1;
    int width = 0, height = 0;            // the frame
    int sceneWidth = 0, sceneHeight = 0;  // the 3D scene's pixels (the render scale applied)

    // Fragments per pixel of the frame; -1 when not counted.
    double FragmentsPerPixel() const;
    // Fragments of the 3D scene per pixel of the scene's picture; -1 when not counted.
    double SceneOverdraw() const;
    // The same for the fragments that passed the depth test; -1 when not counted.
    double ScenePassedOverdraw() const;
    // The frame's fragments per pixel with only the scene's passing ones; -1 when not counted.
    double PassedPerPixel() const;
    // One line: "draws 31 (scene 25)  tris 9.8k  upload 12.3 kB  programs 9  textures 6
    // fragments 1.21/px (scene 1.12; passing depth 0.95/px, scene 0.98)".
    std::string Summary() const;
};

}  // namespace hh
