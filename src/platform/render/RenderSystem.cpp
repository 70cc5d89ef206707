#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/screen/Screen.h"

namespace hh {
namespace {

constexpr int kOpaqueQueueEnd = 3000;

bool DrawsBefore(const RenderItem& a, const RenderItem& b) {
    const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
    const bool opaqueA = qa < kOpaqueQueueEnd, opaqueB = qb < kOpaqueQueueEnd;
    if (opaqueA != opaqueB)
        return opaqueA;
    if (qa != qb)
        return qa < qb;
    if (opaqueA)  // fewer state changes; depth testing sorts the pixels out
        return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
    return a.viewDistance > b.viewDistance;
}

float Brightness(const Light& l) {
    const Color c = l.color();
    return (c.r + c.g + c.b) * l.intensity();
}

}  // namespace

void RenderSystem::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Draw || backend_ == nullptr)
        return;
    Collect(scene, frame_);
    backend_->Render(frame_);
}

void RenderSystem::Collect(Scene& scene, RenderFrame& out) {
    out.Clear();
    out.width = Screen::width();
    out.height = Screen::height();
    out.environment = environment_;
    CollectView(scene, out);
    if (out.view.hasCamera) {
        CollectItems(out);
        CollectLights(out);
    }
    if (uiBuilder_)
        uiBuilder_(scene, out.ui);
}

void RenderSystem::CollectView(Scene& scene, RenderFrame& out) const {
    const CameraSystem* cameras = scene.FindSystem<CameraSystem>();
    const Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera)
        return;
    out.view.hasCamera = true;
    out.view.view = camera->viewMatrix();
    out.view.projection = camera->projectionMatrix();
    out.view.position = camera->transform().position();
    out.view.background = camera->backgroundColor();
}

void RenderSystem::CollectItems(RenderFrame& out) {
    int nextGroup = 1;
    for (Renderer* renderer : renderers_) {
        if (!renderer->isActiveAndEnabled())
            continue;
        glm::mat4 model(1.f);
        const Mesh* mesh = renderer->PrepareDraw(model);
        if (!mesh || mesh->subMeshCount() == 0)
            continue;
        const auto& materials = renderer->sharedMaterials();
        const int drawCount = static_cast<int>(materials.size());
        const bool outlined = std::any_of(materials.begin(), materials.end(),
                                          [](const auto& m) { return m && m->hasOutline(); });
        const int group = outlined ? nextGroup : 0;
        if (outlined)
            nextGroup = nextGroup % 255 + 1;
        const float distance =
            glm::length(mesh->bounds().Transformed(model).center - out.view.position);
        // One item per sub-mesh; extra materials draw the last sub-mesh again, missing ones
        // reuse the last material.
        const int count = std::max(drawCount, mesh->subMeshCount());
        for (int i = 0; i < count && drawCount > 0; ++i) {
            const Material* material =
                materials[static_cast<size_t>(std::min(i, drawCount - 1))].get();
            if (!material)
                continue;
            RenderItem item;
            item.mesh = mesh;
            item.material = material;
            item.model = model;
            item.subMesh = std::min(i, mesh->subMeshCount() - 1);
            item.outlineGroup = group;
            item.viewDistance = distance;
            out.items.push_back(item);
        }
    }
    std::stable_sort(out.items.begin(), out.items.end(), DrawsBefore);
}

void RenderSystem::CollectLights(RenderFrame& out) {
    std::vector<const Light*>& active = lightScratch_;
    active.clear();
    for (const Light* light : lights_) {
        if (light->isActiveAndEnabled() && light->intensity() > 0.f)
            active.push_back(light);
    }
    std::stable_sort(active.begin(), active.end(), [](const Light* a, const Light* b) {
        if (a->type() != b->type())
            return a->type() == LightType::Directional;
        return Brightness(*a) > Brightness(*b);
    });
    for (const Light* light : active) {
        RenderLight l;
        l.type = light->type();
        l.direction = glm::normalize(light->transform().forward());
        l.position = light->transform().position();
        l.color = light->color();
        l.intensity = light->intensity();
        l.range = light->range();
        out.lights.push_back(l);
    }
}

void RenderSystem::Add(Renderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end())
        renderers_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}

void RenderSystem::Add(Light& light) {
    if (std::find(lights_.begin(), lights_.end(), &light) == lights_.end())
        lights_.push_back(&light);
}

void RenderSystem::Remove(Light& light) {
    std::erase(lights_, &light);
}

void RenderSystem::OnComponentDestroyed(Component& component) {
    if (auto* r = dynamic_cast<Renderer*>(&component))
        Remove(*r);
    if (auto* l = dynamic_cast<Light*>(&component))
        Remove(*l);
}

}  // namespace hh
