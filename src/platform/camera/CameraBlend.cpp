/*
 * Maps elapsed time to a blend weight, returning early for cuts so a zero duration never divides.
 */
#include "platform/camera/CameraBlend.h"

#include "platform/math/MathUtil.h"

namespace hh {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut())
        return 1.f;
    float t = MathUtil::Clamp01(elapsed / duration);
    if (style == BlendStyle::Linear)
        return t;
    return t * t * (3.f - 2.f * t);
}

}  // namespace hh
