/*
 * Adds up the frames over its lifetime and overwrites the other figures on each call, keeping no
 * pointers into the frame.
 */
#include "platform/render/NullRenderer.h"

namespace hh {

void NullRenderer::Render(const RenderFrame& frame) {
    ++frames_;
    items_ = static_cast<int>(frame.items.size());
    lights_ = static_cast<int>(frame.lights.size());
    uiItems_ = static_cast<int>(frame.ui.items.size());
    hadCamera_ = frame.view.hasCamera;
}

}  // namespace hh
