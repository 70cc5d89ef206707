/*
 * Drives the view from whichever virtual camera the CameraSystem reports as live. When that camera
 * changes, Tick has StartBlend freeze the current view as the starting pose, then mixes from it
 * toward the new camera's pose, which is updated on each step, and writes the result through
 * Apply. Disabling the brain or running out of live cameras clears this state.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Scene.h"

namespace hh {

HH_REGISTER_COMPONENT(CameraBrain);

namespace {

bool Matches(const std::string& pattern, const std::string& name) {
    return pattern == "*" || pattern == name;
}

}  // namespace

CameraBlend CameraBrain::BlendBetween(const std::string& from, const std::string& to) const {
    for (const CustomCameraBlend& custom : customBlends_) {
        if (Matches(custom.from, from) && Matches(custom.to, to))
            return custom.blend;
    }
    return defaultBlend_;
}

void CameraBrain::Tick(float dt) {
    VirtualCamera* next = scene().System<CameraSystem>().LiveVirtualCamera();
    if (next == nullptr) {
        // Nothing to follow: the view stays, and the next live camera cuts in.
        live_.Reset();
        hadLive_ = false;
        blending_ = false;
        return;
    }
    if (next != live_.TryGet() || !live_.IsAlive()) {
        // The flag and liveName_ outlast the old camera object, so even when that camera was
        // destroyed the view can blend away under the right pair of names.
        if (hadLive_)
            StartBlend(*next);
        else
            blending_ = false;
        live_ = next;
        liveName_ = next->gameObject().name();
        hadLive_ = true;
    }
    CameraPose target = next->UpdatePose(dt);
    if (!blending_) {
        Apply(target);
        return;
    }
    blendElapsed_ += dt;
    float weight = blend_.Weight(blendElapsed_);
    // Frame deltas summed in float fall a hair short of whole seconds.
    if (blendElapsed_ + 1e-5f >= blend_.duration) {
        blending_ = false;
        weight = 1.f;
    }
    Apply(CameraPose::Lerp(blendFrom_, target, weight));
}

void CameraBrain::StartBlend(VirtualCamera& next) {
    blend_ = BlendBetween(liveName_, next.gameObject().name());
    blending_ = !blend_.IsCut();
    // Starting from the view itself, not from the old camera's pose, avoids a jump when the live
    // camera changes in mid-blend.
    blendFrom_ = CurrentPose();
    blendElapsed_ = 0.f;
}

CameraPose CameraBrain::CurrentPose() const {
    // With no Camera beside the brain, the field of view falls back to the one the last blend
    // started from.
    const Camera* camera = GetComponent<Camera>();
    return {transform().position(), transform().rotation(),
            camera ? camera->fieldOfView() : blendFrom_.fieldOfView};
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>())
        camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::OnEnable() {
    scene().System<CameraSystem>().Add(*this);
}

void CameraBrain::OnDisable() {
    scene().System<CameraSystem>().Remove(*this);
    // Coming back later starts afresh rather than blending from a stale pose.
    live_.Reset();
    hadLive_ = false;
    blending_ = false;
}

}  // namespace hh
