/*
 * Owns an offscreen drawing target whose colour ends up in a texture. Without multisampling one
 * framebuffer serves for both drawing and reading; with it, drawing goes to multisampled
 * renderbuffers and Resolve copies the colour into the texture's framebuffer. Ensure comes first,
 * then BindForDrawing, the draws, Resolve, and only then reading or blitting. The GL names live
 * until the settings change or the object is destroyed.
 */
#include "platform/render/GlFramebuffer.h"

namespace hh {
namespace {

// Checks whichever framebuffer is bound at the time of the call, so it must run before another one
// is bound.
bool Complete(const char* which, std::string& error) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
        return true;
    error = std::string("the ") + which + " framebuffer is incomplete (status " +
            std::to_string(status) + ")";
    return false;
}

GLuint DepthStencil(int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                         height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // Attaches to the currently bound framebuffer, so the caller binds its target first. The
    // caller also owns the returned renderbuffer.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

GlFramebuffer::~GlFramebuffer() {
    Release();
}

void GlFramebuffer::Release() {
    // Without multisampling both members hold the same name, which must be deleted once only. GL
    // ignores the name 0, so buffers that were not created need no test here.
    if (drawFbo_ != resolveFbo_)
        glDeleteFramebuffers(1, &drawFbo_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &drawColor_);
    glDeleteRenderbuffers(1, &drawDepth_);
    glDeleteTextures(1, &colorTexture_);
    drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = colorTexture_ = 0;
}

bool GlFramebuffer::Ensure(int width, int height, int samples, bool depthStencil,
                           std::string& error) {
    // Called with unchanged settings, this keeps the existing buffers and leaves the framebuffer
    // binding alone; otherwise everything is rebuilt and the new framebuffer stays bound.
    if (width == width_ && height == height_ && samples == samples_ &&
        depthStencil == depthStencil_ && resolveFbo_ != 0)
        return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    depthStencil_ = depthStencil;

    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps. Only level 0 exists here, so without this
    // setting the texture would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    if (samples <= 0) {
        drawFbo_ = resolveFbo_;
        if (depthStencil)
            drawDepth_ = DepthStencil(0, width, height);
        return Complete("drawing", error);
    }
    // The resolve framebuffer is checked while still bound; BuildMultisampled then binds the
    // drawing one.
    return Complete("resolve", error) && BuildMultisampled(error);
}

bool GlFramebuffer::BuildMultisampled(std::string& error) {
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &drawColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
    if (depthStencil_)
        drawDepth_ = DepthStencil(samples_, width_, height_);
    return Complete("drawing", error);
}

void GlFramebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void GlFramebuffer::Resolve() const {
    if (drawFbo_ == resolveFbo_)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // A blit from a multisampled framebuffer needs source and target rectangles of equal size, so
    // scaling has to wait until after this step.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlFramebuffer::BindResolvedForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
}

void GlFramebuffer::BlitResolvedTo(GLuint target, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const bool same = width == width_ && height == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    // The blit left the read binding on the resolve framebuffer; this points both reading and
    // drawing at the target.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
}

void GlFramebuffer::DiscardDrawingBuffers() const {
    // OpenGL ES 3.0 has it, desktop OpenGL from 4.3 or with ARB_invalidate_subdata.
    static const bool offered = !epoxy_is_desktop_gl() || epoxy_gl_version() >= 43 ||
                                epoxy_has_gl_extension("GL_ARB_invalidate_subdata");
    // With one framebuffer and no depth buffer, the only attachment is the texture itself, whose
    // contents must be kept.
    if (!offered || (!depthStencil_ && drawFbo_ == resolveFbo_))
        return;
    GLenum attachments[2];
    GLsizei count = 0;
    if (depthStencil_)
        attachments[count++] = GL_DEPTH_STENCIL_ATTACHMENT;
    // A multisampled colour buffer is expendable only once Resolve has copied it, so call this
    // afterwards. With 4 samples and depth, count reaches 2; with 0 samples and depth it stays 1
    // and the texture's colour survives.
    if (drawFbo_ != resolveFbo_)
        attachments[count++] = GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, count, attachments);
}

}  // namespace hh
