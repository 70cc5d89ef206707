#pragma once
// Internal to the render module (includes GL): draws a frame's meshes (opaque, outlines,
// then blended) into the bound framebuffer of the given size.

#include <array>
#include <string>

#include "platform/render/GlProgram.h"

namespace hh {

class GlMeshCache;
class GlTextureCache;
class Material;
struct RenderFrame;
struct RenderItem;

class GlScenePass {
public:
    bool Build(std::string& error);
    void Draw(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
              GlTextureCache& textures, long long frameIndex);

private:
    // Surface programs by variant: bit 0 lit, bit 1 emission map, bit 2 main texture.
    static constexpr int kVariants = 8;

    void SetFrameUniforms(const RenderFrame& frame);
    void DrawItem(const RenderFrame& frame, const RenderItem& item, GlMeshCache& meshes,
                  GlTextureCache& textures, long long frameIndex);
    void DrawOutlines(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
                      long long frameIndex);
    static void SetBlend(const Material& material);

    std::array<GlProgram, kVariants> surface_;
    GlProgram outline_;
    int current_ = -1;  // the surface variant in use, -1 after another program
    glm::mat4 viewProjection_{1.f};
};

}  // namespace hh
