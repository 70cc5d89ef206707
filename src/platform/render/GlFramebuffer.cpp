#include "platform/render/GlFramebuffer.h"

namespace hh {
namespace {

bool Complete(const char* which, std::string& error) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
        return true;
    error = std::string("the ") + which + " framebuffer is incomplete (status " +
            std::to_string(status) + ")";
    return false;
}

}  // namespace

GlFramebuffer::~GlFramebuffer() {
    Release();
}

void GlFramebuffer::Release() {
    glDeleteFramebuffers(1, &drawFbo_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &drawColor_);
    glDeleteRenderbuffers(1, &drawDepth_);
    glDeleteRenderbuffers(1, &resolveColor_);
    drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = 0;
}

bool GlFramebuffer::Ensure(int width, int height, int samples, std::string& error) {
    if (width == width_ && height == height_ && samples == samples_ && drawFbo_ != 0)
        return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;

    glGenFramebuffers(1, &drawFbo_);
    glGenRenderbuffers(1, &drawColor_);
    glGenRenderbuffers(1, &drawDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              drawDepth_);
    if (!Complete("drawing", error))
        return false;

    glGenFramebuffers(1, &resolveFbo_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    return Complete("resolve", error);
}

void GlFramebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void GlFramebuffer::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlFramebuffer::BindResolvedForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
}

}  // namespace hh
