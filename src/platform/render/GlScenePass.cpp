#include "platform/render/GlScenePass.h"

// Draw order: opaque items (nearest first, so hidden pixels fail the depth test before their
// shading runs) write depth and a per-renderer stencil id; the background, darkened toward
// the corners, fills what they left (on the far plane, so only there); outlines then draw the
// pushed-out mesh wherever the stencil is not their own renderer's, so the border shows only around
// the silhouette; blended items follow without writing depth.
//
// Lighting: the brightest directional light and the sky-and-ground ambient light every lit
// pixel; each item brings the few point lights the render system chose for it.
//
// Surface programs: one variant per combination an item needs (lit or not, emission map,
// main texture, fog, number of point lights), built the first time an item needs it; a
// variant gets the frame's uniforms when it is first used in a frame.

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/GlCalls.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

namespace hh {
namespace {

constexpr float kOutlineReferenceHeight = 960.f;
constexpr float kFogStrength = 0.85f;
constexpr int kLitBit = 1;
constexpr int kEmissionMapBit = 2;
constexpr int kMainTextureBit = 4;
constexpr int kFogBit = 8;
constexpr int kPointShift = 4;  // two bits: the lit item's point lights, 0 to 2
static_assert(kMaxItemPointLights < 4, "the point-light count has two bits");
// Built with the pass, so a fault in any part of the source shows at once.
constexpr int kEveryPart =
    kLitBit | kEmissionMapBit | kMainTextureBit | kFogBit | (kMaxItemPointLights << kPointShift);

glm::vec3 Rgb(Color c, float scale = 1.f) {
    return glm::vec3(c.r, c.g, c.b) * scale;
}

// A mirroring model matrix turns clockwise fronts into counter-clockwise ones.
void SetFrontFace(const RenderItem& item) {
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.f ? GL_CCW : GL_CW);
}

// The opaque queues draw first, with depth writes and stencil ids.
bool Opaque(const Material& m) {
    return m.renderQueue() < 3000;
}

int VariantOf(const RenderItem& item, const RenderEnvironment& env) {
    const Material& m = *item.material;
    int v = (m.GetTexture("_EmissionMap") ? kEmissionMapBit : 0) |
            (m.mainTexture() ? kMainTextureBit : 0);
    if (m.shader() != MaterialShader::Unlit)
        v |= kLitBit | (item.pointLightCount << kPointShift);
    // Nearer than the fog's start the fog adds nothing.
    if (env.fog && item.farDistance > env.fogStart)
        v |= kFogBit;
    return v;
}

std::string Defines(int variant) {
    std::string defines;
    if (variant & kLitBit)
        defines += "#define LIT 1\n";
    if (variant & kEmissionMapBit)
        defines += "#define EMISSION_MAP 1\n";
    if (variant & kMainTextureBit)
        defines += "#define MAIN_TEXTURE 1\n";
    if (variant & kFogBit)
        defines += "#define FOG 1\n";
    if (variant & kLitBit)
        defines += "#define POINT_LIGHTS " + std::to_string(variant >> kPointShift) + "\n";
    return defines;
}

}  // namespace

GlScenePass::GlScenePass(RenderStats& stats, GlFragmentCounter& fragments)
    : stats_(stats), background_(stats, fragments) {}

GlScenePass::~GlScenePass() = default;

bool GlScenePass::Build(std::string& error) {
    for (int v : {0, kLitBit, kEveryPart}) {
        if (!BuildVariant(v, error))
            return false;
    }
    return outline_.Build("outline", GlShaders::kOutlineVertex, GlShaders::kOutlineFragment,
                          error) &&
           background_.Build(error);
}

int GlScenePass::BuildEveryVariant() {
    int built = 0;
    for (int v = 0; v <= kEveryPart; ++v) {
        const int pointLights = v >> kPointShift;
        if (pointLights > kMaxItemPointLights || ((v & kLitBit) == 0 && pointLights > 0))
            continue;  // no item asks for these
        const bool had = surface_[static_cast<size_t>(v)] != nullptr;
        if (Program(v) != nullptr && !had)
            ++built;
    }
    return built;
}

