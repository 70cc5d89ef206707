#pragma once
// Internal to the render module (includes GL): counts the fragment shader runs of the 3D
// scene and of the rest of the frame with pipeline-statistics queries, where the driver has
// them (desktop OpenGL 4.6 or ARB_pipeline_statistics_query; OpenGL ES has none), and the
// scene's fragments that passed the depth test (an occlusion query). The counts are read when
// asked for, which waits for the GPU to finish the frame.

#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace hh {

struct RenderStats;

class GlFragmentCounter {
public:
    enum Part { kScene, kRest, kParts };

    GlFragmentCounter() = default;
    ~GlFragmentCounter();
    GlFragmentCounter(const GlFragmentCounter&) = delete;
    GlFragmentCounter& operator=(const GlFragmentCounter&) = delete;

    // Turns counting on where the driver can; false where it cannot.
    bool Enable();
    bool enabled() const { return queries_[0] != 0; }
    void Begin(Part part);
    void End();
    // Occlusion queries cannot nest: the scene's count of passing fragments stops while another
    // query runs, and the other query's count is added to it.
    void PausePassed();
    void ResumePassed();
    void AddPassedOf(GLuint query);
    // Writes the last counted frame's fragments into stats (nothing when not enabled).
    void Read(RenderStats& stats);

private:
    std::array<GLuint, kParts> queries_{};
    // Samples that passed depth and stencil, the scene's: before and after a pause.
    std::array<GLuint, 2> passed_{};
    int passedRunning_ = -1;           // the one counting, -1 when none
    bool resumed_ = false;             // the second one counted this frame
    std::vector<GLuint> addedPassed_;  // other queries whose counts are the scene's too
    bool counted_ = false;             // both queries have run since the last Read
    int running_ = -1;                 // the part being counted
};

}  // namespace hh
