#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlScenePass.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlUiPass.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

namespace hh {
namespace {

constexpr long long kEvictAfterFrames = 300;

}  // namespace

struct GlRenderer::Impl {
    Settings settings;
    GlFramebuffer target;
    GlMeshCache meshes;
    GlTextureCache textures;
    GlScenePass scene;
    GlUiPass ui;
    long long frame = 0;
    bool failed = false;
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error, Settings settings) {
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 or newer is needed, the context offers " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    impl->settings = settings;
    if (settings.samples < 0) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        const bool software = renderer.find("llvmpipe") != std::string::npos ||
                              renderer.find("softpipe") != std::string::npos;
        impl->settings.samples = software ? 0 : 4;
    }
    impl->settings.samples = std::clamp(impl->settings.samples, 0, static_cast<int>(maxSamples));
    if (!impl->scene.Build(error) || !impl->ui.Build(error))
        return nullptr;
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

void GlRenderer::Render(const RenderFrame& frame) {
    Impl& s = *impl_;
    std::string error;
    if (!s.target.Ensure(std::max(frame.width, 1), std::max(frame.height, 1), s.settings.samples,
                         error)) {
        if (!s.failed)
            Debug::LogError("GlRenderer: " + error + "; nothing is drawn");
        s.failed = true;
        return;
    }
    s.failed = false;
    ++s.frame;
    s.target.BindForDrawing();
    const Color bg = frame.view.background;
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    s.scene.Draw(frame, s.meshes, s.textures, s.frame);
    s.ui.Draw(frame, s.textures, s.frame);
    s.target.Resolve();
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (s.frame % 60 == 0) {
        s.meshes.Evict(s.frame, kEvictAfterFrames);
        s.textures.Evict(s.frame, kEvictAfterFrames);
    }
}

void GlRenderer::Present(int width, int height) {
    const GlFramebuffer& t = impl_->target;
    if (t.width() == 0)
        return;
    t.BindResolvedForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, t.width(), t.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      (width == t.width() && height == t.height()) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<Texture> GlRenderer::ReadPixels() const {
    const GlFramebuffer& t = impl_->target;
    if (impl_->frame == 0 || t.width() == 0)
        return nullptr;
    auto image = std::make_shared<Texture>("Screenshot", t.width(), t.height());
    std::vector<uint8_t> rows(static_cast<size_t>(t.width()) * t.height() * 4);
    t.BindResolvedForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; textures keep the top row first. The picture is opaque even
    // where blending left the framebuffer's alpha below one.
    const size_t stride = static_cast<size_t>(t.width()) * 4;
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    for (int y = 0; y < t.height(); ++y)
        image->WriteBlock(0, t.height() - 1 - y, t.width(), 1, rows.data() + y * stride);
    return image;
}

int GlRenderer::framesRendered() const {
    return static_cast<int>(impl_->frame);
}

const UiGeometry& GlRenderer::uiGeometry() const {
    return impl_->ui.geometry();
}

std::string GlRenderer::description() const {
    auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "?");
    };
    return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace hh
