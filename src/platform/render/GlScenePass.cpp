#include "platform/render/GlScenePass.h"

// Draw order: opaque items write depth and a per-renderer stencil id; outlines then draw the
// pushed-out mesh wherever the stencil is not their own renderer's, so the border shows only
// around the silhouette; blended items follow without writing depth.

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/GlMeshCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

namespace hh {
namespace {

constexpr int kMaxDirectional = 4;
constexpr int kMaxPoint = 8;
constexpr float kOutlineReferenceHeight = 960.f;

glm::vec3 Rgb(Color c, float scale = 1.f) {
    return glm::vec3(c.r, c.g, c.b) * scale;
}

// The opaque queues draw first, with depth writes and stencil ids.
bool Opaque(const Material& m) {
    return m.renderQueue() < 3000;
}

}  // namespace

GlScenePass::~GlScenePass() {
    if (emptyVao_ != 0)
        glDeleteVertexArrays(1, &emptyVao_);
}

bool GlScenePass::Build(std::string& error) {
    glGenVertexArrays(1, &emptyVao_);
    return surface_.Build("surface", GlShaders::kSurfaceVertex, GlShaders::kSurfaceFragment,
                          error) &&
           outline_.Build("outline", GlShaders::kOutlineVertex, GlShaders::kOutlineFragment,
                          error) &&
           vignette_.Build("vignette", GlShaders::kVignetteVertex, GlShaders::kVignetteFragment,
                           error);
}

void GlScenePass::Draw(const RenderFrame& frame, GlMeshCache& meshes, GlTextureCache& textures,
                       long long frameIndex) {
    if (frame.view.hasCamera) {
        viewProjection_ = frame.view.projection * frame.view.view;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        surface_.Use();
        SetFrameUniforms(frame);
        surface_.Set("uMainTex", 0);
        surface_.Set("uEmissionMap", 1);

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
            DrawItem(frame.items[i], meshes, textures, frameIndex);
        }
        DrawOutlines(frame, meshes, frameIndex);
        surface_.Use();
        glDepthMask(GL_FALSE);
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilMask(0x00);
        glEnable(GL_BLEND);
        for (; i < frame.items.size(); ++i) {
            SetBlend(*frame.items[i].material);
            DrawItem(frame.items[i], meshes, textures, frameIndex);
        }
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    DrawVignette(frame);
}

void GlScenePass::SetFrameUniforms(const RenderFrame& frame) {
    const RenderEnvironment& env = frame.environment;
    surface_.Set("uViewProjection", viewProjection_);
    surface_.Set("uCamera", frame.view.position);
    surface_.Set("uSky", Rgb(env.skyAmbient, env.ambientIntensity));
    surface_.Set("uGround", Rgb(env.groundAmbient, env.ambientIntensity));
    surface_.Set("uFog", env.fog ? 1 : 0);
    surface_.Set("uFogColor", Rgb(env.fogColor));
    surface_.Set("uFogRange", glm::vec2(env.fogStart, std::max(env.fogEnd, env.fogStart + 0.01f)));

    glm::vec3 dirs[kMaxDirectional], dirColors[kMaxDirectional];
    glm::vec3 points[kMaxPoint], pointColors[kMaxPoint];
    float ranges[kMaxPoint];
    int nd = 0, np = 0;
    for (const RenderLight& l : frame.lights) {
        if (l.type == LightType::Directional && nd < kMaxDirectional) {
            dirs[nd] = l.direction;
            dirColors[nd++] = Rgb(l.color, l.intensity);
        } else if (l.type == LightType::Point && np < kMaxPoint) {
            points[np] = l.position;
            pointColors[np] = Rgb(l.color, l.intensity);
            ranges[np++] = std::max(l.range, 1e-3f);
        }
    }
    surface_.Set("uDirectionalCount", nd);
    surface_.Set("uPointCount", np);
    if (nd > 0) {
        glUniform3fv(surface_.Location("uDirectional"), nd, &dirs[0].x);
        glUniform3fv(surface_.Location("uDirectionalColor"), nd, &dirColors[0].x);
    }
    if (np > 0) {
        glUniform3fv(surface_.Location("uPoint"), np, &points[0].x);
        glUniform3fv(surface_.Location("uPointColor"), np, &pointColors[0].x);
        glUniform1fv(surface_.Location("uPointRange"), np, ranges);
    }
}

void GlScenePass::SetBlend(const Material& m) {
    if (m.blend() == MaterialBlend::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlScenePass::DrawItem(const RenderItem& item, GlMeshCache& meshes, GlTextureCache& textures,
                           long long frameIndex) {
    const Material& m = *item.material;
    const GlMeshCache::Entry& gpu = meshes.Get(*item.mesh, frameIndex);
    const auto range = gpu.ranges[static_cast<size_t>(item.subMesh)];
    if (range.second == 0)
        return;
    // A mirroring model matrix turns clockwise fronts into counter-clockwise ones.
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (m.doubleSided())
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glStencilFunc(GL_ALWAYS, item.outlineGroup, 0xFF);

    surface_.Set("uModel", item.model);
    surface_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    const Color c = m.color();
    surface_.Set("uColor", glm::vec4(c.r, c.g, c.b, c.a));
    surface_.Set("uEmission", Rgb(m.GetColor("_EmissionColor")));
    surface_.Set("uUnlit", m.shader() == MaterialShader::Unlit ? 1 : 0);
    surface_.Set("uMainScaleOffset", m.EffectiveScaleOffset("_MainTex"));
    surface_.Set("uEmissionScaleOffset", m.EffectiveScaleOffset("_EmissionMap"));
    textures.Bind(m.mainTexture().get(), 0, frameIndex);
    textures.Bind(m.GetTexture("_EmissionMap").get(), 1, frameIndex);

    glBindVertexArray(gpu.vao);
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(range.second), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(uint32_t)));
}

void GlScenePass::DrawOutlines(const RenderFrame& frame, GlMeshCache& meshes,
                               long long frameIndex) {
    outline_.Use();
    outline_.Set("uViewProjection", viewProjection_);
    outline_.Set("uViewport", glm::vec2(float(frame.width), float(frame.height)));
    const float scale = static_cast<float>(frame.height) / kOutlineReferenceHeight;
    glStencilMask(0x00);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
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
        const Color c = m.outlineColor();
        outline_.Set("uOutlineColor", glm::vec4(c.r, c.g, c.b, c.a));
        outline_.Set("uWidth", m.outlineWidth() * scale);
        outline_.Set("uModel", item.model);
        outline_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        glBindVertexArray(gpu.vao);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(range.second), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(uint32_t)));
    }
    glDisable(GL_BLEND);
}

void GlScenePass::DrawVignette(const RenderFrame& frame) {
    if (frame.environment.vignette <= 0.f)
        return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    vignette_.Use();
    vignette_.Set("uStrength", frame.environment.vignette);
    vignette_.Set("uAspect", float(frame.width) / float(std::max(frame.height, 1)));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
}

}  // namespace hh
