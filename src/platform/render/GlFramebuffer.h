#pragma once
// Internal to the render module (includes GL): one of the renderer's own framebuffers. With
// multisampling it draws into multisampled buffers and resolves into a colour texture; without,
// it draws into that texture directly. The texture is read back for screenshots, scaled onto
// the picture or copied to the window.

#include <epoxy/gl.h>

#include <string>

namespace hh {

class GlFramebuffer {
public:
    ~GlFramebuffer();

    // (Re)creates the buffers when the size, sample count or depth need changes. False with
    // error set when the driver refuses the combination.
    bool Ensure(int width, int height, int samples, bool depthStencil, std::string& error);
    void BindForDrawing() const;
    // Resolves a multisampled frame into the colour texture (nothing to do without).
    void Resolve() const;
    // Binds the resolved colour for reading (glReadPixels, blits).
    void BindResolvedForReading() const;
    // Scales the resolved colour onto framebuffer `target` (0: the window's) of width x
    // height pixels, filtered, and leaves the target bound for drawing over it.
    void BlitResolvedTo(GLuint target, int width, int height) const;
    // Tells the driver the drawing buffers' depth and stencil (and a multisampled colour,
    // once resolved) are no longer needed, so a tiled GPU does not write them back to
    // memory. Call after Resolve.
    void DiscardDrawingBuffers() const;
    // The framebuffer to draw into (for blits into it).
    GLuint drawFramebuffer() const { return drawFbo_; }
    GLuint colorTexture() const { return colorTexture_; }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    bool BuildMultisampled(std::string& error);

    int width_ = 0, height_ = 0, samples_ = -1;
    bool depthStencil_ = false;
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint resolveFbo_ = 0, colorTexture_ = 0;
};

}  // namespace hh
