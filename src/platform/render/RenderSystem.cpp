/*
 * Builds the list of things to draw from the registered renderers and lights and passes it to the
 * backend in the Draw phase. The view is taken first, then the lights, then the items, because
 * culling needs the camera and each item refers to its point lights by their index in the frame.
 * Items that survive culling go through the static batcher and are sorted last. The UI is built
 * even when there is no camera. Renderers and lights are held as plain pointers, so they have to
 * be removed before they die.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/render/Bounds.h"
#include "platform/render/Frustum.h"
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
// Outlines reach a few pixels past their mesh: boxes just off screen are kept.
constexpr float kCullMargin = 0.03f;

// The queue outranks distance: an item in queue 2000 at distance 9 draws before one in queue 2500
// at distance 1. From kOpaqueQueueEnd on, equal queues draw farthest first, so that nearer
// surfaces blend over those behind them.
bool DrawsBefore(const RenderItem& a, const RenderItem& b) {
    const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
    const bool opaqueA = qa < kOpaqueQueueEnd, opaqueB = qb < kOpaqueQueueEnd;
    if (opaqueA != opaqueB)
        return opaqueA;
    if (qa != qb)
        return qa < qb;
    // Opaque nearest first: pixels hidden behind them fail the depth test before shading.
    if (opaqueA)
        return a.viewDistance < b.viewDistance;
    return a.viewDistance > b.viewDistance;
}

float Brightness(const Light& l) {
    const Color c = l.color();
    return (c.r + c.g + c.b) * l.intensity();
}

// How much of a point light reaches the nearest point of the box (0 when out of range).
float Reach(const RenderLight& l, const Bounds& box) {
    const glm::vec3 nearest = glm::clamp(l.position, box.min(), box.max());
    const glm::vec3 d = nearest - l.position;
    // At range 10 and distance 5 the fade is 1 - 25/100 = 0.75, squared to 0.5625 before colour
    // and intensity scale it. A light inside the box has distance 0 and full strength. The lower
    // bound on range2 avoids dividing by zero.
    const float range2 = l.range * l.range;
    const float fade = 1.f - glm::dot(d, d) / std::max(range2, 1e-6f);
    return fade <= 0.f ? 0.f : fade * fade * (l.color.r + l.color.g + l.color.b) * l.intensity;
}

// How near the box of a renderer hidden from inside the camera may come before it is hidden:
// the near clip plane and a little more.
constexpr float kInsideMargin = 0.25f;

Bounds Grown(const Bounds& box, float margin) {
    // Both sides of an axis move out by the margin, so the size grows by twice as much: 0.25 adds
    // 0.5.
    return Bounds(box.center, box.size() + glm::vec3(2.f * margin));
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
        // Lights come first because ChoosePointLights reads out.lights and firstPointLight_ while
        // the items are collected.
        CollectLights(out);
        CollectItems(out);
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
    const Frustum view(out.view.projection * out.view.view, kCullMargin);
    int nextGroup = 1;
    for (Renderer* renderer : renderers_) {
        if (!renderer->isActiveAndEnabled())
            continue;
        glm::mat4 model(1.f);
        // Runs before culling because the world box needs both the mesh and its matrix. A skinned
        // renderer therefore recomputes its vertices here even if it is then culled.
        const Mesh* mesh = renderer->PrepareDraw(model);
        if (!mesh || mesh->subMeshCount() == 0)
            continue;
        const Bounds world = mesh->bounds().Transformed(model);
        // Nothing of it can reach the screen: not sent at all.
        if (!view.Intersects(world))
            continue;
        // A camera passing through it would fill the screen with its inside.
        if (renderer->hiddenWhenCameraInside() &&
            Grown(world, kInsideMargin).Contains(out.view.position))
            continue;
        const auto& materials = renderer->sharedMaterials();
        const int drawCount = static_cast<int>(materials.size());
        const bool outlined = std::any_of(materials.begin(), materials.end(),
                                          [](const auto& m) { return m && m->hasOutline(); });
        // Outlined renderers get numbers from 1 to 255, and after 255 the count starts again at 1.
        // Group 0 means no outline, which the static batcher also relies on. All sub-meshes of a
        // renderer share its group.
        const int group = outlined ? nextGroup : 0;
        if (outlined)
            nextGroup = nextGroup % 255 + 1;
        const glm::vec3 eye = out.view.position;
        const float distance = glm::length(world.center - eye);
        // Distance to the farthest corner of the box: on each axis the larger of the gaps to its
        // two sides. With the eye at 0 and a side running from 1 to 3, that axis gives 3.
        const float far =
            glm::length(glm::max(glm::abs(eye - world.min()), glm::abs(eye - world.max())));
        RenderItem lit;
        // The lights are chosen once for the whole box, and each sub-mesh's item below starts as a
        // copy of this one.
        ChoosePointLights(out, world, lit);
        // One item per sub-mesh; extra materials draw the last sub-mesh again, missing ones
        // reuse the last material.
        const int count = std::max(drawCount, mesh->subMeshCount());
        // Three sub-meshes with two materials use materials 0, 1, 1; one sub-mesh with two
        // materials is drawn twice. An empty material list draws nothing, and the drawCount test
        // also keeps the index from becoming -1.
        for (int i = 0; i < count && drawCount > 0; ++i) {
            const Material* material =
                materials[static_cast<size_t>(std::min(i, drawCount - 1))].get();
            if (!material)
                continue;
            RenderItem item = lit;
            item.mesh = mesh;
            item.material = material;
            item.model = model;
            item.subMesh = std::min(i, mesh->subMeshCount() - 1);
            item.outlineGroup = group;
            item.viewDistance = distance;
            item.farDistance = far;
            out.items.push_back(item);
        }
    }
    // Batching comes before sorting because it appends its merged items at the end, with distances
    // of their own. The stable sort then puts them in place and keeps equal items in a steady
    // order.
    batcher_.Batch(out.items, out.view.position);
    std::stable_sort(out.items.begin(), out.items.end(), DrawsBefore);
}

void RenderSystem::ChoosePointLights(const RenderFrame& frame, const Bounds& world,
                                     RenderItem& item) {
    float best[kMaxItemPointLights] = {};
    int& n = item.pointLightCount;
    n = 0;
    for (size_t i = firstPointLight_; i < frame.lights.size(); ++i) {
        const float reach = Reach(frame.lights[i], world);
        if (reach <= 0.f)
            continue;
        // Insert by reach, strongest first, dropping the weakest when full.
        int at = n < kMaxItemPointLights ? n++ : kMaxItemPointLights;
        // With room for two, reaches 5 and 2 held and 3 arriving, at starts at 2, steps past the 2
        // without copying it, stops at the 5 and stores 3 in slot 1. A newcomer weaker than all in
        // a full list stays at the end and is dropped. Equal reaches keep the earlier light in
        // front.
        while (at > 0 && best[at - 1] < reach) {
            if (at < kMaxItemPointLights) {
                best[at] = best[at - 1];
                item.pointLights[static_cast<size_t>(at)] =
                    item.pointLights[static_cast<size_t>(at - 1)];
            }
            --at;
        }
        if (at < kMaxItemPointLights) {
            best[at] = reach;
            item.pointLights[static_cast<size_t>(at)] = static_cast<uint16_t>(i);
        }
    }
}

void RenderSystem::CollectLights(RenderFrame& out) {
    std::vector<const Light*>& active = lightScratch_;
    active.clear();
    for (const Light* light : lights_) {
        if (light->isActiveAndEnabled() && light->intensity() > 0.f)
            active.push_back(light);
    }
    // Directional lights lead, then brightness decides. Equal lights keep their registration
    // order, so their indices do not swap between frames.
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
    // Without point lights this equals the number of lights, and the loop in ChoosePointLights
    // does not run.
    firstPointLight_ = static_cast<size_t>(
        std::find_if(out.lights.begin(), out.lights.end(),
                     [](const RenderLight& l) { return l.type == LightType::Point; }) -
        out.lights.begin());
}

void RenderSystem::Add(Renderer& renderer) {
    // A renderer added twice would be drawn twice, so a second registration is ignored.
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

// Drops the pointer of a component that is going away; removing one that has already left the list
// does nothing.
void RenderSystem::OnComponentDestroyed(Component& component) {
    if (auto* r = dynamic_cast<Renderer*>(&component))
        Remove(*r);
    if (auto* l = dynamic_cast<Light*>(&component))
        Remove(*l);
}

}  // namespace hh
