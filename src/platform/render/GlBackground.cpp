#include "platform/render/GlBackground.h"

#include <bit>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/GlFragmentCounter.h"
#include "platform/render/GlShaders.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace hh {
namespace {

constexpr float kVignetteStart = 0.55f;  // the shaders' smoothstep(0.55, ...)
constexpr unsigned kEveryBand = (1u << GlBackground::kBands) - 1;
constexpr int kProbeQuery = GlBackground::kBands;
// A camera that moved or turned more than this in one frame was cut to, not followed.
constexpr float kCutDistance = 0.5f;
const float kCutCosine = std::cos(glm::radians(3.f));

glm::vec3 Forward(const glm::mat4& view) {
    return -glm::vec3(view[0][2], view[1][2], view[2][2]);
}

glm::vec3 Eye(const glm::mat4& view) {
    return -glm::transpose(glm::mat3(view)) * glm::vec3(view[3]);
}

bool ProjectionChanged(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const float scale = std::max(std::abs(a[c][r]), 1.f);
            if (std::abs(a[c][r] - b[c][r]) > 0.01f * scale)
                return true;
        }
    }
    return false;
}

bool Has(unsigned set, int bit) {
    return (set >> bit) & 1u;
}

// Calls f with each run of neighbouring bands of the set, as a set, top band first.
template <typename F>
void ForEachRun(unsigned bands, F f) {
    while (bands != 0) {
        unsigned run = 0;
        for (unsigned bit = bands & -bands; (bands & bit) != 0; bit <<= 1)
            run |= bit;
        f(run);
        bands &= ~run;
    }
}

}  // namespace

GlBackground::GlBackground(RenderStats& stats, GlFragmentCounter& fragments)
    : stats_(stats), fragments_(fragments) {}

GlBackground::~GlBackground() {
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
    }
}

bool GlBackground::Build(std::string& error) {
    if (!program_.Build("background", GlShaders::kBackgroundVertex, GlShaders::kBackgroundFragment,
                        error))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    glGenQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
    // OpenGL ES 3.0 only answers whether any sample passed; desktop GL counts them, which the
    // fragment counter adds to the scene's.
    queryTarget_ = epoxy_is_desktop_gl() ? GL_SAMPLES_PASSED : GL_ANY_SAMPLES_PASSED;
    return true;
}

void GlBackground::DrawWhole(const RenderFrame& frame, glm::vec4 vignette, float strength,
                             int width, int height) {
    Prepare(frame, vignette, strength, width, height);
    Draw(GL_TRIANGLES, {0, ring_.trianglesEnd});
    known_ = false;
}

void GlBackground::DrawBehindMeshes(const RenderFrame& frame, glm::vec4 vignette, float strength,
                                    int width, int height) {
    ReadLastQueries();
    if (ViewJumped(frame))
        known_ = false;
    lastView_ = frame.view.view;
    lastProjection_ = frame.view.projection;

    Prepare(frame, vignette, strength, width, height);
    fragments_.PausePassed();  // occlusion queries cannot nest
    const unsigned draw = known_ ? showedClear_ : kEveryBand;
    if (!known_) {
        // Each band on its own, to learn which show the background.
        for (int b = 0; b < kBands; ++b)
            DrawAsked(1u << b);
    } else {
        // Neighbouring bands in one draw; one band at an end of a run on its own, in turn, so
        // a band that stopped showing the background leaves the run.
        const unsigned alone = NextInspected(draw);
        if (alone != 0)
            DrawAsked(alone);
        ForEachRun(draw & ~alone, [&](unsigned run) { DrawAsked(run); });
    }
    Probe(kEveryBand & ~draw);
    fragments_.ResumePassed();
    known_ = true;
}

unsigned GlBackground::NextInspected(unsigned bands) {
    unsigned ends = 0;
    ForEachRun(bands, [&](unsigned run) { ends |= (run & -run) | std::bit_floor(run); });
    if (ends == 0)
        return 0;
    for (int k = 1; k <= kBands; ++k) {
        const int b = (inspected_ + k) % kBands;
        if (Has(ends, b)) {
            inspected_ = b;
            return 1u << b;
        }
    }
    return 0;
}

