#include "platform/render/GlFragmentCounter.h"

#include "platform/render/RenderStats.h"

namespace hh {

GlFragmentCounter::~GlFragmentCounter() {
    if (enabled()) {
        glDeleteQueries(kParts, queries_.data());
        glDeleteQueries(1, &passed_);
    }
}

bool GlFragmentCounter::Enable() {
    if (enabled())
        return true;
    const bool offered =
        epoxy_is_desktop_gl() &&
        (epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"));
    if (!offered)
        return false;
    glGenQueries(kParts, queries_.data());
    glGenQueries(1, &passed_);
    return true;
}

void GlFragmentCounter::Begin(Part part) {
    if (!enabled())
        return;
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[part]);
    if (part == kScene)
        glBeginQuery(GL_SAMPLES_PASSED, passed_);
    running_ = part;
    if (part == kRest)
        counted_ = true;
}

void GlFragmentCounter::End() {
    if (running_ < 0)
        return;
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    if (running_ == kScene)
        glEndQuery(GL_SAMPLES_PASSED);
    running_ = -1;
}

void GlFragmentCounter::Read(RenderStats& stats) {
    if (!enabled() || !counted_)
        return;
    GLuint64 counts[kParts] = {};
    for (int p = 0; p < kParts; ++p)
        glGetQueryObjectui64v(queries_[p], GL_QUERY_RESULT, &counts[p]);
    GLuint64 passed = 0;
    glGetQueryObjectui64v(passed_, GL_QUERY_RESULT, &passed);
    stats.sceneFragments = static_cast<long long>(counts[kScene]);
    stats.scenePassed = static_cast<long long>(passed);
    stats.fragments = static_cast<long long>(counts[kScene] + counts[kRest]);
}

}  // namespace hh