bool GlScenePass::BuildVariant(int variant, std::string& error) {
    auto program = std::make_unique<GlProgram>();
    if (!program->Build("surface", GlShaders::kSurfaceVertex, GlShaders::kSurfaceFragment, error,
                        Defines(variant)))
        return false;
    surface_[static_cast<size_t>(variant)] = std::move(program);
    return true;
}

GlProgram* GlScenePass::Program(int variant) {
    const auto at = static_cast<size_t>(variant);
    if (!surface_[at] && !failed_[at]) {
        std::string error;
        if (!BuildVariant(variant, error)) {
            Debug::LogError("GlScenePass: " + error + "; its items are not drawn");
            failed_[at] = true;
        }
    }
    return surface_[at].get();
}

GlProgram* GlScenePass::Surface(int variant, const RenderFrame& frame) {
    const auto at = static_cast<size_t>(variant);
    GlProgram* p = Program(variant);
    if (p == nullptr)
        return nullptr;
    if (uniformsFrame_[at] != frameCount_) {
        SetFrameUniforms(*p, variant, frame);
        uniformsFrame_[at] = frameCount_;
    }
    return p;
}

void GlScenePass::Draw(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
                       GlTextureCache& textures, long long frameIndex) {
    // The darkening is round on the screen whatever its shape.
    const float aspect = float(width) / float(std::max(height, 1));
    vignette_ = glm::vec4(2.f / float(std::max(width, 1)), 2.f / float(std::max(height, 1)),
                          std::min(aspect, 1.f), std::min(1.f / aspect, 1.f));
    vignetteStrength_ = std::max(frame.environment.vignette, 0.f);
    if (!frame.view.hasCamera) {
        // Without a darkening the clear colour is the background already.
        if (vignetteStrength_ > 0.f)
            background_.DrawWhole(frame, vignette_, vignetteStrength_, width, height);
        return;
    }
    viewProjection_ = frame.view.projection * frame.view.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    ++frameCount_;
    current_ = -1;
    textures.ForgetBindings();

    // Opaque, then outlines, then everything blended (the list is in that order).
    size_t i = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (; i < frame.items.size() && Opaque(*frame.items[i].material); ++i) {
        const Material& m = *frame.items[i].material;
        if (m.blend() == MaterialBlend::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            SetBlend(m);
        }
        DrawItem(frame, frame.items[i], meshes, textures, frameIndex);
    }
    glDisable(GL_BLEND);
    if (vignetteStrength_ > 0.f) {
        background_.DrawBehindMeshes(frame, vignette_, vignetteStrength_, width, height);
        current_ = -1;
    }
    DrawOutlines(frame, width, height, meshes, frameIndex);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilMask(0x00);
    glEnable(GL_BLEND);
    for (; i < frame.items.size(); ++i) {
        SetBlend(*frame.items[i].material);
        DrawItem(frame, frame.items[i], meshes, textures, frameIndex);
    }
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void GlScenePass::SetVignette(GlProgram& p) {
    p.Set("uVignette", vignette_);
    p.Set("uVignetteStrength", vignetteStrength_);
}

void GlScenePass::SetFrameUniforms(GlProgram& p, int variant, const RenderFrame& frame) {
    const RenderEnvironment& env = frame.environment;
    const RenderLight* sun = nullptr;
    for (const RenderLight& l : frame.lights) {
        if (l.type == LightType::Directional) {
            sun = &l;  // the list has the brightest first
            break;
        }
    }
    const float fogSpan = std::max(env.fogEnd - env.fogStart, 0.01f);
    p.Use(stats_);
    current_ = variant;
    p.Set("uViewProjection", viewProjection_);
    p.Set("uCamera", frame.view.position);
    p.Set("uFogColor", Rgb(env.fogColor));
    p.Set("uFog", glm::vec3(env.fogStart, 1.f / fogSpan, env.fog ? kFogStrength : 0.f));
    p.Set("uMainTex", 0);
    p.Set("uEmissionMap", 1);
    SetVignette(p);
    if ((variant & kLitBit) == 0)
        return;
    p.Set("uSky", Rgb(env.skyAmbient, env.ambientIntensity));
    p.Set("uGround", Rgb(env.groundAmbient, env.ambientIntensity));
    p.Set("uSunDirection", sun ? -sun->direction : glm::vec3(0.f, 1.f, 0.f));
    p.Set("uSunColor", sun ? Rgb(sun->color, sun->intensity) : glm::vec3(0.f));
}

void GlScenePass::SetBlend(const Material& m) {
    if (m.blend() == MaterialBlend::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlScenePass::DrawItem(const RenderFrame& frame, const RenderItem& item, GlMeshCache& meshes,
                           GlTextureCache& textures, long long frameIndex) {
    const Material& m = *item.material;
    const GlMeshCache::Entry& gpu = meshes.Get(*item.mesh, frameIndex);
    const auto range = gpu.ranges[static_cast<size_t>(item.subMesh)];
    if (range.second == 0)
        return;
    SetFrontFace(item);
    if (m.doubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glStencilFunc(GL_ALWAYS, item.outlineGroup, 0xFF);

    const int variant = VariantOf(item, frame.environment);
    GlProgram* program = Surface(variant, frame);
    if (!program)
        return;
    GlProgram& p = *program;
    if (variant != current_) {
        p.Use(stats_);
        current_ = variant;
    }
    p.Set("uModel", item.model);
    p.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    const Color c = m.color();
    p.Set("uColor", glm::vec4(c.r, c.g, c.b, c.a));
    p.Set("uEmission", Rgb(m.GetColor("_EmissionColor")));
    const Color overlay = m.GetColor("_OverlayColor");
    p.Set("uOverlay", glm::vec4(overlay.r, overlay.g, overlay.b, overlay.a));
    p.Set("uMainScaleOffset", m.EffectiveScaleOffset("_MainTex"));
    p.Set("uEmissionScaleOffset", m.EffectiveScaleOffset("_EmissionMap"));
    if (variant & kLitBit) {
        glm::vec3 points[kMaxItemPointLights], colors[kMaxItemPointLights];
        float inverseRange2[kMaxItemPointLights];
        int n = 0;
        for (; n < item.pointLightCount; ++n) {
            const RenderLight& l = frame.lights[item.pointLights[static_cast<size_t>(n)]];
            const float range = std::max(l.range, 1e-3f);
            points[n] = l.position;
            colors[n] = Rgb(l.color, l.intensity);
            inverseRange2[n] = 1.f / (range * range);
        }
        if (n > 0) {
            glUniform3fv(p.Location("uPoint"), n, &points[0].x);
            glUniform3fv(p.Location("uPointColor"), n, &colors[0].x);
            glUniform1fv(p.Location("uPointInverseRange2"), n, inverseRange2);
        }
    }
    if (variant & kMainTextureBit)
        textures.Bind(m.mainTexture().get(), 0, frameIndex);
    if (variant & kEmissionMapBit)
        textures.Bind(m.GetTexture("_EmissionMap").get(), 1, frameIndex);

    glBindVertexArray(gpu.vao);
    GlCalls::DrawTriangles(stats_, range.first, range.second);
}

void GlScenePass::DrawOutlines(const RenderFrame& frame, int width, int height, GlMeshCache& meshes,
                               long long frameIndex) {
    outline_.Use(stats_);
    current_ = -1;
    outline_.Set("uViewProjection", viewProjection_);
    outline_.Set("uViewport", glm::vec2(float(width), float(height)));
    SetVignette(outline_);
    const float scale = static_cast<float>(height) / kOutlineReferenceHeight;
    glStencilMask(0x00);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const RenderItem& item : frame.items) {
        const Material& m = *item.material;
        if (item.outlineGroup == 0 || !m.hasOutline() || !Opaque(m))
            continue;
        const GlMeshCache::Entry& gpu = meshes.Get(*item.mesh, frameIndex);
        const auto range = gpu.ranges[static_cast<size_t>(item.subMesh)];
        if (range.second == 0)
            continue;
        glStencilFunc(GL_NOTEQUAL, item.outlineGroup, 0xFF);
        SetFrontFace(item);
        const Color c = m.outlineColor();
        outline_.Set("uOutlineColor", glm::vec4(c.r, c.g, c.b, c.a));
        outline_.Set("uWidth", m.outlineWidth() * scale);
        outline_.Set("uModel", item.model);
        outline_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        glBindVertexArray(gpu.vao);
        GlCalls::DrawTriangles(stats_, range.first, range.second);
    }
    glDisable(GL_BLEND);
}

}  // namespace hh
