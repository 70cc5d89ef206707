#pragma once
// Internal to the render module (includes GL): draws a frame's meshes (opaque, outlines,
// then blended) and the corner darkening into the bound framebuffer.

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
    ~GlScenePass();
    bool Build(std::string& error);
    void Draw(const RenderFrame& frame, GlMeshCache& meshes, GlTextureCache& textures,
              long long frameIndex);

private:
    void SetFrameUniforms(const RenderFrame& frame);
    void DrawItem(const RenderItem& item, GlMeshCache& meshes, GlTextureCache& textures,
                  long long frameIndex);
    void DrawOutlines(const RenderFrame& frame, GlMeshCache& meshes, long long frameIndex);
    void DrawVignette(const RenderFrame& frame);
    static void SetBlend(const Material& material);

    GlProgram surface_;
    GlProgram outline_;
    GlProgram vignette_;
    GLuint emptyVao_ = 0;
    glm::mat4 viewProjection_{1.f};
};

}  // namespace hh
