#pragma once
// Internal to the render module (includes GL): draws the UI's geometry over the frame, with
// scissor rectangles for clipped items. Each batch runs the program of its kind (text, image
// or plain colour), so no pixel pays for the texture reads of another kind.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/UiGeometry.h"

namespace hh {

class GlTextureCache;
struct RenderFrame;

class GlUiPass {
public:
    explicit GlUiPass(RenderStats& stats) : stats_(stats) {}
    ~GlUiPass();
    bool Build(std::string& error);
    void Draw(const RenderFrame& frame, GlTextureCache& textures, long long frameIndex);

    const UiGeometry& geometry() const { return geometry_; }

private:
    enum Kind { kPlain, kImage, kText, kKinds };

    Kind KindOf(const UiGeometry::Batch& batch) const;
    // Uploads the geometry unless it is what the buffers already hold.
    void SendIfChanged();

    RenderStats& stats_;
    std::array<GlProgram, kKinds> programs_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    UiGeometry geometry_;
    std::vector<uint8_t> sentVertices_;  // what the buffers hold
    std::vector<uint32_t> sentIndices_;
};

}  // namespace hh
