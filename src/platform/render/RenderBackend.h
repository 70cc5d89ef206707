#pragma once
// RenderBackend: what draws a RenderFrame. GlRenderer draws with OpenGL; NullRenderer draws
// nothing and keeps counts, for headless runs and tests.

namespace hh {

struct RenderFrame;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the frame; called once per frame from the scene's draw phase.
    virtual void Render(const RenderFrame& frame) = 0;
};

}  // namespace hh