void GlBackground::DrawAsked(unsigned bands) {
    // The query of the run's first band.
    const int q = std::countr_zero(bands);
    glBeginQuery(queryTarget_, queries_[static_cast<size_t>(q)]);
    const int last = std::bit_width(bands) - 1;
    const BackgroundRing::Range from = ring_.triangles[static_cast<size_t>(q)];
    const BackgroundRing::Range to = ring_.triangles[static_cast<size_t>(last)];
    Draw(GL_TRIANGLES, {from.first, to.first + to.count - from.first});
    glEndQuery(queryTarget_);
    fragments_.AddPassedOf(queries_[static_cast<size_t>(q)]);
    askedBands_[static_cast<size_t>(q)] = bands;
}

void GlBackground::Prepare(const RenderFrame& frame, glm::vec4 vignette, float strength, int width,
                           int height) {
    // Where the darkening starts: the radius kVignetteStart after the aspect scale.
    const glm::vec2 inner = kVignetteStart / glm::vec2(vignette.z, vignette.w);
    const glm::vec4 key(static_cast<float>(width), static_cast<float>(height), inner);
    glBindVertexArray(vao_);
    if (key != ringFor_) {
        ring_ = BackgroundRing::Build(width, height, inner);
        ringFor_ = key;
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto bytes = static_cast<GLsizeiptr>(ring_.vertices.size() * sizeof(glm::vec2));
        glBufferData(GL_ARRAY_BUFFER, bytes, ring_.vertices.data(), GL_STATIC_DRAW);
        stats_.bufferBytes += bytes;
        known_ = false;
    }
    program_.Use(stats_);
    program_.Set("uVignette", vignette);
    program_.Set("uVignetteStrength", strength);
    const Color bg = frame.view.background;
    program_.Set("uBackground", glm::vec3(bg.r, bg.g, bg.b));
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glDisable(GL_CULL_FACE);
}

void GlBackground::Draw(GLenum mode, BackgroundRing::Range range) {
    if (range.count == 0)
        return;
    glDrawArrays(mode, range.first, range.count);
    ++stats_.draws;
    if (mode == GL_TRIANGLES)
        stats_.triangles += range.count / 3;
}

void GlBackground::Probe(unsigned bands) {
    if (bands == 0)
        return;
    // Points only tell whether the clear colour is still there: nothing is written.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glStencilMask(0x00);
    glBeginQuery(queryTarget_, queries_[kProbeQuery]);
    // Neighbouring bands' points lie next to each other in the buffer: one draw for each run.
    ForEachRun(bands, [&](unsigned run) {
        const BackgroundRing::Range from = ring_.probes[static_cast<size_t>(std::countr_zero(run))];
        const BackgroundRing::Range to = ring_.probes[static_cast<size_t>(std::bit_width(run) - 1)];
        Draw(GL_POINTS, {from.first, to.first + to.count - from.first});
    });
    glEndQuery(queryTarget_);
    fragments_.AddPassedOf(queries_[kProbeQuery]);
    askedBands_[kProbeQuery] = bands;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
}

void GlBackground::ReadLastQueries() {
    for (size_t q = 0; q < queries_.size(); ++q) {
        const unsigned bands = askedBands_[q];
        if (bands == 0)
            continue;
        askedBands_[q] = 0;
        GLuint ready = 0;
        glGetQueryObjectuiv(queries_[q], GL_QUERY_RESULT_AVAILABLE, &ready);
        GLuint passed = 1;
        if (ready)
            glGetQueryObjectuiv(queries_[q], GL_QUERY_RESULT, &passed);
        // Bands drawn or probed together: if any showed the background, all are drawn (a run
        // learns which through its ends drawn alone).
        if (passed != 0)
            showedClear_ |= bands;
        else
            showedClear_ &= ~bands;
    }
}

bool GlBackground::ViewJumped(const RenderFrame& frame) const {
    const glm::mat4& view = frame.view.view;
    return glm::length(Eye(view) - Eye(lastView_)) > kCutDistance ||
           glm::dot(Forward(view), Forward(lastView_)) < kCutCosine ||
           ProjectionChanged(frame.view.projection, lastProjection_);
}

}  // namespace hh
