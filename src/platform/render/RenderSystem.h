#pragma once
// RenderSystem: the scene's drawing. Renderers and lights register as they are enabled; in
// the frame's Draw phase the system collects a RenderFrame (camera, visible items, lights,
// the UI's draw list) and hands it to the backend. Items whose world box lies wholly outside
// the camera's view are left out, and standing scenery is drawn in batches (StaticBatcher).
//
// Without a backend (headless runs) nothing is collected or drawn; components, meshes and
// materials work the same either way. The backend is not owned and must outlive its use.

#include <functional>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/StaticBatcher.h"
#include "platform/scene/SceneSystem.h"

namespace hh {

struct Bounds;
class Light;
class Renderer;
class RenderBackend;

class RenderSystem : public SceneSystem {
public:
    using UiBuilder = std::function<void(Scene&, UiDrawList&)>;

    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }
    // Fills the UI's draw list each drawn frame (the UI module's UiDrawListBuilder::Build).
    void SetUiBuilder(UiBuilder builder) { uiBuilder_ = std::move(builder); }

    RenderEnvironment& environment() { return environment_; }

    // Builds `out` for the scene as it is now. The Draw phase calls it; tests may too.
    void Collect(Scene& scene, RenderFrame& out);
    // The frame handed to the backend last.
    const RenderFrame& lastFrame() const { return frame_; }

    // Registration, called by the components as they are enabled and disabled.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    int Order() const override { return SystemOrder::kRender; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    void CollectView(Scene& scene, RenderFrame& out) const;
    void CollectItems(RenderFrame& out);
    void CollectLights(RenderFrame& out);
    // Up to kMaxItemPointLights of the frame's point lights that reach the box, strongest first.
    void ChoosePointLights(const RenderFrame& frame, const Bounds& world, RenderItem& item);

    RenderBackend* backend_ = nullptr;
    UiBuilder uiBuilder_;
    RenderEnvironment environment_;
    RenderFrame frame_;
    StaticBatcher batcher_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<const Light*> lightScratch_;
    size_t firstPointLight_ = 0;  // in the frame's lights
};

}  // namespace hh
