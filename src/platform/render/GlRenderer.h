#pragma once
// GlRenderer: the OpenGL backend, for OpenGL 3.3 core and OpenGL ES 3.0 contexts alike. It
// draws the 3D scene of each frame into its own (optionally multisampled) framebuffer at the
// render scale, every pixel darkened toward the corners as it is drawn, then scales that up
// with a blit (no pass of its own at the screen's size) and draws the UI on top at full size.
// The picture goes into another framebuffer of its own, which Present copies into the window
// and ReadPixels reads back, or, with drawIntoWindow, straight into the window's framebuffer.
// Depth and stencil are discarded once the scene is drawn, so a tiled GPU never writes them
// back to memory. Needs a current GL context (Window makes one) from creation to destruction,
// on the thread that made it.

#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderStats.h"

namespace hh {

class Texture;
class UiGeometry;

class GlRenderer : public RenderBackend {
public:
    // The defaults are the low tier that a cheap phone runs at full frame rate.
    struct Settings {
        // Multisampling of the 3D scene: 0 or 1 for none; -1 for 4 on graphics hardware and
        // none on a software rasteriser, where it halves the frame rate.
        int samples = 0;
        // The 3D scene's pixels per screen pixel along each side (0.25 to 1); the UI is
        // always drawn at the screen's own size.
        float renderScale = 0.75f;
        // Draw the picture into the window's framebuffer (the one bound as 0) instead of an own
        // one: saves the copy of every frame; Present then has nothing to do. The frame size must
        // be the window's drawable size (Screen keeps it so). ReadPixels reads the window's
        // back buffer, so call it before swapping.
        bool drawIntoWindow = false;
        // Count each frame's fragments (see stats()) where the driver can; costs a little.
        bool countFragments = false;
    };

    // Null with error set when the context is too old or a shader does not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error, Settings settings);
    static std::unique_ptr<GlRenderer> Create(std::string& error) { return Create(error, {}); }
    ~GlRenderer() override;

    void Render(const RenderFrame& frame) override;
    // Scales the last frame onto the window's framebuffer of width x height pixels.
    void Present(int width, int height);
    // The last frame as RGBA pixels, top row first (null before the first frame).
    std::shared_ptr<Texture> ReadPixels() const;
    int framesRendered() const;
    // What the last frame cost. With countFragments, reading the fragments waits for the GPU
    // to finish that frame.
    const RenderStats& stats();
    // Builds every shader program a frame may come to need (the surface variants are otherwise
    // built when an item first needs one): call it where a pause does not show, e.g. right
    // after the first frame. Returns how many programs it built.
    int BuildEveryProgram();
    // What the UI pass drew last (for tests).
    const UiGeometry& uiGeometry() const;
    // The settings in use, after -1 samples were resolved and the scale clamped.
    const Settings& settings() const;
    // "4.5 (Core Profile) Mesa 22.3.6, llvmpipe (LLVM 15.0.6, 256 bits)" or
    // "OpenGL ES 3.2 Mesa 22.3.6, llvmpipe (...)".
    std::string description() const;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
