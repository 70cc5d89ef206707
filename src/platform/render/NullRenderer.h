#pragma once
// NullRenderer: a backend that draws nothing and needs no graphics context. It counts what it
// was given, so tests can check what a frame would draw.

#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

namespace hh {

class NullRenderer : public RenderBackend {
public:
    void Render(const RenderFrame& frame) override;

    int framesRendered() const { return frames_; }
    // Counts of the last frame.
    int lastItemCount() const { return items_; }
    int lastLightCount() const { return lights_; }
    int lastUiItemCount() const { return uiItems_; }
    bool lastHadCamera() const { return hadCamera_; }

private:
    int frames_ = 0;
    int items_ = 0;
    int lights_ = 0;
    int uiItems_ = 0;
    bool hadCamera_ = false;
};

}  // namespace hh
