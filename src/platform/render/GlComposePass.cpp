/*
 * Draws the scene texture over the bound framebuffer with a single triangle, letting the compose
 * program sample and darken it. Build has to succeed before Draw. Draw leaves depth test, stencil
 * test, culling and blending off, so a later pass must turn on what it needs.
 */
#include "platform/render/GlComposePass.h"

#include <algorithm>

#include "platform/render/GlShaders.h"

namespace hh {

GlComposePass::~GlComposePass() {
    if (emptyVao_ != 0)
        glDeleteVertexArrays(1, &emptyVao_);
}

bool GlComposePass::Build(std::string& error) {
    glGenVertexArrays(1, &emptyVao_);
    return program_.Build("compose", GlShaders::kComposeVertex, GlShaders::kComposeFragment, error);
}

void GlComposePass::Draw(GLuint sceneTexture, int width, int height, float vignette) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use(stats_);
    program_.Set("uScene", 0);
    program_.Set("uStrength", std::max(vignette, 0.f));
    // The darkening is round on the screen whatever its shape.
    const float aspect = float(width) / float(std::max(height, 1));
    // The longer side keeps scale 1: 1920 x 1080 gives (1, 0.5625), and 1080 x 1920 gives (0.5625,
    // 1).
    program_.Set("uAspectScale", glm::vec2(std::min(aspect, 1.f), std::min(1.f / aspect, 1.f)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.draws;
    ++stats_.texturesBound;
    ++stats_.triangles;
}

}  // namespace hh
