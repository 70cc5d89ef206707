/*
 * Turns each RenderFrame into a picture: the 3D scene goes into its own target at the render
 * scale, is resolved and blitted up to full size, and the UI is drawn over it. Create checks the
 * context and settles the settings before building the shaders. Render must have succeeded once
 * before Present or ReadPixels has a picture to use. The passes and caches share one RenderStats,
 * reset for each drawn frame, and one frame counter that dates cache entries for eviction.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"
#include "platform/log/StartupTrace.h"
#include "platform/render/GlFragmentCounter.h"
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
constexpr float kMinRenderScale = 0.25f;

std::string GlText(GLenum what) {
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    return s ? s : "?";
}

// Epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33, and 21 is
// reported as 2.1.
bool VersionOffered(std::string& error) {
    const int version = epoxy_gl_version();
    const bool desktop = epoxy_is_desktop_gl();
    if (version >= (desktop ? 33 : 30))
        return true;
    error = std::string(desktop ? "OpenGL 3.3" : "OpenGL ES 3.0") +
            " or newer is needed, the context offers " + std::to_string(version / 10) + "." +
            std::to_string(version % 10);
    return false;
}

// The first frame's steps, timed to the end of the GPU's work, when the start is traced.
void MarkFirstFrame(long long frame, const char* what) {
    if (frame != 1 || !StartupTrace::IsEnabled())
        return;
    // GL calls may return before the GPU has done the work; waiting here makes the mark include
    // it.
    glFinish();
    StartupTrace::Mark(what);
}

// Rounds to the nearest pixel but never to zero: 1080 at 0.75 gives 810, while 1 at 0.25 would
// round to 0 and becomes 1.
int ScaledSize(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

// The order of members matters: stats and fragments come before the caches and passes that are
// constructed with them, and so are also destroyed after them.
struct GlRenderer::Impl {
    Settings settings;
    RenderStats stats;  // of the frame being drawn, then of the last one
    GlFragmentCounter fragments;
    GlFramebuffer scene;   // the 3D picture at the render scale
    GlFramebuffer output;  // the composed picture, unless drawn into the window
    GlMeshCache meshes{stats};
    GlTextureCache textures{stats};
    GlScenePass scenePass{stats, fragments};
    GlUiPass ui{stats};
    long long frame = 0;
    int width = 0, height = 0;  // of the last composed picture
    bool failed = false;

    // Only the scene needs samples, depth and stencil; the output just receives the blit and the
    // UI. When drawing into the window no output buffer is made.
    bool EnsureTargets(int w, int h, std::string& error) {
        const float scale = settings.renderScale;
        return scene.Ensure(ScaledSize(w, scale), ScaledSize(h, scale), settings.samples, true,
                            error) &&
               (settings.drawIntoWindow || output.Ensure(w, h, 0, false, error));
    }
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error, Settings settings) {
    if (!VersionOffered(error))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    impl->settings = settings;
    // Negative means automatic and has to be resolved before the clamp, which would turn it into
    // 0.
    if (settings.samples < 0) {
        const std::string renderer = GlText(GL_RENDERER);
        const bool software = renderer.find("llvmpipe") != std::string::npos ||
                              renderer.find("softpipe") != std::string::npos;
        impl->settings.samples = software ? 0 : 4;
    }
    impl->settings.samples = std::clamp(impl->settings.samples, 0, static_cast<int>(maxSamples));
    // One sample smooths nothing, so it takes the direct path without a resolve.
    if (impl->settings.samples == 1)
        impl->settings.samples = 0;
    // A NaN would pass through clamp unchanged, so values that are not finite fall back to full
    // size.
    impl->settings.renderScale = std::isfinite(settings.renderScale)
                                     ? std::clamp(settings.renderScale, kMinRenderScale, 1.f)
                                     : 1.f;
    if (settings.countFragments)
        impl->fragments.Enable();
    if (!impl->scenePass.Build(error) || !impl->ui.Build(error))
        return nullptr;
    if (StartupTrace::IsEnabled()) {
        glFinish();
        StartupTrace::Mark("renderer: shaders built");
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

void GlRenderer::Render(const RenderFrame& frame) {
    Impl& s = *impl_;
    const int w = std::max(frame.width, 1), h = std::max(frame.height, 1);
    std::string error;
    if (s.frame == 0)
        StartupTrace::Mark("first frame: the game updated, drawing starts");
    if (!s.EnsureTargets(w, h, error)) {
        // Logged once per run of failures; a frame that succeeds arms the message again. A failed
        // frame leaves the counter, size and stats of the last good one.
        if (!s.failed)
            Debug::LogError("GlRenderer: " + error + "; nothing is drawn");
        s.failed = true;
        return;
    }
    s.failed = false;
    ++s.frame;
    s.width = w;
    s.height = h;
    // Must precede the passes, which add their counts to this object.
    s.stats = RenderStats{
        .width = w, .height = h, .sceneWidth = s.scene.width(), .sceneHeight = s.scene.height()};

    s.scene.BindForDrawing();
    const Color bg = frame.view.background;
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glClearStencil(0);
    // glClear obeys the write masks, so a mask left closed would keep old depth or stencil values.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    MarkFirstFrame(s.frame, "first frame: targets ready");
    s.fragments.Begin(GlFragmentCounter::kScene);
    s.scenePass.Draw(frame, s.scene.width(), s.scene.height(), s.meshes, s.textures, s.frame);
    s.fragments.End();
    // Taken before the UI adds its own draws, so the difference from the final count is the UI's
    // share.
    s.stats.sceneDraws = s.stats.draws;
    // The samples must be resolved before the drawing buffers are discarded, and the blit below
    // reads the resolved colour.
    s.scene.Resolve();
    s.scene.DiscardDrawingBuffers();
    MarkFirstFrame(s.frame, "first frame: 3D scene drawn");

    // Scaled up by a blit: the darkening was drawn with the scene, at its size.
    s.scene.BlitResolvedTo(s.settings.drawIntoWindow ? 0 : s.output.drawFramebuffer(), w, h);
    MarkFirstFrame(s.frame, "first frame: composed");
    s.fragments.Begin(GlFragmentCounter::kRest);
    s.ui.Draw(frame, s.textures, s.frame);
    s.fragments.End();
    MarkFirstFrame(s.frame, "first frame: UI drawn");
    // With no VAO bound, a later index buffer binding cannot alter a cached mesh.
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Checking every 60 frames with a limit of 300 frees an entry between 301 and 360 frames after
    // its last use: one last used in frame 1 survives the check at 300 and goes at 360.
    if (s.frame % 60 == 0) {
        s.meshes.Evict(s.frame, kEvictAfterFrames);
        s.textures.Evict(s.frame, kEvictAfterFrames);
    }
}

void GlRenderer::Present(int width, int height) {
    const Impl& s = *impl_;
    if (s.settings.drawIntoWindow || s.frame == 0)
        return;
    // Only the draw binding changes next, so the output stays bound as the source of the blit.
    s.output.BindResolvedForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Stretches the picture over the whole window without keeping its proportions; at equal sizes
    // nearest filtering copies the pixels exactly.
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      (width == s.width && height == s.height) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<Texture> GlRenderer::ReadPixels() const {
    const Impl& s = *impl_;
    if (s.frame == 0)
        return nullptr;
    auto image = std::make_shared<Texture>("Screenshot", s.width, s.height);
    std::vector<uint8_t> rows(static_cast<size_t>(s.width) * s.height * 4);
    if (s.settings.drawIntoWindow) {
        // The window's picture exists only in the back buffer until the swap, so that is the
        // buffer selected for reading.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
    } else {
        s.output.BindResolvedForReading();
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL reads bottom row first; textures keep the top row first. The picture is opaque even
    // where blending left the framebuffer's alpha below one.
    const size_t stride = static_cast<size_t>(s.width) * 4;
    // Starts at the first pixel's alpha byte and steps over one pixel of four bytes at a time.
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    // With a height of 4, GL row 0 is written to texture row 3 and GL row 3 to row 0.
    for (int y = 0; y < s.height; ++y)
        image->WriteBlock(0, s.height - 1 - y, s.width, 1, rows.data() + y * stride);
    return image;
}

// The fragment counts are fetched here, not in Render, so only callers that ask for the stats may
// have to wait for them.
const RenderStats& GlRenderer::stats() {
    impl_->fragments.Read(impl_->stats);
    return impl_->stats;
}

// Counts frames actually drawn; those given up for lack of targets are left out.
int GlRenderer::framesRendered() const {
    return static_cast<int>(impl_->frame);
}

int GlRenderer::BuildEveryProgram() {
    return impl_->scenePass.BuildEveryVariant();
}

const UiGeometry& GlRenderer::uiGeometry() const {
    return impl_->ui.geometry();
}

const GlRenderer::Settings& GlRenderer::settings() const {
    return impl_->settings;
}

std::string GlRenderer::description() const {
    return GlText(GL_VERSION) + ", " + GlText(GL_RENDERER);
}

}  // namespace hh
