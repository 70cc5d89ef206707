/*
 * Holds raw pointers to the registered cameras, virtual cameras and brains, and ticks the brains
 * in the CameraBrain phase. Components enter through Add and leave through Remove, and
 * OnComponentDestroyed sweeps the three lists as well. The main and the live camera are not stored
 * but worked out from the lists at every call, so a changed tag or priority counts from the next
 * query on.
 */
#include "platform/camera/CameraSystem.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Scene.h"

namespace hh {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end())
        list.push_back(&item);
}

template <class T>
void Erase(std::vector<T*>& list, const Component& item) {
    // Compared as Component addresses, because OnComponentDestroyed has only the base reference to
    // offer.
    std::erase_if(list, [&](T* p) { return static_cast<const Component*>(p) == &item; });
}

}  // namespace

Camera* CameraSystem::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

VirtualCamera* CameraSystem::LiveVirtualCamera() const {
    const Entry* best = nullptr;
    for (const Entry& e : virtualCameras_) {
        // Priorities 10, 20, 20 enabled in that order give the third entry: 20 beats 10, then the
        // later enabledOrder breaks the tie.
        if (best == nullptr || e.camera->priority() > best->camera->priority() ||
            (e.camera->priority() == best->camera->priority() &&
             e.enabledOrder > best->enabledOrder))
            best = &e;
    }
    return best ? best->camera : nullptr;
}

void CameraSystem::Add(Camera& camera) {
    AddOnce(cameras_, camera);
}
void CameraSystem::Remove(Camera& camera) {
    Erase(cameras_, camera);
}

void CameraSystem::Add(VirtualCamera& camera) {
    // Dropping an old entry first keeps one per camera and gives a camera added again a fresh,
    // higher order.
    Remove(camera);
    virtualCameras_.push_back({&camera, nextOrder_++});
}
void CameraSystem::Remove(VirtualCamera& camera) {
    std::erase_if(virtualCameras_, [&](const Entry& e) { return e.camera == &camera; });
}

void CameraSystem::Add(CameraBrain& brain) {
    AddOnce(brains_, brain);
}
void CameraSystem::Remove(CameraBrain& brain) {
    Erase(brains_, brain);
}

void CameraSystem::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::CameraBrain)
        return;
    float dt = static_cast<float>(scene.clock().deltaTime);
    // A brain's step may disable components; walk a copy.
    brainScratch_ = brains_;
    for (CameraBrain* brain : brainScratch_) {
        // A brain that an earlier step removed is still in the copy, so its pointer is only
        // compared until the current list confirms it.
        if (std::find(brains_.begin(), brains_.end(), brain) != brains_.end())
            GuardedCall(*brain, "CameraBrain", [&] { brain->Tick(dt); });
    }
}

void CameraSystem::OnComponentDestroyed(Component& component) {
    Erase(cameras_, component);
    Erase(brains_, component);
    std::erase_if(virtualCameras_, [&](const Entry& e) {
        return static_cast<const Component*>(e.camera) == &component;
    });
}

}  // namespace hh
