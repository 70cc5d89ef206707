#pragma once
// RenderFrame: what one frame draws, collected by the RenderSystem as plain data and handed to
// a RenderBackend. Pointers are valid only during RenderBackend::Render.

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/ui/UiDrawList.h"

namespace hh {

class Material;
class Mesh;

// Point lights that shade one item: the strongest of those whose range reaches it.
constexpr int kMaxItemPointLights = 2;

// The camera's matrices (OpenGL conventions, see Camera.h). Without a camera only the
// background and the UI are drawn.
struct RenderView {
    bool hasCamera = false;
    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    glm::vec3 position{0.f};
    Color background{0.55f, 0.78f, 0.95f, 1.f};
};

struct RenderItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.f};
    int subMesh = 0;
    // Non-zero for renderers with an outlined material: one small id per renderer, so the
    // outline is drawn around the renderer's whole silhouette (1..255).
    int outlineGroup = 0;
    float viewDistance = 0.f;  // from the camera to the centre of the world bounds
    float farDistance = 0.f;   // from the camera to the farthest corner of the world bounds
    // Indices into RenderFrame::lights.
    std::array<uint16_t, kMaxItemPointLights> pointLights{};
    int pointLightCount = 0;
};

struct RenderLight {
    LightType type = LightType::Directional;
    glm::vec3 direction{0.f, 0.f, 1.f};  // directional: where the light travels, normalised
    glm::vec3 position{0.f};             // point
    Color color;
    float intensity = 1.f;
    float range = 10.f;
};

// The look of the scene around the lights: a sky-and-ground ambient that keeps shadowed
// sides bright, distance fog toward the fog colour and a gentle darkening of the corners.
struct RenderEnvironment {
    Color skyAmbient{0.72f, 0.78f, 0.88f, 1.f};
    Color groundAmbient{0.50f, 0.45f, 0.42f, 1.f};
    float ambientIntensity = 0.7f;
    bool fog = true;
    Color fogColor{0.78f, 0.88f, 0.96f, 1.f};
    float fogStart = 35.f;  // world units from the camera
    float fogEnd = 140.f;
    float vignette = 0.22f;  // 0: none; 1: black corners
};

struct RenderFrame {
    int width = 0, height = 0;  // pixels, from Screen
    RenderView view;
    // Opaque items first (by render queue, then nearest first), then the others by queue and
    // back to front.
    std::vector<RenderItem> items;
    std::vector<RenderLight> lights;  // directional first, then point lights, brightest first
    RenderEnvironment environment;
    UiDrawList ui;

    void Clear() {
        items.clear();
        lights.clear();
        ui.Clear();
        view = RenderView();
    }
};

}  // namespace hh
