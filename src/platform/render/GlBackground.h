#pragma once
// Internal to the render module (includes GL): the background where no mesh was drawn, its
// corners darkened as every scene program darkens its own pixels. Inside an ellipse nothing
// darkens, so only the ring between it and the screen's edge is drawn (BackgroundRing's
// bands), on the far plane after the opaque meshes.
//
// A band no pixel of the clear colour showed through in its last drawing (a room that fills the
// screen, the road under a race) is left out: occlusion queries tell, read a frame later without
// waiting. Neighbouring bands that show it are drawn together (one draw, one query), and in turn
// a band at an end of such a run alone, so one that stopped showing it leaves the run. The
// left-out bands are probed every frame instead, a point every few pixels with colour writes
// off, so a band where the background comes into view is drawn from the next frame on; after a
// camera cut or a new projection every band is drawn, each alone.

#include <epoxy/gl.h>

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/BackgroundRing.h"
#include "platform/render/GlProgram.h"

namespace hh {

class GlFragmentCounter;
struct RenderFrame;
struct RenderStats;

class GlBackground {
public:
    static constexpr int kBands = BackgroundRing::kBands;

    GlBackground(RenderStats& stats, GlFragmentCounter& fragments);
    ~GlBackground();
    GlBackground(const GlBackground&) = delete;
    GlBackground& operator=(const GlBackground&) = delete;

    bool Build(std::string& error);
    // vignette: the scene programs' uVignette (see GlShaders' darkening); strength > 0; the
    // framebuffer's size in pixels.
    // The whole ring, nothing tested (a frame without a 3D camera draws no mesh).
    void DrawWhole(const RenderFrame& frame, glm::vec4 vignette, float strength, int width,
                   int height);
    // After the opaque meshes, with depth testing on: the bands that may show the clear colour.
    void DrawBehindMeshes(const RenderFrame& frame, glm::vec4 vignette, float strength, int width,
                          int height);

private:
    void Prepare(const RenderFrame& frame, glm::vec4 vignette, float strength, int width,
                 int height);
    void Draw(GLenum mode, BackgroundRing::Range range);
    // Draws the bands (neighbours) with one occlusion query.
    void DrawAsked(unsigned bands);
    // The band to draw alone this frame: in turn, one at an end of a run of the set; 0 if none.
    unsigned NextInspected(unsigned bands);
    void Probe(unsigned bands);
    // Reads what the last frame's queries found; a result not ready yet counts as shown.
    void ReadLastQueries();
    bool ViewJumped(const RenderFrame& frame) const;

    RenderStats& stats_;
    GlFragmentCounter& fragments_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    BackgroundRing ring_;
    glm::vec4 ringFor_{0.f};  // the size and radii ring_ was built for
    GLenum queryTarget_ = GL_ANY_SAMPLES_PASSED;
    std::array<GLuint, kBands + 1> queries_{};  // one a band, then the probe's
    // The bands each query of the last frame covered, 0 when read (the last: the probe's).
    std::array<unsigned, kBands + 1> askedBands_{};
    int inspected_ = 0;         // the band last drawn alone
    unsigned showedClear_ = 0;  // the bands whose last drawing or probe found the clear colour
    bool known_ = false;        // showedClear_ is about the current view
    glm::mat4 lastView_{1.f}, lastProjection_{1.f};
};

}  // namespace hh
