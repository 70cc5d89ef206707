#pragma once
// Internal to the render module (includes GL): draws a frame's meshes (opaque, the background,
// outlines, then blended) into the bound framebuffer of the given size, every pixel darkened
// toward the corners as it is drawn.

#include <array>
#include <memory>
#include <string>

#include "platform/render/GlBackground.h"
#include "platform/render/GlProgram.h"

namespace hh {

class GlFragmentCounter;
class GlMeshCache;
class GlTextureCache;
class Material;
struct RenderFrame;
struct RenderItem;

class GlScenePass {
public:
    GlScenePass(RenderStats& stats, GlFragmentCounter& fragments);
    ~GlScenePass();
    // Builds the programs every frame needs; the other surface variants are built when an
    // item first needs one.
    bool Build(std::string& error);
    // Builds every surface variant not built yet, so no item waits for a program to build
    // while the game plays. Returns how many it built; a variant that fails is logged once and
    // its items are not drawn, as when it is first needed.
    int BuildEveryVariant();
    void Draw(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
              GlTextureCache& textures, long long frameIndex);

private:
    // Surface programs by variant: bit 0 lit, bit 1 emission map, bit 2 main texture, bit 3
    // fog, bits 4-5 the number of point lights.
    static constexpr int kVariants = 64;

    bool BuildVariant(int variant, std::string& error);
    // The variant's program, built now if it was not; null when it does not build (logged
    // once, then its items are skipped).
    GlProgram* Program(int variant);
    // The variant's program with this frame's uniforms; null when it does not build.
    GlProgram* Surface(int variant, const RenderFrame& frame);
    void SetFrameUniforms(GlProgram& program, int variant, const RenderFrame& frame);
    void DrawItem(const RenderFrame& frame, const RenderItem& item, GlMeshCache& meshes,
                  GlTextureCache& textures, long long frameIndex);
    void DrawOutlines(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
                      long long frameIndex);
    static void SetBlend(const Material& material);
    void SetVignette(GlProgram& program);

    RenderStats& stats_;
    std::array<std::unique_ptr<GlProgram>, kVariants> surface_;
    std::array<long long, kVariants> uniformsFrame_{};  // the frame each variant was set up for
    std::array<bool, kVariants> failed_{};
    long long frameCount_ = 0;
    GlProgram outline_;
    GlBackground background_;
    glm::vec4 vignette_{0.f};  // see GlShaders' darkening
    float vignetteStrength_ = 0.f;
    int current_ = -1;  // the surface variant in use, -1 after another program
    glm::mat4 viewProjection_{1.f};
};

}  // namespace hh
