#pragma once
// How the brain moves from one live virtual camera to the next.

#include <string>

#include "platform/data/Reflect.h"

namespace hh {

enum class BlendStyle { Cut, EaseInOut, Linear };
HH_ENUM_NAMES(BlendStyle, {{BlendStyle::Cut, "Cut"},
                           {BlendStyle::EaseInOut, "EaseInOut"},
                           {BlendStyle::Linear, "Linear"}});

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float duration = 1.f;  // seconds of game time

    // The weight of the new camera after `elapsed` seconds, in [0, 1].
    float Weight(float elapsed) const;
    bool IsCut() const { return style == BlendStyle::Cut || duration <= 0.f; }

    static void Reflect(Reflector<CameraBlend>& r) {
        r.Field("style", &CameraBlend::style);
        r.Field("duration", &CameraBlend::duration);
    }
};

// A blend used between two particular virtual cameras, named by their objects; "*" matches
// any camera.
struct CustomCameraBlend {
    std::string from = "*";
    std::string to = "*";
    CameraBlend blend;

    static void Reflect(Reflector<CustomCameraBlend>& r) {
        r.Field("from", &CustomCameraBlend::from);
        r.Field("to", &CustomCameraBlend::to);
        r.Field("blend", &CustomCameraBlend::blend);
    }
};

}  // namespace hh
