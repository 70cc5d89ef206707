/*
 * Start fetches the material, and FixedUpdate slides its main texture while isScrolling is set.
 */
#include "scenery/ScrollUV_Spotlight.h"

#include <glm/vec2.hpp>

#include "platform/data/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace hh {

void ScrollUV_Spotlight::Start() {
    auto* renderer = GetComponent<Renderer>();
    material_ = renderer ? renderer->material() : nullptr;
    // FixedUpdate uses the material unchecked, so the component must not run without one.
    if (!material_)
        SetEnabled(false);
}

void ScrollUV_Spotlight::FixedUpdate() {
    if (!isScrolling)
        return;
    // The offset comes from total game time, not from a sum of steps: at speed 0.1 it is 1.2 after
    // 12 s. Scrolling switched back on therefore jumps to where it would have been.
    const float t = Time::time();
    material_->SetMainTextureOffset(glm::vec2(t * horizontalScrollSpeed, t * verticalScrollSpeed));
}

void ScrollUV_Spotlight::Reflect(Reflector<ScrollUV_Spotlight>& r) {
    r.Field("horizontalScrollSpeed", &ScrollUV_Spotlight::horizontalScrollSpeed);
    r.Field("verticalScrollSpeed", &ScrollUV_Spotlight::verticalScrollSpeed);
    r.Field("isScrolling", &ScrollUV_Spotlight::isScrolling);
    r.Method("DoActivateTrigger", &ScrollUV_Spotlight::DoActivateTrigger);
}

HH_REGISTER_COMPONENT(ScrollUV_Spotlight);

}  // namespace hh
