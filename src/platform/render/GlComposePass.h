#pragma once
// Internal to the render module (includes GL): the last pass over the 3D picture. It scales
// the drawn scene (which may have fewer pixels than the screen) onto the bound framebuffer and
// darkens the corners in the same pass; the UI is drawn over it afterwards at full size.

#include <string>

#include "platform/render/GlProgram.h"

namespace hh {

class GlComposePass {
public:
    explicit GlComposePass(RenderStats& stats) : stats_(stats) {}
    ~GlComposePass();
    bool Build(std::string& error);
    // Draws sceneTexture over the whole viewport of width x height pixels.
    void Draw(GLuint sceneTexture, int width, int height, float vignette);

private:
    RenderStats& stats_;
    GlProgram program_;
    GLuint emptyVao_ = 0;
};

}  // namespace hh
