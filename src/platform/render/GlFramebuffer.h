#pragma once
// Internal to the render module (includes GL): the renderer's own framebuffer. Frames are
// drawn multisampled, then resolved into a plain colour buffer that is read back for
// screenshots or copied to the window.

#include <epoxy/gl.h>

#include <string>

namespace hh {

class GlFramebuffer {
public:
    ~GlFramebuffer();

    // (Re)creates the buffers when the size or sample count changes. False with error set
    // when the driver refuses the combination.
    bool Ensure(int width, int height, int samples, std::string& error);
    void BindForDrawing() const;
    // Resolves the multisampled frame into the colour buffer.
    void Resolve() const;
    // Binds the resolved colour buffer for reading (glReadPixels, blits).
    void BindResolvedForReading() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    int width_ = 0, height_ = 0, samples_ = -1;
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
};

}  // namespace hh
