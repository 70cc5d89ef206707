#pragma once
// The scene's registry of enabled cameras, virtual cameras and brains. Brains run in the
// CameraBrain phase of the frame, after the animators, so they see this frame's poses.

#include <vector>

#include "platform/scene/SceneSystem.h"

namespace hh {

class Camera;
class CameraBrain;
class VirtualCamera;

class CameraSystem : public SceneSystem {
public:
    // The camera tagged "MainCamera" on an active object, else the first enabled one; or null.
    Camera* MainCamera() const;

    // The live virtual camera: the highest priority among the enabled ones, the most recently
    // enabled winning ties. Null when none is enabled.
    VirtualCamera* LiveVirtualCamera() const;

    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Registration, called by the components as they are enabled and disabled.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    int Order() const override { return SystemOrder::kCameras; }
    void OnPhase(FramePhase phase, Scene& scene) override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Entry {
        VirtualCamera* camera;
        long long enabledOrder;
    };

    std::vector<Camera*> cameras_;
    std::vector<Entry> virtualCameras_;
    std::vector<CameraBrain*> brains_;
    std::vector<CameraBrain*> brainScratch_;
    long long nextOrder_ = 0;
};

}  // namespace hh
