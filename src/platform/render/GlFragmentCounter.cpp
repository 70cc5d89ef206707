/*
 * Counts fragment shader runs for two parts of a frame, and the samples that pass in the scene
 * part. Begin and End bracket one part at a time, scene first, since starting the rest marks the
 * counts as readable. Inside the scene part, PausePassed and ResumePassed make room for other
 * occlusion queries, whose names AddPassedOf collects until Read sums them.
 */
#include "platform/render/GlFragmentCounter.h"

#include "platform/render/RenderStats.h"

namespace hh {
namespace {

GLuint64 Result(GLuint query) {
    GLuint64 count = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &count);
    return count;
}

}  // namespace

GlFragmentCounter::~GlFragmentCounter() {
    if (enabled()) {
        glDeleteQueries(kParts, queries_.data());
        glDeleteQueries(static_cast<GLsizei>(passed_.size()), passed_.data());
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
    glGenQueries(static_cast<GLsizei>(passed_.size()), passed_.data());
    return true;
}

void GlFragmentCounter::Begin(Part part) {
    if (!enabled())
        return;
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[part]);
    // A new scene forgets last frame's pause and borrowed queries. The two queries may overlap
    // because their targets differ.
    if (part == kScene) {
        resumed_ = false;
        addedPassed_.clear();
        glBeginQuery(GL_SAMPLES_PASSED, passed_[0]);
        passedRunning_ = 0;
    }
    running_ = part;
    if (part == kRest)
        counted_ = true;
}

void GlFragmentCounter::End() {
    if (running_ < 0)
        return;
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    PausePassed();
    running_ = -1;
}

void GlFragmentCounter::PausePassed() {
    if (passedRunning_ < 0)
        return;
    glEndQuery(GL_SAMPLES_PASSED);
    passedRunning_ = -1;
}

void GlFragmentCounter::ResumePassed() {
    // Only one pause per scene is resumed: beginning passed_[1] again would discard its first
    // count.
    if (running_ != kScene || passedRunning_ >= 0 || resumed_)
        return;
    glBeginQuery(GL_SAMPLES_PASSED, passed_[1]);
    passedRunning_ = 1;
    resumed_ = true;
}

void GlFragmentCounter::AddPassedOf(GLuint query) {
    if (running_ == kScene)
        addedPassed_.push_back(query);
}

void GlFragmentCounter::Read(RenderStats& stats) {
    if (!enabled() || !counted_)
        return;
    // Each Result call waits for the GPU. With 1000 samples before the pause, 200 after it and 50
    // from a borrowed query, passed is 1250.
    GLuint64 passed = Result(passed_[0]) + (resumed_ ? Result(passed_[1]) : 0);
    for (GLuint query : addedPassed_)
        passed += Result(query);
    const GLuint64 scene = Result(queries_[kScene]);
    stats.sceneFragments = static_cast<long long>(scene);
    stats.scenePassed = static_cast<long long>(passed);
    stats.fragments = static_cast<long long>(scene + Result(queries_[kRest]));
}

}  // namespace hh
