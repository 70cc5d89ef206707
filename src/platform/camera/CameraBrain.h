#pragma once
// CameraBrain: sits beside the main Camera and, each frame in the CameraBrain phase, moves
// that object (and the camera's field of view) to the live virtual camera. When the live
// camera changes it blends from wherever the view was toward the new camera over the blend
// for that pair (a custom blend, else the default: 1 s ease in-out). The first live camera
// after none is a cut. With no virtual camera enabled the view stays where it is.

#include <string>
#include <vector>

#include "platform/camera/CameraBlend.h"
#include "platform/camera/CameraPose.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class VirtualCamera;

class CameraBrain : public Component {
public:
    const CameraBlend& defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(CameraBlend blend) { defaultBlend_ = blend; }
    // Checked in order; the first entry matching (from, to) wins.
    const std::vector<CustomCameraBlend>& customBlends() const { return customBlends_; }
    void SetCustomBlends(std::vector<CustomCameraBlend> blends) {
        customBlends_ = std::move(blends);
    }

    // The virtual camera the view is on or blending toward; null when none.
    VirtualCamera* liveCamera() const { return live_.TryGet(); }
    bool isBlending() const { return blending_; }

    // The blend used from the camera object named `from` to the one named `to`.
    CameraBlend BlendBetween(const std::string& from, const std::string& to) const;

    // Engine-facing: one brain step of dt seconds (run by the camera system).
    void Tick(float dt);

    static void Reflect(Reflector<CameraBrain>& r) {
        r.Field("defaultBlend", &CameraBrain::defaultBlend_);
        r.Field("customBlends", &CameraBrain::customBlends_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);
    void StartBlend(VirtualCamera& next);

    CameraBlend defaultBlend_;
    std::vector<CustomCameraBlend> customBlends_;
    Ref<VirtualCamera> live_;
    std::string liveName_;
    bool hadLive_ = false;
    bool blending_ = false;
    CameraBlend blend_;
    CameraPose blendFrom_;
    float blendElapsed_ = 0.f;
};

}  // namespace hh
