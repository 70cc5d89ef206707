#pragma once
// GlRenderer: the OpenGL 3.3 core backend. It draws each frame into its own (multisampled)
// framebuffer at the frame's size; Present copies that picture into the window, ReadPixels
// reads it back (screenshots, tests). Needs a current GL context (Window makes one) from
// creation to destruction, on the thread that made it.

#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace hh {

class Texture;
class UiGeometry;

class GlRenderer : public RenderBackend {
public:
    struct Settings {
        // Multisampling: 0 or 1 for none; -1 for 4 on graphics hardware and none on a
        // software rasteriser, where it halves the frame rate.
        int samples = -1;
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
    // What the UI pass drew last (for tests).
    const UiGeometry& uiGeometry() const;
    // "4.5 (Core Profile) Mesa 22.3.6, llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string description() const;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace hh
